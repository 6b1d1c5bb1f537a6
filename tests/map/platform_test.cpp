/*
 * Checks platform helpers that the map tools rely on: Windows-1252 conversion, German texts and
 * codes for input/output errors, replacing, overwriting and copying files, detecting command-line
 * arguments Qt cannot represent, the closing full stop of error boxes, and the Zufall random
 * sequence. The file tests create their files under a QTemporaryDir and inspect the results with
 * POSIX calls such as stat, chmod and mkfifo. Checks that need root, namely changing an owner and
 * making a device node, are skipped for other users.
 */
#include "apperror.h"
#include "argumentname.h"
#include "dateiersetzen.h"
#include "ioerror.h"
#include "random.h"
#include "windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void windows1252IstBytegenau()
    {
        QByteArray alle;
        // Every byte value from 0 to 255 must map to one character and back unchanged, including
        // the bytes the code page leaves unassigned.
        for (int b = 0; b < 256; ++b)
            alle.append(char(b));
        const QString text = fromWindows1252(alle);
        QCOMPARE(text.size(), 256);
        QCOMPARE(toWindows1252(text), alle);
        QCOMPARE(toWindows1252(QString::fromUtf8("Grünland €")), QByteArray::fromHex("4772fc6e6c616e642080"));
        QCOMPARE(fromWindows1252(QByteArray::fromHex("809f8a")), QString::fromUtf8("€Ÿ Š").remove(' '));
        // Unassigned bytes come back as the code point with the same number.
        QCOMPARE(fromWindows1252(QByteArray("\x81\x8d\x8f\x90\x9d")),
                 QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D));
        // A character with no byte in the code page becomes a question mark, while Ä keeps its
        // single byte.
        QCOMPARE(toWindows1252(QString::fromUtf8("ÄΩ")), QByteArray("\xc4?"));
    }

    void eaFehlerTexte()
    {
        QCOMPARE(InOutError(2).message(), QStringLiteral("Datei nicht gefunden"));
        QCOMPARE(InOutError(3).message(), QStringLiteral("Ungültiger Dateiname"));
        QCOMPARE(InOutError(4).message(), QStringLiteral("Zu viele geöffnete Dateien"));
        QCOMPARE(InOutError(5).message(), QStringLiteral("Dateizugriff verweigert"));
        QCOMPARE(InOutError(101).message(), QStringLiteral("Zu wenig Speicherplatz"));
        QCOMPARE(InOutError(106).message(), QStringLiteral("Ungültige numerische Eingabe"));
        // A code without a text of its own falls back to the generic text with the number.
        QCOMPARE(InOutError(32).message(), QStringLiteral("E/A-Fehler 32"));
        // The flag decides whether a missing file reads as code 2 or code 3. EACCES, EMFILE and
        // ENOSPC map to 5, 4 and 101, matching the texts above, and EIO, which has no mapping,
        // comes back as its own errno number.
        QCOMPARE(ioErrorFromErrno(ENOENT, true), 2);
        QCOMPARE(ioErrorFromErrno(ENOENT, false), 3);
        QCOMPARE(ioErrorFromErrno(EACCES, false), 5);
        QCOMPARE(ioErrorFromErrno(EMFILE, true), 4);
        QCOMPARE(ioErrorFromErrno(ENOSPC, false), 101);
        QCOMPARE(ioErrorFromErrno(EIO, true), EIO);
    }

    // The replacement keeps what the old file's owner set: its mode, and its
    // owner and group where this process may set them (as root here).
    void ersetzenBehaeltModusUndEigentuemer()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("karte.map");
        {
            QFile alt(datei);
            QVERIFY(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
        }
        const QByteArray name = QFile::encodeName(datei);
        QCOMPARE(::chmod(name.constData(), 0640), 0);
        const bool root = ::geteuid() == 0;
        // Only root may change a file's owner, so only then is a second owner and group set and
        // checked later.
        if (root)
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        DateiErsetzen(datei, "neu");
        QFile neu(datei);
        QVERIFY(neu.open(QIODevice::ReadOnly));
        QCOMPARE(neu.readAll(), QByteArray("neu"));
        struct stat st = {};
        QCOMPARE(::stat(name.constData(), &st), 0);
        // Only the permission bits 07777 are compared; the file type bits are masked off.
        QCOMPARE(st.st_mode & 07777, 0640u);
        if (!root)
            QSKIP("owner and group can be handed on by root only");
        QCOMPARE(st.st_uid, uid_t(65534));
        QCOMPARE(st.st_gid, gid_t(65534));
    }

    // The in-place write of a read-only folder: a shorter text leaves no tail
    // of the old one, and neither writing nor copying waits on a pipe.
    void ueberschreibenUndKopierenNurDateien()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("karte.map");
        // DateiErsetzen also creates a file that does not exist yet. This gives the overwrite a
        // longer text to shrink.
        DateiErsetzen(datei, "eine lange alte Karte");
        DateiUeberschreiben(datei, "neu");
        QFile neu(datei);
        QVERIFY(neu.open(QIODevice::ReadOnly));
        QCOMPARE(neu.readAll(), QByteArray("neu"));
        const QString rohr = ordner.filePath("rohr");
        // The FIFO has no reader or writer, so both calls must fail with InOutError instead of
        // blocking the test.
        QCOMPARE(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
        QVERIFY_THROWS_EXCEPTION(InOutError, DateiUeberschreiben(rohr, "x"));
        QVERIFY_THROWS_EXCEPTION(InOutError, DateiKopieren(rohr, ordner.filePath("kopie")));
        // A failed copy must leave no target file behind.
        QVERIFY(!QFile::exists(ordner.filePath("kopie")));
    }

    // Nothing is renamed over a target that is no regular file, also behind a
    // link: it stays what it was, and no temporary file is left beside it.
    void ersetzenVerweigertSonderdateien_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("Zeichengerät") << "geraet" << "geraet";
        QTest::newRow("Verweis auf ein Gerät") << "geraet" << "verweis";
        QTest::newRow("FIFO") << "fifo" << "fifo";
        QTest::newRow("Verweis auf einen FIFO") << "fifo" << "verweis";
        QTest::newRow("Ordner") << "ordner" << "ordner";
    }

    void ersetzenVerweigertSonderdateien()
    {
        QFETCH(QString, art);
        QFETCH(QString, ziel);
        QTemporaryDir ordner;
        const QByteArray knoten = QFile::encodeName(ordner.filePath(art));
        // A folder is the default kind. For a character device or FIFO, the expected type is
        // changed below and the node is made with mknod or mkfifo.
        mode_t typ = S_IFDIR;
        if (art == "geraet") {
            if (::geteuid() != 0)
                QSKIP("a device node can be made by root only");
            typ = S_IFCHR;
            QCOMPARE(::mknod(knoten.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
        } else if (art == "fifo") {
            typ = S_IFIFO;
            QCOMPARE(::mkfifo(knoten.constData(), 0600), 0);
        } else {
            QVERIFY(QDir(ordner.path()).mkdir(art));
        }
        if (ziel == "verweis")
            QVERIFY(QFile::link(art, ordner.filePath(ziel)));
        const QString name = ordner.filePath(ziel);
        // The loop makes two passes. An empty source name means DateiErsetzen with a text, and a
        // source path means DateiKopieren from an empty file created first.
        for (const QString &quelle : {QString(), ordner.filePath("quelle")}) {
            try {
                if (quelle.isEmpty()) {
                    DateiErsetzen(name, "Karte");
                } else {
                    QVERIFY(QFile(quelle).open(QIODevice::WriteOnly));
                    DateiKopieren(quelle, name);
                }
                QFAIL("written over a special file");
            } catch (const AppError &e) {
                // Either call must reject the target with an AppError saying it is no regular
                // file. Reaching QFAIL means the call wrote over the target.
                QVERIFY2(e.message().contains("keine gewöhnliche Datei"), qPrintable(e.message()));
            }
        }
        struct stat st = {};
        QCOMPARE(::stat(knoten.constData(), &st), 0);
        QCOMPARE(st.st_mode & S_IFMT, typ);
        if (ziel == "verweis")
            QVERIFY(QFileInfo(name).isSymLink());
        // The folder must hold the node and the source file, plus the link when one was made: 2
        // entries or 3. Any temporary file left behind would raise the count. System is needed so
        // that device and FIFO entries are listed.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
                 ziel == art ? 2 : 3);
    }

    // Only a name Qt gives back byte for byte may be used: the others would
    // read or write a file of another name.
    void undarstellbareNamenWerdenErkannt()
    {
        const char *argumente[] = {"zendaro-map", "generate", "Gr\xc3\xbcn.map", "\xff\xfe.map", "a.map"};
        // The first three arguments are valid UTF-8, so none is reported. With all five, the first
        // that fails comes back as its raw bytes.
        QVERIFY(!UndarstellbaresArgument(3, argumente));
        QCOMPARE(UndarstellbaresArgument(5, argumente).value_or("keines"), QByteArray("\xff\xfe.map"));
        // The message shows the bytes that are not valid UTF-8 as \x escapes.
        QVERIFY(UndarstellbarMeldung("\xff\xfe.map").startsWith(QStringLiteral("Der Name \"\\xff\\xfe.map\" ist kein gültiges UTF-8")));
    }

    void fehlerkastenSetztPunkt()
    {
        QCOMPARE(errorBoxText(QStringLiteral("Datei nicht gefunden")), QStringLiteral("Datei nicht gefunden."));
        // A closing full stop or exclamation mark is kept, and a question mark is not treated as
        // an ending. An empty text stays empty.
        QCOMPARE(errorBoxText(QStringLiteral("Schon da.")), QStringLiteral("Schon da."));
        QCOMPARE(errorBoxText(QStringLiteral("Was?")), QStringLiteral("Was?."));
        QCOMPARE(errorBoxText(QStringLiteral("Ende!")), QStringLiteral("Ende!"));
        QCOMPARE(errorBoxText(QStringLiteral("E/A-Fehler 32")), QStringLiteral("E/A-Fehler 32."));
        QCOMPARE(errorBoxText(QString()), QString());
    }

    void zufallFolgtDerLaufzeitfolge()
    {
        Zufall::RandSeed() = 0;
        // Random(n) advances the seed and returns (seed × n) >> 32. From seed 0 the seed becomes 0
        // × 134775813 + 1 = 1, and (1 × 4) >> 32 = 0; the next step gives 134775814.
        QCOMPARE(Zufall::Random(4), 0);
        QCOMPARE(Zufall::RandSeed(), 1u);
        QCOMPARE(Zufall::Random(4), 0);
        QCOMPARE(Zufall::RandSeed(), 134775814u);
        // At the largest seed the product wraps modulo 2^32, and naechster computes it the same
        // way in 32-bit arithmetic.
        Zufall::RandSeed() = 0xFFFFFFFFu;
        const std::uint32_t naechster = 0xFFFFFFFFu * 134775813u + 1u;
        QCOMPARE(Zufall::Random(1000), int((std::uint64_t(naechster) * 1000) >> 32));
        // A range of 0 gives 0, since (seed × 0) >> 32 is 0.
        QCOMPARE(Zufall::Random(0), 0);
        int verteilung[3] = {};
        // 3000 draws over three values give about 1000 each; the bounds of 900 and 1100 allow for
        // the spread.
        for (int i = 0; i < 3000; ++i)
            ++verteilung[Zufall::Random(3)];
        for (const int anzahl : verteilung)
            QVERIFY(anzahl > 900 && anzahl < 1100);
    }
};

QTEST_GUILESS_MAIN(PlatformTest)
#include "platform_test.moc"
