#include "editierstand.h"
#include "kartendatei.h"
#include "kartendokument.h"
#include "karteneigenschaften.h"
#include "modalfolge.h"
#include "rettungsdienst.h"
#include "rettungskopie.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using M = ModalFolge;

// The service on a document of its own, without the main window: the window
// only hands it its document and ends it on close (see dateibefehle_test).
class RettungsdienstTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<KartenDokument> dok;
    std::unique_ptr<EditierStand> stand;
    std::unique_ptr<QWidget> fenster;
    Rettungsdienst *dienst = nullptr;

    QString kopien() const { return ordner->filePath(QStringLiteral("recovery")); }
    // This editor's copy: the one map in the folder not offered to others.
    QString eigeneKopie() const
    {
        QStringList karten;
        for (const QString &name : QDir(kopien()).entryList({QStringLiteral("*.map")}, QDir::Files))
            karten << kopien() + u'/' + name;
        for (const Rettungskopie &fremd : VerwaisteRettungskopien(kopien()))
            karten.removeAll(fremd.kartenPfad);
        return karten.size() == 1 ? karten.first() : QString();
    }
    QByteArray kopieText() const
    {
        QFile datei(eigeneKopie());
        return !datei.fileName().isEmpty() && datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    QByteArray kartenText() const { return KartenText(dok->karte(), dok->karte().KartenName); }

    // A finished step, as a click of the pencil leaves it.
    void malen(int feld)
    {
        const FeldCode gemalt{1, feld, 51};
        dok->felderSetzen(KartenDokument::malenText(), {&gemalt, 1});
    }

    // A copy as a crashed editor leaves it: written, and its lock gone.
    void fremdeKopie(const QString &name, const QString &datei, int feld)
    {
        TKarte karte = dok->karte();
        karte.KartenName = name;
        karte.Felder[1][std::size_t(feld)] = 51;
        RettungsAblage(kopien()).schreiben(karte, datei);
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        dok = std::make_unique<KartenDokument>();
        dok->startKarteAnlegen();
        stand = std::make_unique<EditierStand>();
        fenster = std::make_unique<QWidget>();
        dienst = new Rettungsdienst(*dok, *stand, kopien(), fenster.get());
    }

    void cleanup()
    {
        fenster.reset();
        stand.reset();
        dok.reset();
        ordner.reset();
    }

    // The copy follows the map right after each step; saving, and undoing
    // back to the saved state, remove it; the program's normal end removes
    // everything.
    void copyFollowsTheModifiedState()
    {
        malen(2);
        QTRY_COMPARE_WITH_TIMEOUT(kopieText(), kartenText(), 3000);
        malen(5);
        QTRY_COMPARE_WITH_TIMEOUT(kopieText(), kartenText(), 3000);
        QVERIFY(VerwaisteRettungskopien(kopien()).empty()); // this editor still runs

        dok->speichern(ordner->filePath(QStringLiteral("karte.map")));
        QVERIFY(eigeneKopie().isEmpty());
        // The write planned for this step must not outlive the undo: it
        // would fall due within the least gap between writes.
        malen(3);
        dok->verlauf().undo();
        QVERIFY(!dok->istGeaendert());
        QTest::qWait(Rettungsdienst::MinAbstandMs + 200);
        QVERIFY(eigeneKopie().isEmpty());

        malen(4);
        QTRY_VERIFY_WITH_TIMEOUT(!eigeneKopie().isEmpty(), 3000);
        dienst->beenden();
        QCOMPARE(QDir(kopien()).entryList({QStringLiteral("*.map"), QStringLiteral("*.json")}, QDir::Files),
                 QStringList());
    }

    // A finished step reaches the copy at once, a stroke still being drawn
    // within a second, without any pause in the painting.
    void copyFollowsStepsAndLongStrokes()
    {
        dok->neu({QStringLiteral("Lang"), 0, 1});
        const FeldCode fuellung{1, 1, 51};
        dok->felderSetzen(QStringLiteral("Füllen"), {&fuellung, 1});
        QTRY_COMPARE_WITH_TIMEOUT(kopieText().count("\r\n51\r\n"), 1, 1000);

        stand->druckBeginnen();
        QElapsedTimer uhr;
        uhr.start();
        int feld = 2;
        for (; uhr.elapsed() < 3000 && kopieText().count("\r\n51\r\n") < 2; ++feld) {
            const FeldCode gemalt{1, feld, 51};
            dok->felderSetzen(KartenDokument::malenText(), {&gemalt, 1}, stand->druck());
            QTest::qWait(50);
        }
        QVERIFY2(uhr.elapsed() < Rettungsdienst::ImStrichMs + 500, qPrintable(QString::number(uhr.elapsed())));
        const FeldCode letztes{1, feld, 19};
        dok->felderSetzen(KartenDokument::malenText(), {&letztes, 1}, stand->druck());
        stand->druckBeenden();
        QTRY_VERIFY_WITH_TIMEOUT(kopieText().contains("\r\n19\r\n"), 1000);
    }

    // A copy that cannot be written is said in the status bar and once in a
    // warning, and is tried again without a further change.
    void failedCopyIsShownAndRetried()
    {
        const QString sperre = ordner->filePath(QStringLiteral("sperre"));
        QVERIFY(QFile(sperre).open(QIODevice::WriteOnly)); // a file where the folder should be
        KartenDokument dok;
        dok.startKarteAnlegen();
        EditierStand stand;
        QWidget fenster;
        auto *dienst = new Rettungsdienst(dok, stand, sperre + QStringLiteral("/recovery"), &fenster);
        QSignalSpy fehler(dienst, &Rettungsdienst::fehlerGewechselt);
        const FeldCode erstes{1, 1, 51};
        dok.felderSetzen(KartenDokument::malenText(), {&erstes, 1});
        QTRY_COMPARE_WITH_TIMEOUT(fehler.size(), 1, 1000);
        QVERIFY(!dienst->fehler().isEmpty());
        const auto warnungen = [&fenster] { return fenster.findChildren<QMessageBox *>().size(); };
        QCOMPARE(warnungen(), 1);
        const FeldCode zweites{1, 2, 51};
        dok.felderSetzen(KartenDokument::malenText(), {&zweites, 1});
        QTest::qWait(Rettungsdienst::MinAbstandMs + 100);
        QCOMPARE(warnungen(), 1);

        QVERIFY(QFile::remove(sperre));
        QTRY_COMPARE_WITH_TIMEOUT(fehler.size(), 2, Rettungsdienst::NeuVersuchMs + 1000);
        QVERIFY(dienst->fehler().isEmpty());
        QCOMPARE(QDir(sperre + QStringLiteral("/recovery")).entryList({QStringLiteral("*.map")}, QDir::Files).size(), 1);
    }

    // Copies of editors that no longer run are offered, newest first.
    // "Wiederherstellen" opens the chosen one as a modified map without a
    // file and names the file it belonged to; the restored map becomes this
    // editor's copy.
    void copiesOfEndedEditorsAreOffered()
    {
        const QString kuestenDatei = ordner->filePath(QStringLiteral("küste.map"));
        fremdeKopie(QStringLiteral("Küste"), kuestenDatei, 5);
        TKarte kueste = dok->karte();
        kueste.KartenName = QStringLiteral("Küste");
        kueste.Felder[1][5] = 51;
        QTest::qWait(20);
        fremdeKopie(QStringLiteral("Insel"), {}, 6);

        QStringList zeilen;
        M folge{[&](QWidget *d) {
            auto *liste = d->findChild<QTreeWidget *>();
            for (int i = 0; i < liste->topLevelItemCount(); ++i)
                zeilen << liste->topLevelItem(i)->text(0) + u'|' + liste->topLevelItem(i)->text(1);
            liste->setCurrentItem(liste->topLevelItem(1));
            M::knopf(QStringLiteral("Wiederherstellen"))(d);
        }};
        QCOMPARE(dienst->anbieten(fenster.get()), std::optional<QString>(kuestenDatei));
        QVERIFY(folge.alleBeantwortet());
        QCOMPARE(zeilen, QStringList({QStringLiteral("Insel|(nicht gespeichert)"), QStringLiteral("Küste|küste.map")}));
        QCOMPARE(kartenText(), KartenText(kueste, kueste.KartenName));
        QCOMPARE(dok->dateiname(), QString());
        QVERIFY(dok->istGeaendert());
        QCOMPARE(VerwaisteRettungskopien(kopien()).size(), std::size_t(1));
        QCOMPARE(kopieText(), kartenText());

        M verwerfen{M::knopf(QStringLiteral("Verwerfen"))};
        QCOMPARE(dienst->anbieten(fenster.get()), std::nullopt);
        QVERIFY(verwerfen.alleBeantwortet());
        QVERIFY(VerwaisteRettungskopien(kopien()).empty());
    }

    // A copy that cannot be read says why, and "Verwerfen" removes it;
    // "Behalten" keeps it for the next start. The map is not touched.
    void failedRecoveryIsReported_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("verweis");
        QTest::addColumn<QString>("grund");
        QTest::newRow("beschädigt") << QByteArray("keine Karte\r\n") << false << QStringLiteral("beschädigt");
        QTest::newRow("Verweis") << QByteArray() << true << QStringLiteral("Verweis auf eine andere Datei");
    }
    void failedRecoveryIsReported()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, verweis);
        QFETCH(QString, grund);
        fremdeKopie(QStringLiteral("Kaputt"), QStringLiteral("/irgendwo/k.map"), 5);
        const QString pfad = VerwaisteRettungskopien(kopien()).at(0).kartenPfad;
        QVERIFY(QFile::remove(pfad));
        if (verweis) {
            QVERIFY(QFile::link(QFINDTESTDATA("rettungsdienst_test.cpp"), pfad));
        } else {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size());
        }
        const QByteArray vorher = kartenText();

        for (const QString &knopf : {QStringLiteral("Behalten"), QStringLiteral("Verwerfen")}) {
            QString meldung;
            M folge{M::knopf(QStringLiteral("Wiederherstellen")), [&](QWidget *box) {
                        meldung = static_cast<QMessageBox *>(box)->text();
                        M::knopf(knopf)(box);
                    }};
            QCOMPARE(dienst->anbieten(fenster.get()), std::nullopt);
            QVERIFY(folge.alleBeantwortet());
            QVERIFY2(meldung.contains(QStringLiteral("\"Kaputt\" kann nicht wiederhergestellt werden"))
                         && meldung.contains(grund),
                     qPrintable(meldung));
            QCOMPARE(kartenText(), vorher);
            QVERIFY(!dok->istGeaendert());
            QCOMPARE(VerwaisteRettungskopien(kopien()).size(), std::size_t(knopf == QStringLiteral("Behalten")));
        }
    }
};

QTEST_MAIN(RettungsdienstTest)
#include "rettungsdienst_test.moc"
