#include "editierstand.h"
#include "aufnahmehilfe.h"
#include "kartendatei.h"
#include "kartendokument.h"
#include "modalfolge.h"
#include "standardleiste.h"
#include "rettungskopie.h"
#include "soundplayer.h"
#include "toptionendlg.h"
#include "tzendaromain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>


namespace {

using M = ModalFolge;

QByteArray lesen(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The dialog of a window answered in a sequence, by its object name.
M::Aktion dialog1(const std::function<void(QWidget *)> &aktion)
{
    return [aktion](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("Dialog1"));
        aktion(w);
    };
}

} // namespace

// The file commands through the main window: its buttons and menu reach
// the file flow, and what only the window shows (boxes, title, pages, drop,
// close). The flow's own cases are rows in dateiablauf_test.
class DateibefehleTest : public QObject
{
    Q_OBJECT

    AufnahmeHilfe hilfe;
    std::unique_ptr<TZendaroMain> w;
    std::unique_ptr<QTemporaryDir> ordner;

    QString pfad(const QString &name) const { return ordner->filePath(name); }

    void malen(int feld = 2)
    {
        w->editierStand().setFeldtyp(51);
        const QPoint p = FeldRechteck(w->dokument()->karte(), feld).center();
        QTest::mousePress(w->kartenAnsicht()->PaintBoxen[0], Qt::LeftButton, {}, p);
        QTest::mouseRelease(w->kartenAnsicht()->PaintBoxen[0], Qt::LeftButton, {}, p);
        QVERIFY(w->KarteGeaendert());
    }

    // A valid map file of one page of 176 fields, all sand.
    QString sandKarte()
    {
        TKarte karte = w->dokument()->karte();
        StandardGroesseSetzen(karte, 1);
        karte.Felder[1].fill(51);
        QString datei = pfad("sand.map");
        DateiSchreiben(karte, datei, QStringLiteral("Wüste"));
        return datei;
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        w = std::make_unique<TZendaroMain>(nullptr, hilfe);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    void cleanup()
    {
        w.reset();
        ordner.reset();
    }

    // The button asks before a modified map goes; Cancel keeps it. The
    // menu's New after No opens the dialog with "Unbenannt", and its OK
    // makes a meadow without a file.
    void newAsksFirst()
    {
        malen();
        const auto vorher = w->dokument()->karte().Felder;
        {
            M folge{M::knopf(QMessageBox::Cancel)};
            QTest::mouseClick(w->standardleiste()->ToolButton1, Qt::LeftButton);
            QCOMPARE(folge.gesehen, QStringList{"Bestätigen|Sollen die Änderungen in der Karte gespeichert werden?"});
        }
        QVERIFY(w->dokument()->karte().Felder == vorher);
        QVERIFY(w->KarteGeaendert());
        QString nameImDialog;
        M folge{M::knopf(QMessageBox::No), dialog1([&](QWidget *d) {
                    nameImDialog = d->findChild<QLineEdit *>("Edit1")->text();
                    qobject_cast<QDialog *>(d)->accept();
                })};
        w->menue().NeueKarte1->trigger();
        QVERIFY(folge.alleBeantwortet());
        QCOMPARE(nameImDialog, QStringLiteral("Unbenannt"));
        QCOMPARE(w->dokument()->karte().KartenName, QStringLiteral("Unbenannt"));
        QCOMPARE(w->dokument()->karte().Felder[1][2], std::uint8_t(1));
        QVERIFY(w->dokument()->dateiname().isEmpty());
        QVERIFY(!w->KarteGeaendert());
    }

    // The floppy button saves a map with a file at once; the title names the
    // file and marks changes, and undoing them takes the mark away. The
    // option "Sicherungskopie" decides whether the previous version is kept.
    void saveFromTheToolBar()
    {
        const QString datei = pfad("insel.map");
        QCOMPARE(w->windowTitle(), QStringLiteral("Unbenannt[*] – Lumerant! Zendaro"));
        malen();
        QVERIFY(w->isWindowModified());
        w->dokument()->dateinameSetzen(datei);
        const auto speichern = [this] {
            // A box would be answered, and seen.
            M folge{M::abbrechen()};
            QTest::mouseClick(w->standardleiste()->ToolButton3, Qt::LeftButton);
            QCOMPARE(folge.gesehen, QStringList());
        };
        speichern();
        QVERIFY(!lesen(datei).isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("insel.map[*] – Lumerant! Zendaro"));
        QCOMPARE(w->windowFilePath(), datei);
        QVERIFY(!w->isWindowModified());
        malen(5);
        speichern();
        QVERIFY(QFile::exists(datei + '~'));
        QVERIFY(QFile::remove(datei + '~'));
        w->optionenDlg()->findChild<QCheckBox *>("SicherungBox")->setChecked(false);
        malen(6);
        speichern();
        QVERIFY(!QFile::exists(datei + '~'));
        malen(7);
        QVERIFY(w->isWindowModified());
        w->menue().RckgngigBefehl1->trigger();
        QVERIFY(!w->isWindowModified());
    }

    // Both file dialogs list maps of either extension as "Karte"; Save As
    // adds ".map" to a bare name and asks itself before replacing.
    void fileDialogsListMapsAsKarte()
    {
        for (QFileDialog *dialog : {&w->openDialog1().dialog(), &w->saveDialog1().dialog()}) {
            auto *typen = dialog->findChild<QComboBox *>("fileTypeCombo");
            QVERIFY(typen);
            QCOMPARE(typen->count(), 2);
            QCOMPARE(typen->itemText(0), QStringLiteral("Karte"));
            QCOMPARE(typen->itemText(1), QStringLiteral("Alle Dateien"));
            // Map files of either extension first.
            auto *dateien = dialog->findChild<QFileSystemModel *>();
            QVERIFY(dateien);
            QCOMPARE(dateien->nameFilters(), QStringList({"*.map", "*.qkm"}));
        }
        QCOMPARE(w->saveDialog1()->defaultSuffix(), QStringLiteral("map"));
        QVERIFY(w->saveDialog1()->testOption(QFileDialog::DontConfirmOverwrite));
    }

    // A map file dropped onto the window opens like Open, save prompt first,
    // and lays out its pages, or says why not; other files are refused at
    // the door.
    void dropOpensAMap()
    {
        const QString sand = sandKarte();
        QMimeData fremd;
        fremd.setUrls({QUrl::fromLocalFile(pfad("bild.png"))});
        QDragEnterEvent anderes(QPoint(50, 50), Qt::CopyAction, &fremd, Qt::LeftButton, {});
        QApplication::sendEvent(w.get(), &anderes);
        QVERIFY(!anderes.isAccepted());

        malen();
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(pfad("bild.png")), QUrl::fromLocalFile(sand)});
        QDragEnterEvent hinein(QPoint(50, 50), Qt::CopyAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(w.get(), &hinein);
        QVERIFY(hinein.isAccepted());
        M folge{M::knopf(QMessageBox::No)};
        QDropEvent fallen(QPointF(50, 50), Qt::CopyAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(w.get(), &fallen);
        QTRY_COMPARE(w->dokument()->dateiname(), sand);
        QCOMPARE(folge.gesehen, QStringList{"Bestätigen|Sollen die Änderungen in der Karte gespeichert werden?"});
        QCOMPARE(w->dokument()->karte().KartenName, QStringLiteral("Wüste"));
        QVERIFY(!w->KarteGeaendert());
        QCOMPARE(w->kartenAnsicht()->AktuelleSeite, 1);
        QVERIFY(w->kartenAnsicht()->PaintBoxen[0]->isVisible());
        QVERIFY(!w->kartenAnsicht()->PaintBoxen[1]->isVisible());
        QCOMPARE(w->kartenAnsicht()->widget()->size(), QSize(640, 440));

        // A dropped map that cannot be read is said in the error box.
        QMimeData weg;
        weg.setUrls({QUrl::fromLocalFile(pfad("weg.map"))});
        QDragEnterEvent wegHinein(QPoint(50, 50), Qt::CopyAction, &weg, Qt::LeftButton, {});
        QApplication::sendEvent(w.get(), &wegHinein);
        M fehler{M::knopf(QMessageBox::Ok)};
        QDropEvent nochmal(QPointF(50, 50), Qt::CopyAction, &weg, Qt::LeftButton, {});
        QApplication::sendEvent(w.get(), &nochmal);
        QTRY_VERIFY(fehler.alleBeantwortet());
        QCOMPARE(fehler.gesehen, QStringList{"Zendaro 1.0 für Windows|Datei nicht gefunden."});
        QCOMPARE(w->dokument()->dateiname(), sand);
    }

    // A failed Open from the button leaves everything as it was, and the box
    // names what went wrong, as plain text.
    void openThatFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");   // null: no file at all
        QTest::addColumn<QString>("meldung");
        QTest::newRow("missing") << "fehlt.map" << QByteArray() << "Zendaro 1.0 für Windows|Datei nicht gefunden.";
        QTest::newRow("markup in the name")
            << "<font size=7 color=red>Achtung<br>gefunden.map" << QByteArray("keine Karte\r\n")
            << "Fehler|Die Datei <font size=7 color=red>Achtung<br>gefunden.map ist entweder beschädigt oder enthält "
               "keine gültige Spielkarte!";
    }

    void openThatFails()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        if (!inhalt.isNull()) {
            QFile datei(pfad(name));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(inhalt);
        }
        malen();
        w->dokument()->dateinameSetzen(pfad("vorher.map"));
        const TKarte vorher = w->dokument()->karte();
        const M::Aktion klartextOk = [](QWidget *box) {
            QCOMPARE(qobject_cast<QMessageBox *>(box)->textFormat(), Qt::PlainText);
            M::knopf("OK")(box);
        };
        M folge{M::knopf(QMessageBox::No), M::datei(pfad(name)), klartextOk};
        QTest::mouseClick(w->standardleiste()->ToolButton2, Qt::LeftButton);
        QVERIFY(folge.alleBeantwortet());
        QCOMPARE(folge.gesehen.at(2), meldung);
        QVERIFY(w->dokument()->karte().Felder == vorher.Felder);
        QCOMPARE(w->dokument()->dateiname(), pfad("vorher.map"));
        QVERIFY(w->KarteGeaendert());
        QVERIFY(w->kartenAnsicht()->PaintBoxen[3]->isVisible());
    }

    // Closing asks only when there is something to lose; Cancel, and a Yes
    // whose write fails, keep the window open. The close step releases the
    // tile images and the sounds and removes the recovery copy.
    void closeAsksWhenModified()
    {
        const QString kopien = ordner->filePath(QStringLiteral("recovery"));
        w->RettungskopienEinrichten(kopien);
        const auto kopienDateien = [&kopien] {
            return QDir(kopien).entryList({QStringLiteral("*.map"), QStringLiteral("*.json")}, QDir::Files);
        };
        QSignalSpy geschlossen(w.get(), &TZendaroMain::geschlossen);
        malen();
        QTRY_COMPARE(QDir(kopien).entryList({QStringLiteral("*.map")}, QDir::Files).size(), 1);
        {
            M folge{M::knopf(QMessageBox::Cancel)};
            QVERIFY(!w->close());
            QCOMPARE(folge.gesehen.size(), 1);
        }
        QVERIFY(w->isVisible());
        QVERIFY(w->KarteGeaendert());
        QVERIFY(!w->dokument()->karte().FeldBilder[0].isNull());
        w->dokument()->dateinameSetzen(pfad("fehlt/ende.map"));
        {
            M folge{M::knopf(QMessageBox::Yes), M::knopf(QMessageBox::Ok)};
            QVERIFY(!w->close());
            QVERIFY(folge.alleBeantwortet());
            QVERIFY(folge.gesehen.at(1).startsWith("Zendaro 1.0 für Windows|"));
        }
        QVERIFY(w->isVisible());
        QVERIFY(w->KarteGeaendert());
        QCOMPARE(geschlossen.size(), 0);
        QVERIFY(!kopienDateien().isEmpty());
        {
            M folge{M::knopf(QMessageBox::No)};
            QVERIFY(w->close());
            QVERIFY(folge.alleBeantwortet());
        }
        QCOMPARE(geschlossen.size(), 1);
        QVERIFY(QDir(ordner->path()).entryList(QDir::Files).isEmpty());
        QCOMPARE(kopienDateien(), QStringList());
        for (const QImage &bild : w->dokument()->karte().FeldBilder)
            QVERIFY(bild.isNull());
        QVERIFY(w->klang(KlangGruppe::Gras).isEmpty() && w->klang(KlangGruppe::Sand).isEmpty() && w->klang(KlangGruppe::Wasser).isEmpty());
    }

    // A recovered map comes without a file, so that Save cannot write where
    // the copy's side file points; Save As starts there.
    void recoveredMapSavesAsWhereItWas()
    {
        const QString kopien = ordner->filePath(QStringLiteral("recovery"));
        w->RettungskopienEinrichten(kopien);
        const QString kuestenDatei = pfad(QStringLiteral("küste.map"));
        TKarte kueste = w->dokument()->karte();
        kueste.KartenName = QStringLiteral("Küste");
        kueste.Felder[1][5] = 51;
        RettungsAblage(kopien).schreiben(kueste, kuestenDatei);
        M folge{M::knopf(QStringLiteral("Wiederherstellen"))};
        w->RettungskopienAnbieten();
        QVERIFY(folge.alleBeantwortet());
        QCOMPARE(w->dokument()->karte().KartenName, QStringLiteral("Küste"));
        QCOMPARE(w->dokument()->dateiname(), QString());
        QCOMPARE(w->saveDialog1()->selectedFiles().value(0), kuestenDatei);
        QVERIFY(w->KarteGeaendert());
    }

    void sizeChangeOnOkLaysOutThePages()
    {
        M folge{dialog1([](QWidget *d) {
            d->findChild<QRadioButton *>("Btn9x176Felder")->click();
            d->findChild<QPushButton *>("BitBtn3")->click();
        })};
        w->menue().Eigenschaften1->trigger();
        QVERIFY(folge.alleBeantwortet());
        QCOMPARE(w->dokument()->karte().AnzahlSeiten, std::uint8_t(9));
        QVERIFY(w->kartenAnsicht()->PaintBoxen[8]->isVisible());
        QVERIFY(!w->kartenAnsicht()->PaintBoxen[9]->isVisible());
        QCOMPARE(w->kartenAnsicht()->widget()->size(), QSize(1920, 1320));
        QCOMPARE(w->dokument()->karte().Felder[9][1], std::uint8_t(1));
        QVERIFY(w->KarteGeaendert());
    }
};

QTEST_MAIN(DateibefehleTest)
#include "dateibefehle_test.moc"
