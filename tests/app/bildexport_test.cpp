#include "bildexport.h"
#include "kartenbild.h"
#include "kartendokument.h"
#include "modalfolge.h"

#include <QFileDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using M = ModalFolge;

// "Als Bild exportieren" on a document of its own, without the main window.
class BildExportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;

    QString pfad(const QString &name) const { return ordner.filePath(name); }

private slots:
    // The whole map or the current page, at a scale and in a format, as the
    // renderer draws it. The file dialog, under the command's title, offers
    // NAME.png (.bmp) beside the map, later the folder last exported to.
    void exportWritesThePicture_data()
    {
        QTest::addColumn<QStringList>("wahl");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<double>("massstab");
        QTest::newRow("whole map") << QStringList{"&Ganze Karte", "&100 %", "&PNG"} << "tal.png" << 1.0;
        QTest::newRow("current page") << QStringList{"&Aktuelle Seite", "&100 %", "&PNG"} << "tal.png" << 1.0;
        QTest::newRow("page at 50 % as BMP") << QStringList{"&Aktuelle Seite", "&50 %", "&BMP"} << "tal.bmp" << 0.5;
        QTest::newRow("map at 200 %") << QStringList{"&Ganze Karte", "&200 %", "&PNG"} << "tal.png" << 2.0;
    }

    void exportWritesThePicture()
    {
        QFETCH(QStringList, wahl);
        QFETCH(QString, datei);
        QFETCH(double, massstab);
        const QString unter = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        QDir(ordner.path()).mkpath(unter);
        KartenDokument dok;
        dok.startKarteAnlegen();
        const FeldCode gemalt{1, 2, 51};
        dok.felderSetzen(KartenDokument::malenText(), {&gemalt, 1});
        dok.dateinameSetzen(pfad(unter + "/tal.map"));
        QWidget fenster;
        QStatusBar status;
        BildExport exporter(dok, status, fenster);
        QString vorschlag;
        const M::Aktion speichern = [&vorschlag](QWidget *dialog) {
            vorschlag = qobject_cast<QFileDialog *>(dialog)->selectedFiles().value(0);
            qobject_cast<QDialog *>(dialog)->accept();
        };
        M folge{M::waehlen(wahl), speichern};
        exporter.exportieren(1);
        QVERIFY(folge.alleBeantwortet());
        QCOMPARE(folge.gesehen.value(1), QStringLiteral("Als Bild exportieren"));
        QCOMPARE(vorschlag, pfad(unter + '/' + datei));
        const QImage bild(vorschlag, datei.endsWith(".bmp") ? "BMP" : "PNG");
        const TKarte &karte = dok.karte();
        const QImage erwartet = wahl.contains("&Ganze Karte") ? KartenBild(karte) : SeitenBild(karte, 1);
        QCOMPARE(bild.size(), erwartet.size() * massstab);
        if (massstab == 1.0)
            QCOMPARE(bild.convertToFormat(QImage::Format_RGB32), erwartet.convertToFormat(QImage::Format_RGB32));
        QVERIFY(dok.istGeaendert());

        // The second export of the same map goes where the first went.
        QDir(ordner.path()).mkpath(unter + "/bilder");
        M zweite{M::waehlen({}), M::datei(pfad(unter + "/bilder/x")), M::waehlen({}), speichern};
        exporter.exportieren(1);
        exporter.exportieren(1);
        QVERIFY(zweite.alleBeantwortet());
        QCOMPARE(vorschlag, pfad(unter + "/bilder/" + datei));
    }
};

QTEST_MAIN(BildExportTest)
#include "bildexport_test.moc"
