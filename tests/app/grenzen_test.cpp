/*
 * Checks that input from files and the clipboard is bounded before anything large is built. The
 * cases are an oversized field size on open, a page too large to export as a picture, a clipboard
 * piece padded by 2 MB, and a backup of a 256 MB file. Each data row makes a fresh document with a
 * start map and a DateiAblauf whose questions go to KeineFragen. KeineFragen records every
 * question, and the test ends by requiring that record empty, so each case must be settled by a
 * message or refusal alone.
 */
#include "apperror.h"
#include "bildexport.h"
#include "dateiablauf.h"
#include "kartendatei.h"
#include "kartendokument.h"
#include "kartenstueck.h"
#include "modalfolge.h"

#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using M = ModalFolge;

namespace {

// The first argument fills two lines of the text and the second fills one. Lines end in CRLF, and
// the text is Latin-1 as a file would hold it.
QByteArray Karte(int seitenKante, int feldGroesse)
{
    return QStringLiteral("Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\n\r\n0\r\n%1\r\n%1\r\n1\r\n1\r\n%2\r\n1\r\n")
        .arg(seitenKante)
        .arg(feldGroesse)
        .toLatin1();
}

// The most memory this process has ever held, in KiB.
long Spitze()
{
    // Zeroed so a failed call reads as a peak of 0, since the call's result is not checked.
    rusage r = {};
    ::getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

enum class Fall : std::uint8_t { Feldgroesse, SeiteAlsBild, Zwischenablage, Sicherungskopie };

// Notes every question: the cases here must be decided without one.
class KeineFragen : public DateiFragen
{
public:
    QStringList gefragt;

    // Records the question's number and cancels, so no case can get past by an answer.
    Antwort fragen(Frage frage, const QString &) override
    {
        gefragt << QString::number(int(frage));
        return Antwort::Abbrechen;
    }
    // The file choosers return an empty path, as if the user chose nothing.
    QString oeffnenWaehlen() override { return notiert(QStringLiteral("öffnen")); }
    QString speichernWaehlen() override { return notiert(QStringLiteral("speichern")); }
    std::optional<KartenEigenschaften> eigenschaftenWaehlen(bool) override
    {
        gefragt << QStringLiteral("Eigenschaften");
        return std::nullopt;
    }
    void keineKarte(const QString &) override { gefragt << QStringLiteral("keineKarte"); }
    void hinweisen(const QString &text) override { gefragt << text; }

private:
    QString notiert(const QString &was)
    {
        gefragt << was;
        return {};
    }
};

} // namespace

// Files from anywhere: what they ask for is bounded before it is built, and
// refused with a message. (Window places from the settings: einstellungen_test.)
class GrenzenTest : public QObject
{
    Q_OBJECT

    QTemporaryDir ordner;

    QString pfad(const QString &name) const { return ordner.filePath(name); }
    void schreiben(const QString &name, const QByteArray &inhalt)
    {
        QFile datei(pfad(name));
        // Also compares the byte count, so a short write fails the test.
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size());
    }

private slots:
    void grosseEingaben_data()
    {
        QTest::addColumn<Fall>("fall");
        QTest::newRow("field size 16384 on open") << Fall::Feldgroesse;
        QTest::newRow("page of 16384 x 16384 as a picture") << Fall::SeiteAlsBild;
        QTest::newRow("2 MB clipboard piece") << Fall::Zwischenablage;
        QTest::newRow("backup of a 256 MB file") << Fall::Sicherungskopie;
    }
    void grosseEingaben()
    {
        QFETCH(Fall, fall);
        KartenDokument dok;
        dok.startKarteAnlegen();
        KeineFragen fragen;
        DateiAblauf ablauf(dok, fragen);
        // Text of the start map, to show that a refused open leaves the document as it was.
        const QByteArray vorher = KartenText(dok.karte(), dok.karte().KartenName);
        switch (fall) {
        case Fall::Feldgroesse: {
            schreiben(QStringLiteral("feld.map"), Karte(16384, 16384));
            QString fehler;
            try {
                ablauf.oeffnen(pfad(QStringLiteral("feld.map")));
            } catch (const AppError &e) {
                fehler = e.message();
            }
            // The message names both the size asked for and the limit of 500.
            QCOMPARE(fehler, QStringLiteral("Die Karte hat Felder von 16384 Pixeln; Zendaro bearbeitet Felder bis 500 Pixel"));
            QCOMPARE(KartenText(dok.karte(), dok.karte().KartenName), vorher);
            // The file name stays empty: the refused file was not taken over.
            QCOMPARE(dok.dateiname(), QString());
            break;
        }
        case Fall::SeiteAlsBild: {
            // A field size of 40 is within the limit, so opening succeeds and only the export must
            // refuse.
            schreiben(QStringLiteral("seite.map"), Karte(16384, 40));
            QVERIFY(dok.oeffnen(pfad(QStringLiteral("seite.map"))));
            QWidget fenster;
            QStatusBar status;
            BildExport exporter(dok, status, fenster);
            // Answers the export's choice with the current page and its file dialog with
            // seite.png.
            M folge{M::waehlen({QStringLiteral("&Aktuelle Seite")}), M::datei(pfad(QStringLiteral("seite.png")))};
            QString fehler;
            try {
                exporter.exportieren(1);
            } catch (const AppError &e) {
                fehler = e.message();
            }
            QVERIFY(folge.alleBeantwortet());
            // The error must name the page's pixel size, and no picture file may exist afterwards.
            QVERIFY2(fehler.contains(QStringLiteral("16384 × 16384")), qPrintable(fehler));
            QVERIFY(!QFile::exists(pfad(QStringLiteral("seite.png"))));
            break;
        }
        case Fall::Zwischenablage: {
            const QByteArray stueck = "Zendaro-Felder 1\n2 1\n51\t52\n";
            // The piece itself is valid, so the refusal below comes from the padding's size alone.
            QVERIFY(StueckLesen(stueck));
            QMimeData daten;
            daten.setData(QString::fromLatin1(KartenStueckMime), stueck + QByteArray(2'000'000, ' '));
            QVERIFY(!StueckAusMime(&daten));
            break;
        }
        case Fall::Sicherungskopie: {
            // Not a map at all, and private: the backup keeps it whole and
            // private, without holding it in memory.
            const QString gross = pfad(QStringLiteral("gross.map"));
            QFile datei(gross);
            // qint64(256) << 20 is 268,435,456 bytes; resize makes the file that large without
            // writing its contents.
            QVERIFY(datei.open(QIODevice::WriteOnly) && datei.resize(qint64(256) << 20));
            datei.close();
            QVERIFY(::chmod(QFile::encodeName(gross).constData(), 0600) == 0);
            // Only root can hand the file to another owner, so the owner check runs only then.
            const bool root = ::geteuid() == 0;
            if (root)
                QVERIFY(::chown(QFile::encodeName(gross).constData(), 65534, 65534) == 0);
            dok.dateinameSetzen(gross);
            const long spitze = Spitze();
            QVERIFY(ablauf.speichern());
            // Peak memory may grow by less than 64 × 1024 KiB, a quarter of the file, so the copy
            // cannot have held the whole file at once.
            QVERIFY2(Spitze() - spitze < 64L * 1024, qPrintable(QString::number(Spitze() - spitze)));
            struct stat st = {};
            // The backup's name is the file's name plus a tilde.
            QVERIFY(::stat(QFile::encodeName(gross + u'~').constData(), &st) == 0);
            QCOMPARE(qint64(st.st_size), qint64(256) << 20);
            // Masking with 07777 compares only the permission bits, not the file-type bits.
            QCOMPARE(st.st_mode & 07777, mode_t(0600));
            if (root)
                QCOMPARE(st.st_uid, uid_t(65534));
            // The temporary folder removes the rest; the backup is deleted here at once.
            QFile::remove(gross + u'~');
            break;
        }
        }
        QCOMPARE(fragen.gefragt, QStringList());
    }
};

QTEST_MAIN(GrenzenTest)
#include "grenzen_test.moc"
