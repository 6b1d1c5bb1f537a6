/*
 * Runs the map command-line tool as a child process and checks its exit codes, standard output,
 * error texts and written files for the commands new, check, normalize, generate, render, stats
 * and thumbnail. Input maps are written as raw bytes in a line-based format: two fixed title lines
 * and the map name, then time limit, page width, page height, fields per page, page count and
 * field size, and then one code line per field. starten runs the tool and collects the result in a
 * Lauf. In these tests, exit code 0 means success, 1 a map or picture the tool refuses, 2 a file
 * or system error, and 64 a wrong call. All files go into one TestOrdner held by the test object,
 * so the tests share it.
 */
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

struct Lauf
{
    // Exit code of the tool, or -1 when it did not finish within 30 seconds.
    int ende;
    // Raw bytes, so line endings and encodings compare exactly.
    QByteArray out;
    // Decoded as UTF-8.
    QString err;
};

} // namespace

class ZendaroMapTest : public QObject
{
    Q_OBJECT

private slots:
    void neuSchreibtDieStartkarte()
    {
        const Lauf ausgabe = starten({"new"});
        QCOMPARE(ausgabe.ende, 0);
        // Pages of 640 by 440 pixels at field size 40 hold 16 by 11 = 176 fields, and the start-up
        // map has 4 pages.
        QVERIFY(ausgabe.out.startsWith("Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\n\r\n0\r\n640\r\n440\r\n176\r\n4\r\n40\r\n0\r\n0\r\n3\r\n0\r\n"));
        // Nine header lines plus 4 × 176 = 704 field lines give 713 line ends.
        QCOMPARE(ausgabe.out.count("\r\n"), 713);
        QCOMPARE(starten({"new", "-o", pfad("neu.map")}).ende, 0);
        // Writing with -o must give the same bytes as standard output.
        QCOMPARE(lesen("neu.map"), ausgabe.out);
    }

    // The options of new, each alone and together; the summary of check
    // shows what was written.
    void neuMitOptionen_data()
    {
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<QString>("zusammenfassung");
        QTest::addColumn<QByteArray>("erstesFeld"); // code line of page 1, field 1
        // Without a page count the start-up map keeps its four pages and first code 0. Asking for
        // pages gives a fresh map whose first code is 1.
        QTest::newRow("start-up map") << QStringList{} << "Name \"\", Zeitlimit 0 Runden, 4 Seiten" << QByteArray("0");
        QTest::newRow("one page") << QStringList{"--seiten", "1"} << "Zeitlimit 0 Runden, 1 Seite zu 176 Feldern"
                                  << QByteArray("1");
        QTest::newRow("two pages") << QStringList{"--seiten", "2"} << "2 Seiten zu 176 Feldern, Seite 640 × 440"
                                   << QByteArray("1");
        QTest::newRow("sixteen pages, name, time limit")
            << QStringList{"--zeitlimit", "200", "--seiten", "16", "--name", "Grünes Tal"}
            << "Name \"Grünes Tal\", Zeitlimit 200 Runden, 16 Seiten" << QByteArray("1");
        // A name starting with a dash must be taken as the option's value, not as another option.
        QTest::newRow("start-up map named") << QStringList{"--name", "-Insel-", "--zeitlimit", "10"}
                                            << "Name \"-Insel-\", Zeitlimit 10 Runden, 4 Seiten" << QByteArray("0");
    }

    void neuMitOptionen()
    {
        QFETCH(QStringList, optionen);
        QFETCH(QString, zusammenfassung);
        QFETCH(QByteArray, erstesFeld);
        const Lauf neu = starten(QStringList{"new", "-o", pfad("n.map")} + optionen);
        QCOMPARE(neu.ende, 0);
        QVERIFY(neu.err.isEmpty());
        const Lauf pruefen = starten({"check", pfad("n.map")});
        QCOMPARE(pruefen.ende, 0);
        QVERIFY2(QString::fromUtf8(pruefen.out).contains(zusammenfassung), pruefen.out.constData());
        // trimmed drops the carriage return left over from splitting on line feeds.
        QCOMPARE(lesen("n.map").split('\n').at(9).trimmed(), erstesFeld);
    }

    // The same settings write the same bytes; the file is a map of the
    // pages asked for.
    void zufallskarteIstWiederholbar()
    {
        const QStringList einstellungen = {"generate", "--seiten", "9", "--seed", "4711", "--wasser", "30",
                                           "--sand", "10", "--wald", "20", "--strassen", "3", "--varianten", "0"};
        QCOMPARE(starten(einstellungen + QStringList{"-o", pfad("zufall1.map")}).ende, 0);
        QCOMPARE(starten(einstellungen + QStringList{"-o", pfad("zufall2.map")}).ende, 0);
        // Two runs with the same seed and settings must write byte-identical files.
        QCOMPARE(lesen("zufall1.map"), lesen("zufall2.map"));
        QVERIFY(starten({"check", pfad("zufall1.map")}).out.contains("9 Seiten zu 176 Feldern"));
    }

    void pruefenMeldetDreiFaelle()
    {
        starten({"new", "-o", pfad("gut.map")});
        const Lauf gut = starten({"check", pfad("gut.map")});
        QCOMPARE(gut.ende, 0);
        // A readable map gives a single summary line and exit code 0.
        QCOMPARE(gut.out.count('\n'), 1);
        QVERIFY(gut.out.contains("4 Seiten zu 176 Feldern"));
        QVERIFY(gut.out.contains("640 × 440"));

        // A file with only the first line is reported as broken, with exit code 1.
        schreiben("kaputt.map", "Kronvale 1.0 Karte\n");
        const Lauf kaputt = starten({"check", pfad("kaputt.map")});
        QCOMPARE(kaputt.ende, 1);
        QCOMPARE(kaputt.err.trimmed(),
                 QStringLiteral("Die Datei kaputt.map ist entweder beschädigt oder enthält keine gültige Spielkarte!"));

        const Lauf fehlt = starten({"check", pfad("fehlt.map")});
        // A missing file is a system error with exit code 2, reported with I/O error 2's text and
        // a closing full stop.
        QCOMPARE(fehlt.ende, 2);
        QCOMPARE(fehlt.err.trimmed(), QStringLiteral("Datei nicht gefunden."));

        QByteArray buchstaben = lesen("gut.map");
        // The page width is on the fifth line. Replacing it with letters gives an error that names
        // that line and quotes the text.
        buchstaben.replace("\r\n640\r\n", "\r\nbreit\r\n");
        schreiben("zahl.map", buchstaben);
        const Lauf zahl = starten({"check", pfad("zahl.map")});
        QCOMPARE(zahl.ende, 1);
        QCOMPARE(zahl.err.trimmed(), QStringLiteral("Die Datei zahl.map enthält keine gültige Spielkarte: in Zeile 5 "
                                                    "steht keine gültige Zahl (\u201Ebreit\u201C)"));
    }

    // --kanten lists the fields that disagree with a neighbour and fails;
    // plain check does not look at corners.
    void pruefenKantenNenntFelder()
    {
        // One page of 80 by 80 pixels with field size 40, 4 fields, so 2 by 2.
        const QByteArray kopf = "Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\nK\r\n0\r\n80\r\n80\r\n4\r\n1\r\n40\r\n";
        // Code 22 next to three code 1 fields puts each of the four at odds with a neighbour.
        schreiben("wasser.map", kopf + "22\r\n1\r\n1\r\n1\r\n");
        const Lauf kanten = starten({"check", "--kanten", pfad("wasser.map")});
        QCOMPARE(kanten.ende, 1);
        const QList<QByteArray> zeilen = kanten.out.trimmed().split('\n');
        // The summary line, four field lines and the closing count make six lines.
        QCOMPARE(zeilen.size(), 6);
        QCOMPARE(zeilen[1], QByteArray("Seite 1, Feld 1, Zeile 1, Spalte 1"));
        // Field 4 of a 2 by 2 page lies in row 2, column 2.
        QCOMPARE(zeilen[4], QByteArray("Seite 1, Feld 4, Zeile 2, Spalte 2"));
        QCOMPARE(QString::fromUtf8(zeilen[5]), QStringLiteral("Kanten: 4 Felder mit Fehlern"));
        const Lauf schlicht = starten({"check", pfad("wasser.map")});
        QCOMPARE(schlicht.ende, 0);
        // Without --kanten, the same map passes with only its summary line.
        QCOMPARE(schlicht.out.count('\n'), 1);

        schreiben("teich.map", kopf + "41\r\n43\r\n45\r\n47\r\n");
        // The option may also follow the file name.
        const Lauf teich = starten({"check", pfad("teich.map"), "--kanten"});
        QCOMPARE(teich.ende, 0);
        QVERIFY(teich.out.endsWith("\nKanten: keine Fehler\n"));
    }

    // What is no regular file, or too large to be a map, is refused before a
    // byte is read: a pipe without a writer, an endless device, a sparse file
    // of nothing but holes.
    void nurGewoehnlicheDateienWerdenGelesen_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("pipe") << "pipe.map" << "pipe.map ist keine gewöhnliche Datei und wird nicht gelesen.";
        QTest::newRow("device") << "/dev/zero" << "zero ist keine gewöhnliche Datei und wird nicht gelesen.";
        QTest::newRow("too large") << "riesig.map" << "Die Datei riesig.map ist größer als 64 MiB und wird nicht gelesen.";
        QTest::newRow("escapes in the name") << "f\x1b[31mX.map"
                                             << "f\\x1b[31mX.map ist keine gewöhnliche Datei und wird nicht gelesen.";
    }

    void nurGewoehnlicheDateienWerdenGelesen()
    {
        QFETCH(QString, datei);
        QFETCH(QString, meldung);
        // Each data row makes both FIFOs in the shared folder, so one left by an earlier row is
        // accepted.
        for (const char *name : {"pipe.map", "f\x1b[31mX.map"})
            QVERIFY(::mkfifo(QFile::encodeName(pfad(name)).constData(), 0600) == 0 || errno == EEXIST);
        QFile riesig(pfad("riesig.map"));
        // resize extends the file to one byte over 64 MiB without writing data.
        QVERIFY(riesig.open(QIODevice::WriteOnly) && riesig.resize(64 * 1024 * 1024 + 1));
        const Lauf lauf = starten({"check", pfad(datei)});
        // Every refusal ends with exit code 2 and nothing on standard output. The message names
        // only the file's last path component, such as "zero" for the device, with control
        // characters escaped.
        QCOMPARE(lauf.ende, 2);
        QCOMPARE(lauf.err.trimmed(), meldung);
        QVERIFY(lauf.out.isEmpty());
    }

    // Placeholders in file or map name stay literal, control characters are
    // escaped, and one of a kind is singular.
    void pruefenGibtNamenWoertlichAus()
    {
        // The file name and the map name hold %-placeholders, the map name also an escape sequence
        // and a byte above 0x7f. The header gives 1 round, 40 by 40 pixels, one page and one field
        // of size 40.
        schreiben("a %1.map", "Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\nMap %1 %3 \x1b[2J\x81\r\n"
                              "1\r\n40\r\n40\r\n1\r\n1\r\n40\r\n5\r\n");
        const Lauf lauf = starten({"check", pfad("a %1.map")});
        QCOMPARE(lauf.ende, 0);
        // Placeholders stay as written, and control bytes and the single high byte appear as \x
        // escapes. Counts of one take the singular.
        QCOMPARE(QString::fromUtf8(lauf.out), QStringLiteral("a %1.map: Name \"Map %1 %3 \\x1b[2J\\x81\", Zeitlimit 1 Runde, "
                                                             "1 Seite zu 1 Feld, Seite 40 × 40 Pixel, Feldgröße 40\n"));
    }

    void normalisierenSchreibtDieNormalform()
    {
        // The tool accepts leading blanks, a trailing word, a $ hexadecimal value, an empty line
        // and a 0x value. For example, $280 is 0x280 = 640.
        QByteArray locker = "Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\nLocker\r\n 9 Runden\r\n$280\r\n440\r\n2\r\n1\r\n40\r\n\r\n5\r\n0x6\r\n";
        schreiben("locker.map", locker);
        QCOMPARE(starten({"normalize", pfad("locker.map"), "-o", pfad("normal.map")}).ende, 0);
        QCOMPARE(lesen("normal.map"),
                 QByteArray("Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\nLocker\r\n9\r\n640\r\n440\r\n2\r\n1\r\n40\r\n5\r\n6\r\n"));
        // With -o the source stays unchanged. Without it, the file is rewritten in place to the
        // same normal form.
        QCOMPARE(lesen("locker.map"), locker);
        QCOMPARE(starten({"normalize", pfad("locker.map")}).ende, 0);
        QCOMPARE(lesen("locker.map"), lesen("normal.map"));
    }

    // A full disk, as a small file size limit: every writer reports it and
    // leaves the old file byte for byte, also for texts small enough to sit
    // in a write buffer.
    void schreibfehlerLassenDieAlteDateiStehen_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("normalize") << QStringList{"normalize", "alt.map"};
        QTest::newRow("normalize -o") << QStringList{"normalize", "neu.map", "-o", "alt.map"};
        QTest::newRow("new -o") << QStringList{"new", "-o", "alt.map"};
        QTest::newRow("render") << QStringList{"render", "neu.map", "-o", "alt.png", "--tiles", ZENDARO_TILES_DIR};
        QTest::newRow("normalize, SIGXFSZ not ignored by the caller") << QStringList{"normalize", "alt.map"};
    }

    void schreibfehlerLassenDieAlteDateiStehen()
    {
        QFETCH(QStringList, args);
        // The start map with a blank after every value: valid, but not in the
        // normal form, so a rewrite would change it.
        const QByteArray neu = starten({"new"}).out;
        QList<QByteArray> zeilen = neu.split('\n');
        // Each piece still ends in a carriage return, so the blank goes before it. Pieces 0 to 2
        // and the empty piece after the last line feed stay as they are.
        for (qsizetype i = 3; i + 1 < zeilen.size(); ++i)
            zeilen[i].insert(zeilen[i].size() - 1, ' ');
        const QByteArray alt = zeilen.join('\n');
        // Each data row gets its own folder named after the row, so no row sees another row's
        // files.
        QDir ordner(pfad(QTest::currentDataTag()));
        ordner.mkpath(".");
        QVERIFY(m_ordner.schreiben(ordner.filePath("alt.map"), alt));
        QVERIFY(m_ordner.schreiben(ordner.filePath("neu.map"), neu));
        QVERIFY(m_ordner.schreiben(ordner.filePath("alt.png"), "altes Bild"));
        // This list is compared after the run, so a temporary file left by a failed write would
        // show up.
        const QStringList vorher = ordner.entryList(QDir::Files);

        // A limit of 700 bytes lies below the size of these 713-line maps, so every write runs out
        // of room. The SIGXFSZ row leaves the signal at its default, which would end the tool
        // unless the tool ignores the signal itself.
        const Lauf lauf = starten(args, ordner.path(), 700, !QByteArray(QTest::currentDataTag()).contains("SIGXFSZ"));
        QCOMPARE(lauf.ende, 2);
        // The failure reads as I/O error 101's text, with exit code 2.
        QCOMPARE(lauf.err.trimmed(), QStringLiteral("Zu wenig Speicherplatz."));
        QCOMPARE(m_ordner.lesen(ordner.filePath("alt.map")), alt);
        QCOMPARE(m_ordner.lesen(ordner.filePath("alt.png")), QByteArray("altes Bild"));
        QCOMPARE(ordner.entryList(QDir::Files), vorher);
    }

    // Output to a full disk is an error, whether written at once (new) or
    // left to the stream's last flush (check).
    void volleAusgabeWirdGemeldet_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::newRow("new") << QStringList{"new"};
        QTest::newRow("check") << QStringList{"check", pfad("voll.map")};
        QTest::newRow("check --kanten with faults") << QStringList{"check", "--kanten", pfad("kanten.map")};
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("check --help") << QStringList{"check", "--help"};
    }

    void volleAusgabeWirdGemeldet()
    {
        QFETCH(QStringList, argumente);
        QCOMPARE(starten({"new", "-o", pfad("voll.map")}).ende, 0);
        schreiben("kanten.map", "Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\nK\r\n0\r\n80\r\n80\r\n4\r\n1\r\n40\r\n"
                                "22\r\n1\r\n1\r\n1\r\n");
        QProcess prozess;
        // Writes to /dev/full fail for lack of space. The tool must notice this even when output
        // is flushed only at the end.
        prozess.setStandardOutputFile(QStringLiteral("/dev/full"));
        prozess.start(QStringLiteral(ZENDARO_MAP_TOOL), argumente);
        QVERIFY(prozess.waitForFinished(30000));
        // Every output path, --help included, must turn the failed write into exit code 2 and the
        // out-of-space text.
        QCOMPARE(prozess.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(prozess.readAllStandardError()).trimmed(), QStringLiteral("Zu wenig Speicherplatz."));
    }

    void zeichnenLegtDieSeitenImQuadrat()
    {
        // Three pages: 1 and 2 on top, 3 below 1, the cell below 2 empty.
        QByteArray karte = "Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\n\r\n0\r\n80\r\n40\r\n2\r\n3\r\n40\r\n";
        karte += "22\r\n51\r\n1\r\n22\r\n51\r\n1\r\n";
        schreiben("drei.map", karte);
        // The picture may follow the map without -o.
        const Lauf lauf = starten({"render", pfad("drei.map"), pfad("drei.png"), "--tiles", QStringLiteral(ZENDARO_TILES_DIR)});
        QCOMPARE(lauf.ende, 0);
        const QImage bild(pfad("drei.png"));
        // Two pages across and two down, each 80 by 40, give 160 by 80 pixels.
        QCOMPARE(bild.size(), QSize(160, 80));
        const QColor wasser = bild.pixelColor(20, 20);
        const QColor sand = bild.pixelColor(100, 20);
        QVERIFY2(wasser.blue() > wasser.red() && sand.red() > sand.blue(), "page 1 water, page 2 sand");
        const QColor gras = bild.pixelColor(20, 60);
        QVERIFY2(gras.green() > gras.red() && gras.green() > gras.blue(), "page 3 meadow below page 1");
        // The empty grid cell below page 2 is filled with plain grey.
        QCOMPARE(bild.pixelColor(100, 60), QColor(0xc0, 0xc0, 0xc0));

        QCOMPARE(starten({"render", pfad("drei.map"), "-o", pfad("drei.BMP"), "--tiles", QStringLiteral(ZENDARO_TILES_DIR)}).ende, 0);
        const QImage bmp(pfad("drei.BMP"), "BMP");
        // The upper-case .BMP name still selects BMP: an 8-bit indexed image with the same pixels
        // as the PNG.
        QCOMPARE(bmp.format(), QImage::Format_Indexed8);
        QCOMPARE(bmp.convertToFormat(QImage::Format_RGB32), bild.convertToFormat(QImage::Format_RGB32));

        QCOMPARE(starten({"render", pfad("drei.map"), "-o", pfad("halb.png"), "--tiles",
                          QStringLiteral(ZENDARO_TILES_DIR), "--scale", "0.5"}).ende, 0);
        // Scale 0.5 halves both sides.
        QCOMPARE(QImage(pfad("halb.png")).size(), QSize(80, 40));

        const Lauf ohneKacheln = starten({"render", pfad("drei.map"), "-o", pfad("x.png"), "--tiles", pfad("leer")});
        QCOMPARE(ohneKacheln.ende, 2);
        // A tiles folder without the tile files fails with exit code 2 and names the scene file
        // that could not be opened.
        QCOMPARE(ohneKacheln.err.trimmed(), QStringLiteral("Datei Scene1.scn kann nicht geöffnet werden."));
    }

    // The tool itself loads no graphics libraries; only render loads them,
    // through its module beside the tool, and a tool without its module
    // still does everything else.
    void nurRenderLaedtDieBildbibliotheken()
    {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {QStringLiteral(ZENDARO_MAP_TOOL)});
        QVERIFY(ldd.waitForFinished(30000));
        const QByteArray bibliotheken = ldd.readAllStandardOutput();
        // ldd lists the shared libraries the binary links against. The core library must be among
        // them and the GUI library must not.
        QVERIFY(bibliotheken.contains("libQt6Core"));
        QVERIFY2(!bibliotheken.contains("libQt6Gui"), bibliotheken.constData());

        const QString allein = pfad("allein/bin/zendaro-map");
        // A copy in a folder of its own has no image module beside it.
        QVERIFY(QDir().mkpath(pfad("allein/bin")) && QFile::copy(QStringLiteral(ZENDARO_MAP_TOOL), allein));
        starten({"new", "-o", pfad("allein.map")});
        QProcess pruefen;
        pruefen.start(allein, {QStringLiteral("check"), pfad("allein.map")});
        QVERIFY(pruefen.waitForFinished(30000));
        // Without the module, check still succeeds, while render fails with exit 2 and writes no
        // picture.
        QCOMPARE(pruefen.exitCode(), 0);
        QProcess zeichnen;
        zeichnen.start(allein, {QStringLiteral("render"), pfad("allein.map"), QStringLiteral("-o"), pfad("allein.png")});
        QVERIFY(zeichnen.waitForFinished(30000));
        QCOMPARE(zeichnen.exitCode(), 2);
        QVERIFY(zeichnen.readAllStandardError().startsWith("Das Bildmodul kann nicht geladen werden: "));
        QVERIFY(!QFile::exists(pfad("allein.png")));
    }

    void zuGrosseBilderWerdenAbgelehnt()
    {
        // 16 pages of 16384 x 16384 pixels in a file of a few hundred bytes.
        QByteArray karte = "Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\n\r\n0\r\n16384\r\n16384\r\n1\r\n16\r\n40\r\n";
        karte += QByteArray("1\r\n").repeated(16);
        schreiben("riesig.map", karte);
        // One page of 10 000 x 10 000 pixels lies at the bound.
        schreiben("grenze.map", "Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\n\r\n0\r\n10000\r\n10000\r\n1\r\n1\r\n40\r\n1\r\n");
        const QString kacheln = QStringLiteral(ZENDARO_TILES_DIR);
        const Lauf riesig = starten({"render", pfad("riesig.map"), "-o", pfad("riesig.png"), "--tiles", kacheln});
        // The refusal is exit code 1, with the size and the bound in the message, and none of the
        // three runs writes an image.
        QCOMPARE(riesig.ende, 1);
        QCOMPARE(riesig.err.trimmed(),
                 QStringLiteral("Das Bild wäre 65536 × 65536 Pixel groß, das sind mehr als die erlaubten 100000000 Pixel."));
        const Lauf vergroessert = starten({"render", pfad("grenze.map"), "-o", pfad("grenze.bmp"), "--tiles", kacheln, "--scale", "1.01"});
        QCOMPARE(vergroessert.ende, 1);
        QVERIFY(vergroessert.err.contains("10100 × 10100"));
        // The picture at scale 1 is drawn before it shrinks, so it counts too.
        const Lauf verkleinert = starten({"render", pfad("riesig.map"), "-o", pfad("klein.png"), "--tiles", kacheln, "--scale", "0.01"});
        QCOMPARE(verkleinert.ende, 1);
        QVERIFY(verkleinert.err.contains("65536 × 65536"));
        for (const char *bild : {"riesig.png", "grenze.bmp", "klein.png"})
            QVERIFY2(!QFile::exists(pfad(bild)), bild);
    }

    void aufrufFehlerEndenMit64()
    {
        // Each call fails on its arguments alone. The cases cover unknown commands, missing
        // operands and values, page counts 0 and 17, time limits 9 and 201, scales that are zero,
        // tiny, huge or not numbers, unsupported or doubled output names, a 256-character name,
        // and generate without a page count, seed or output.
        const QList<QStringList> falsch = {
            {}, {"zaubern"}, {"check"}, {"check", "a.map", "b.map"}, {"render", "a.map"},
            {"new", "--tiles", "x"}, {"new", "-o"}, {"render", "a.map", "-o", "b.png", "--scale", "null"},
            {"render", "a.map", "-o", "b.png", "--scale", "nan"}, {"render", "a.map", "-o", "b.png", "--scale", "0"},
            {"render", "a.map", "-o", "b.png", "--scale", "1e-9"}, {"render", "a.map", "-o", "b.png", "--scale", "1e400"},
            {"render", "a.map", "-o", "b.png", "--scale", "-inf"}, {"render", "a.map", "-o", "b.jpg"},
            {"render", "a.map", "-o", "b"}, {"render", "a.map", "-o", "b.png.txt"}, {"render", "a.map", "b.jpg"},
            {"render", "a.map", "b.png", "c.png"}, {"render", "a.map", "b.png", "-o", "c.png"},
            {"new", "--seiten", "0"}, {"new", "--seiten", "17"}, {"new", "--seiten", "2x"}, {"new", "--seiten"},
            {"new", "--zeitlimit", "9"}, {"new", "--zeitlimit", "201"}, {"new", "--name"}, {"new", "b.map"},
            {"check", "a.map", "--seiten", "2"}, {"new", "--name", QString(256, u'n'), "-o", "b.map"},
            {"generate", "--seed", "1", "-o", "b.map"}, {"generate", "--seiten", "4", "-o", "b.map"},
            {"generate", "--seiten", "4", "--seed", "1"}, {"generate", "--seiten", "17", "--seed", "1", "-o", "b.map"},
            {"generate", "--seiten", "4", "--seed", "-1", "-o", "b.map"},
            {"generate", "--seiten", "4", "--seed", "1", "--wasser", "61", "-o", "b.map"},
            {"generate", "--seiten", "4", "--seed", "1", "--strassen", "zwei", "-o", "b.map"},
            {"generate", "--seiten", "4", "--seed", "1", "--symmetrie", "diagonal", "-o", "b.map"}};
        // a.map exists, so calls naming it fail on their arguments rather than on a missing file.
        starten({"new", "-o", pfad("a.map")});
        for (const QStringList &args : falsch) {
            const Lauf lauf = starten(args);
            // The failure message shows the call, so the failing case can be found.
            QVERIFY2(lauf.ende == 64, qPrintable(args.join(' ')));
            QVERIFY(!lauf.err.isEmpty());
            QVERIFY(lauf.out.isEmpty());
        }
        // No rejected call may leave an output file behind.
        for (const char *bild : {"b.png", "b.jpg", "b", "b.png.txt", "b.map"})
            QVERIFY2(!QFile::exists(pfad(bild)), bild);
        for (const char *befehl : {"new", "check", "normalize", "render", "generate"}) {
            const Lauf hilfe = starten({befehl, "--help"});
            QCOMPARE(hilfe.ende, 0);
            // Help counts as success: exit 0, with that command's usage text on standard output.
            QVERIFY(hilfe.out.startsWith("Aufruf: zendaro-map " + QByteArray(befehl)));
        }
    }

    // Four pages of meadow with a sea down the first column of pages 2 and
    // 4, which parts the left half's land from the right's.
    void statistikAlsJson()
    {
        QByteArray karte = "Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\n\r\n0\r\n640\r\n440\r\n176\r\n4\r\n40\r\n";
        // The outer loop runs over fields and the inner one over the four pages. Field numbers 1,
        // 17, ..., 161 are a page's first column, 11 fields, and pages 2 and 4 make up the right
        // half of the 2 by 2 layout.
        for (int feld = 1; feld <= 176; ++feld)
            for (int seite = 1; seite <= 4; ++seite)
                karte += seite % 2 == 0 && feld % 16 == 1 ? "22\r\n" : "1\r\n";
        schreiben("meer.map", karte);
        const Lauf lauf = starten({"stats", pfad("meer.map"), "--bereiche", "haelften", "--json"});
        QCOMPARE(lauf.ende, 0);
        QJsonParseError fehler;
        const QJsonObject s = QJsonDocument::fromJson(lauf.out, &fehler).object();
        QVERIFY2(fehler.error == QJsonParseError::NoError, lauf.out.constData());
        QCOMPARE(s["felder"].toInt(), 704);
        const QJsonObject gelaende = s["gelaende"].toObject();
        // All seven terrain groups appear as keys, even with a count of 0; QJsonObject keeps its
        // keys sorted.
        QCOMPARE(gelaende.keys(), QStringList({"fels", "sand", "sonstige", "strasse", "wald", "wasser", "wiese"}));
        QCOMPARE(gelaende["wasser"].toInt(), 22);
        QCOMPARE(gelaende["wiese"].toInt(), 682);
        const QJsonArray bereiche = s["bereiche"].toArray();
        QCOMPARE(bereiche.size(), 2);
        QCOMPARE(bereiche[0].toObject()["felder"].toInt(), 352);
        QCOMPARE(bereiche[0].toObject()["gelaende"].toObject()["wasser"].toInt(), 0);
        QCOMPARE(bereiche[1].toObject()["gelaende"].toObject()["wasser"].toInt(), 22);
        QCOMPARE(s["landflaechen"].toObject(), QJsonObject({{"anzahl", 2}, {"groesste", 352}}));
        QCOMPARE(s["gewaesser"].toObject(), QJsonObject({{"anzahl", 1}, {"groesste", 22}}));
        QCOMPARE(s["verbunden"].toBool(true), false);
        // With no land link, the path between the two areas is JSON null.
        QVERIFY(s["wege"].toArray()[0].toArray()[1].isNull());

        // Per page by default; the text names the same figures.
        const Lauf text = starten({"stats", pfad("meer.map")});
        QCOMPARE(text.ende, 0);
        // Page 4 has 11 of its 176 fields as water, which is 6.25 percent, printed with a decimal
        // comma.
        QVERIFY2(text.out.contains("Bereich 4: 176 Felder, wasser 11 (6,"), text.out.constData());
        QVERIFY(text.out.contains("Landflächen: 2, die größte 352 Felder"));
        // Only known area kinds are accepted; an unknown one is a call error.
        QCOMPARE(starten({"stats", pfad("meer.map"), "--bereiche", "drittel"}).ende, 64);

        // The sea lies right of the axis, meadow opposite: 22 fields each side
        // break the left-right symmetry, and the areas are the halves.
        const Lauf spiegel = starten({"stats", pfad("meer.map"), "--symmetrie", "links-rechts", "--json"});
        QCOMPARE(spiegel.ende, 0);
        const QJsonObject sp = QJsonDocument::fromJson(spiegel.out).object();
        // The 22 water fields and their 22 meadow images each count, 44 in all, and the areas
        // follow the mirror mode.
        QCOMPARE(sp["spiegelfehler"].toInt(), 44);
        QCOMPARE(sp["spiegelfehlerfelder"].toArray().size(), 44);
        QCOMPARE(sp["bereiche"].toArray().size(), 2);
        const Lauf pruefen = starten({"check", pfad("meer.map"), "--symmetrie", "links-rechts"});
        QCOMPARE(pruefen.ende, 1);
        // Field 16 of page 1 is the last column of the left half and the image of page 2's first
        // column.
        QVERIFY2(pruefen.out.contains("Seite 1, Feld 16, Zeile 1, Spalte 16\nSeite 1, Feld 32,"), pruefen.out.constData());
        QVERIFY(pruefen.out.contains("Seite 2, Feld 1, Zeile 1, Spalte 1\n"));
        QVERIFY(pruefen.out.contains("Symmetrie links-rechts: 44 Felder mit Fehlern"));
        // Top and bottom mirror each other: the sea runs down both.
        QCOMPARE(starten({"check", pfad("meer.map"), "--symmetrie", "oben-unten"}).ende, 0);
        QCOMPARE(starten({"check", pfad("meer.map"), "--symmetrie", "quer"}).ende, 64);
    }

    // A file manager's preview: the longer side as asked, PNG whatever the
    // name, and a forged map of huge pages refused quickly.
    void vorschauHatDieVerlangteGroesse()
    {
        schreiben("drei.map", "Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\n\r\n0\r\n80\r\n40\r\n2\r\n3\r\n40\r\n"
                              "22\r\n51\r\n1\r\n22\r\n51\r\n1\r\n");
        const QString kacheln = QStringLiteral(ZENDARO_TILES_DIR);
        // The target has no extension but is still written as PNG. A longer side of 64 scales the
        // 160 by 80 map to 64 by 32.
        QCOMPARE(starten({"thumbnail", pfad("drei.map"), pfad("vorschau"), "64", "--tiles", kacheln}).ende, 0);
        const QImage bild(pfad("vorschau"), "PNG");
        QCOMPARE(bild.size(), QSize(64, 32));
        QCOMPARE(starten({"thumbnail", pfad("drei.map"), pfad("gross.png"), "1000", "--tiles", kacheln}).ende, 0);
        // Larger sizes scale up too: 1000 gives 1000 by 500.
        QCOMPARE(QImage(pfad("gross.png")).size(), QSize(1000, 500));

        QByteArray riesig = "Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\n\r\n0\r\n4096\r\n4096\r\n1\r\n1\r\n40\r\n1\r\n";
        schreiben("riesig.map", riesig);
        const Lauf lauf = starten({"thumbnail", pfad("riesig.map"), pfad("riesig.png"), "256", "--tiles", kacheln});
        QCOMPARE(lauf.ende, 1);
        // One page of 4096 × 4096 = 16777216 pixels exceeds the 16000000 the message names. The
        // run fails with exit 1 and writes nothing.
        QVERIFY(lauf.err.contains("16000000"));
        QVERIFY(!QFile::exists(pfad("riesig.png")));
        // Sizes 0 and 2049 lie outside the accepted range, and letters are no number, so all three
        // are call errors.
        for (const char *groesse : {"0", "2049", "x"})
            QCOMPARE(starten({"thumbnail", pfad("drei.map"), pfad("v.png"), groesse}).ende, 64);
    }

private:
    // Runs the tool in `ordner`; a `dateiGrenze` above 0 limits the size of
    // any file it writes, with the limit's signal ignored by the caller or
    // left at its default, which the tool itself must ignore.
    Lauf starten(const QStringList &args, const QString &ordner = {}, rlim_t dateiGrenze = 0, bool signalIgnorieren = true)
    {
        QProcess prozess;
        // Without a folder the tool runs in the shared test folder, so relative names in the
        // arguments resolve there.
        prozess.setWorkingDirectory(ordner.isEmpty() ? m_ordner.wurzel() : ordner);
        if (dateiGrenze > 0) {
            // The modifier runs in the child process before the tool starts, so the signal setting
            // and the limit apply only to the tool.
            prozess.setChildProcessModifier([dateiGrenze, signalIgnorieren] {
                ::signal(SIGXFSZ, signalIgnorieren ? SIG_IGN : SIG_DFL);
                // The soft and hard limits are both set, so the tool cannot raise the limit again.
                const rlimit grenze{dateiGrenze, dateiGrenze};
                ::setrlimit(RLIMIT_FSIZE, &grenze);
            });
        }
        prozess.start(QStringLiteral(ZENDARO_MAP_TOOL), args);
        // A tool that hangs is cut off after 30 seconds and reported as exit -1 with "timeout" as
        // its error text.
        if (!prozess.waitForFinished(30000))
            return {-1, {}, QStringLiteral("timeout")};
        return {prozess.exitCode(), prozess.readAllStandardOutput(), QString::fromUtf8(prozess.readAllStandardError())};
    }

    QString pfad(const QString &name) const { return m_ordner.pfad(name); }
    void schreiben(const QString &name, const QByteArray &inhalt) const { QVERIFY(m_ordner.schreiben(name, inhalt)); }
    QByteArray lesen(const QString &name) const { return m_ordner.lesen(name); }

    // All tests share this folder, and its wurzel is the default working directory of the tool.
    TestOrdner m_ordner;
};

QTEST_GUILESS_MAIN(ZendaroMapTest)
#include "zendaromap_test.moc"
