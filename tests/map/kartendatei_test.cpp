/*
 * Tests the map file reader and writer: DateiSchreiben writes a map as CR LF text lines,
 * KartenText yields the same text in memory, and DateiLesen reads a file back into a TKarte. A
 * standard map is built once from a fixed seed, and each test function works on its own copy,
 * writing files into a temporary folder through the pfad, schreiben and lesen helpers. The layout
 * checked is two fixed header lines, the name, six size values, then one grid value per line.
 * Where a read is rejected, by a false result or an exception, most tests also check with gleich
 * that the map is unchanged.
 */
#include "ioerror.h"
#include "feldbilder.h"
#include "kartendatei.h"
#include "random.h"
#include "testblaetter.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The two header lines a file must begin with, byte for byte: a trailing blank, another letter
// case or a different second line makes the file no map.
const QByteArray kKopf = "Kronvale 1.0 Karte\r\n(c) 1996, Plexadyne/Corvanthe\r\n";

// Header, name and the six size values of a one-page map of two fields.
QByteArray kleinerKopf(const QByteArray &werte = "7\r\n640\r\n440\r\n2\r\n1\r\n40\r\n")
{
    // The default values, in file order: time limit 7, page width 640, page height 440, 2 fields,
    // 1 page, field size 40, the order in which the tolerant-number test reads them back. Any grid
    // lines are appended by the caller.
    return kKopf + "Klein\r\n" + werte;
}

} // namespace

class KartenDateiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestBlaetterSchreiben(m_ordner.wurzel());
        QDir::setCurrent(m_ordner.wurzel());
        // The seed is set to 0 before the standard map is built, since the first test compares its
        // grid values literally.
        Zufall::RandSeed() = 0;
        m_start = std::make_unique<TKarte>();
        StandardKarteAnlegen(*m_start);
    }

    // A fresh copy of the standard map per test function, so changes made by one test never reach
    // another.
    void init() { m_karte = std::make_unique<TKarte>(*m_start); }

    void startKarteWirdZeilengenauGeschrieben()
    {
        m_karte->KartenName = QStringLiteral("Unbenannt");
        m_karte->ZeitLimit = 50;
        DateiSchreiben(*m_karte, pfad("start.map"), m_karte->KartenName);
        const QByteArray inhalt = lesen("start.map");
        QVERIFY(inhalt.endsWith("\r\n"));
        QVERIFY(!inhalt.contains("\r\n\r\n"));
        // Splitting at LF leaves an empty last piece after the final line end; the 713 lines that
        // remain are 9 header lines plus 176 fields times 4 pages.
        QList<QByteArray> zeilen = inhalt.split('\n');
        QVERIFY(zeilen.takeLast().isEmpty());
        QCOMPARE(zeilen.size(), 713);
        for (const QByteArray &zeile : zeilen)
            QVERIFY(zeile.endsWith('\r') && zeile.count('\r') == 1);
        // The first 9 lines are headers, name and sizes; the 8 values after them are the start of
        // the standard map's grid.
        const QList<QByteArray> anfang = {"Kronvale 1.0 Karte", "(c) 1996, Plexadyne/Corvanthe", "Unbenannt",
                                          "50", "640", "440", "176", "4", "40",
                                          "0", "0", "3", "0", "1", "2", "1", "0"};
        for (int i = 0; i < anfang.size(); ++i)
            QCOMPARE(zeilen[i].chopped(1), anfang[i]);
        // The grid runs field by field with the pages inside, so the last line holds field 176 of
        // page 4.
        QCOMPARE(zeilen[712].chopped(1), QByteArray::number(m_karte->Felder[4][176]));
    }

    void schreibenUndLesenErgebenDieselbeKarte()
    {
        // The name mixes an umlaut, the euro sign and other characters beyond ASCII that must
        // survive the trip through the file's code page; a negative time limit and the grid value
        // 255 must round trip too.
        m_karte->KartenName = QString::fromUtf8("Grünland € ‚ƒ„…");
        m_karte->ZeitLimit = -5;
        m_karte->Felder[3][100] = 255;
        DateiSchreiben(*m_karte, pfad("rund.map"), m_karte->KartenName);
        auto gelesen = std::make_unique<TKarte>();
        QVERIFY(DateiLesen(*gelesen, pfad("rund.map")));
        QCOMPARE(gelesen->KartenName, m_karte->KartenName);
        QCOMPARE(gelesen->ZeitLimit, -5);
        QCOMPARE(gelesen->AnzahlFelder, 176);
        QCOMPARE(gelesen->AnzahlSeiten, 4);
        QCOMPARE(gelesen->FeldGroesse, 40);
        QCOMPARE(gelesen->SeitenBreite, 640);
        QCOMPARE(gelesen->SeitenHoehe, 440);
        QVERIFY(gelesen->Felder == m_karte->Felder);
        QCOMPARE(gelesen->Kopfzeile1, QStringLiteral("Kronvale 1.0 Karte"));
    }

    void namensbytesBleibenErhalten()
    {
        QByteArray name;
        // Every byte from 0x20 to 0xFF as a name: read and written again, the name line must come
        // out byte for byte the same.
        for (int b = 0x20; b <= 0xFF; ++b)
            name.append(char(b));
        schreiben("bytes.map", kKopf + name + "\r\n7\r\n640\r\n440\r\n1\r\n1\r\n40\r\n5\r\n");
        QVERIFY(DateiLesen(*m_karte, pfad("bytes.map")));
        DateiSchreiben(*m_karte, pfad("bytes2.map"), m_karte->KartenName);
        QCOMPARE(lesen("bytes2.map").split('\n').at(2), name + '\r');
    }

    // Whatever the name, the file holds no control byte but its line ends:
    // line breaks and other controls become blanks, characters the code page
    // lacks (and the substitute byte they once became) "?".
    void namenWerdenOhneSteuerbytesGeschrieben_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("zeile");
        // A CR LF pair becomes two blanks, so "c\r\nd" gives "c  d".
        QTest::newRow("line breaks") << QStringLiteral("a\rb\nc\r\nd") << QByteArray("a b c  d");
        // Each character the code page lacks becomes a single "?", the emoji included although it
        // takes two UTF-16 units.
        QTest::newRow("outside the code page") << QString::fromUtf8("Łódź Ωmega 😀") << QByteArray("?\xf3" "d? ?mega ?");
        QString steuer;
        for (char16_t c = 0; c < 32; ++c)
            steuer += QChar(c);
        // Of the 32 control characters, the one at position 26 becomes "?"; the other 31 become
        // blanks.
        QTest::newRow("controls") << steuer << QByteArray(26, ' ') + '?' + QByteArray(5, ' ');
        QTest::newRow("at the bound") << QString(MaxNamenLaenge, u'x') << QByteArray(MaxNamenLaenge, 'x');
        // A name longer than MaxNamenLaenge is cut to that length when written, while a file
        // holding a name one byte longer is rejected when read.
        QTest::newRow("past the bound, cut") << QString(300, u'y') << QByteArray(MaxNamenLaenge, 'y');
    }

    void namenWerdenOhneSteuerbytesGeschrieben()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, zeile);
        DateiSchreiben(*m_karte, pfad("name.map"), name);
        const QByteArray inhalt = lesen("name.map");
        // Every byte of the written file is checked, not just the name line, and the file must
        // still read back as a map of 176 fields.
        for (const char b : inhalt)
            QVERIFY2(static_cast<unsigned char>(b) >= 32 || b == '\r' || b == '\n', qPrintable(QString::number(b)));
        QCOMPARE(inhalt.split('\n').at(2), zeile + '\r');
        QVERIFY(DateiLesen(*m_karte, pfad("name.map")));
        QCOMPARE(m_karte->AnzahlFelder, 176);
    }

    void falscheKopfzeilenAendernNichts_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("trailing blank") << QByteArray("Kronvale 1.0 Karte \r\n(c) 1996, Plexadyne/Corvanthe\r\nX\r\n");
        QTest::newRow("letter case") << QByteArray("Kronvale 1.0 karte\r\n(c) 1996, Plexadyne/Corvanthe\r\nX\r\n");
        QTest::newRow("second line") << QByteArray("Kronvale 1.0 Karte\r\n(c) 1997, Plexadyne/Corvanthe\r\nX\r\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("name past the bound")
            << kKopf + QByteArray(MaxNamenLaenge + 1, 'N') + "\r\n7\r\n640\r\n440\r\n2\r\n1\r\n40\r\n1\r\n1\r\n";
    }

    void falscheKopfzeilenAendernNichts()
    {
        QFETCH(QByteArray, inhalt);
        schreiben("kopf.map", inhalt);
        m_karte->Kopfzeile1 = QStringLiteral("vorher");
        // A full copy taken before the read, and a first header line set to a marker, show that a
        // failed header check assigns nothing, not even that line.
        const TKarte vorher = *m_karte;
        QVERIFY(!DateiLesen(*m_karte, pfad("kopf.map")));
        QVERIFY(gleich(*m_karte, vorher));
        QCOMPARE(m_karte->Kopfzeile1, QStringLiteral("vorher"));
    }

    // Text editors and version control on Linux leave LF alone, or a mix.
    void zeilenendenOhneCrLesenWieCrLf_data()
    {
        QTest::addColumn<QByteArray>("ende");      // line end of the odd lines
        QTest::addColumn<QByteArray>("andere");    // line end of the even lines
        QTest::newRow("LF only") << QByteArray("\n") << QByteArray("\n");
        QTest::newRow("mixed LF and CR LF") << QByteArray("\n") << QByteArray("\r\n");
        QTest::newRow("mixed CR and LF") << QByteArray("\r") << QByteArray("\n");
    }

    void zeilenendenOhneCrLesenWieCrLf()
    {
        QFETCH(QByteArray, ende);
        QFETCH(QByteArray, andere);
        m_karte->KartenName = QStringLiteral("Grünland am Meer");
        m_karte->ZeitLimit = 12;
        m_karte->Felder[3][176] = 200;
        // KartenText yields the same CR LF text the writer puts in a file; each line then loses
        // its CR and gets the odd or even line end of the row. The loop stops before the empty
        // piece after the last LF.
        const QByteArray crLf = KartenText(*m_karte, m_karte->KartenName);
        const QList<QByteArray> zeilen = crLf.split('\n');
        QByteArray umgestellt;
        for (int i = 0; i + 1 < zeilen.size(); ++i)
            umgestellt += zeilen[i].chopped(1) + (i % 2 ? andere : ende);
        schreiben("zwilling.map", crLf);
        schreiben("zeilen.map", umgestellt);
        // Both reads start from the standard map, so anything the reader leaves alone is the same
        // in both and gleich compares only what was read.
        TKarte zwilling = *m_start;
        TKarte gelesen = *m_start;
        QVERIFY(DateiLesen(zwilling, pfad("zwilling.map")));
        QVERIFY(DateiLesen(gelesen, pfad("zeilen.map")));
        QCOMPARE(gelesen.KartenName, m_karte->KartenName);
        QVERIFY(gleich(gelesen, zwilling));
    }

    void zahlenWerdenTolerantGelesen()
    {
        // Leading and trailing whitespace, blank lines, text after the number, a $ or 0x hex
        // prefix and a plus sign are all accepted; $1B8 is 1×256 + 11×16 + 8 = 440.
        schreiben("tolerant.map", kleinerKopf("  7  \r\n\r\n\r\n640 Pixel\r\n$1B8\r\n0x2\r\n+1\r\n40\r\n42 abc\r\n\t-1\r\n"));
        QVERIFY(DateiLesen(*m_karte, pfad("tolerant.map")));
        QCOMPARE(m_karte->ZeitLimit, 7);
        QCOMPARE(m_karte->SeitenBreite, 640);
        QCOMPARE(m_karte->SeitenHoehe, 440);
        QCOMPARE(m_karte->AnzahlFelder, 2);
        QCOMPARE(int(m_karte->Felder[1][1]), 42);
        // The grid value -1 is stored as 255.
        QCOMPARE(int(m_karte->Felder[1][2]), 255);
    }

    void werteWerdenAufIhreBitsGekuerzt()
    {
        // Values are cut to the bits their member holds: 260 pages becomes 260 − 256 = 4, a field
        // size of 65576 becomes 65576 − 65536 = 40, a grid value of 300 becomes 44 and -1 becomes
        // 255. The grid covers two fields of four pages each.
        schreiben("bits.map", kleinerKopf("0\r\n640\r\n440\r\n2\r\n260\r\n65576\r\n") + QByteArray("300\r\n-1\r\n").repeated(4));
        QVERIFY(DateiLesen(*m_karte, pfad("bits.map")));
        QCOMPARE(m_karte->AnzahlSeiten, 4);
        QCOMPARE(m_karte->FeldGroesse, 40);
        QCOMPARE(int(m_karte->Felder[1][1]), 44);
        QCOMPARE(int(m_karte->Felder[2][1]), 255);
    }

    // A value that is no number makes the file no map; the message says
    // which file and which line, and the map stays as it was.
    void keineZahlNenntDateiUndZeile_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << kleinerKopf("7\r\nbreit\r\n440\r\n2\r\n1\r\n40\r\n1\r\n1\r\n") << 5 << "breit";
        // A value beyond 32 bits counts as no number rather than being wrapped.
        QTest::newRow("beyond 32 bits") << kleinerKopf("3000000000\r\n640\r\n440\r\n2\r\n1\r\n40\r\n1\r\n1\r\n") << 4
                                        << "3000000000";
        QTest::newRow("in the grid, LF only") << QByteArray(kleinerKopf().replace("\r\n", "\n") + "1\nx\n") << 11 << "x";
    }

    void keineZahlNenntDateiUndZeile()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, zeile);
        QFETCH(QString, text);
        schreiben("zahl.map", inhalt);
        const TKarte vorher = *m_karte;
        try {
            DateiLesen(*m_karte, pfad("zahl.map"));
            QFAIL("no number must end the reading");
        } catch (const ZahlFehler &e) {
            QCOMPARE(e.zeile(), zeile);
            // The message names the file without its folder, the line, and the offending text in
            // German quotation marks.
            QCOMPARE(e.message(), QStringLiteral("Die Datei zahl.map enthält keine gültige Spielkarte: in Zeile %1 "
                                                 "steht keine gültige Zahl (\u201E%2\u201C)")
                                      .arg(zeile)
                                      .arg(text));
        }
        QVERIFY(gleich(*m_karte, vorher));
    }

    void fehlendeDateiIstFehlerZwei()
    {
        const TKarte vorher = *m_karte;
        try {
            DateiLesen(*m_karte, pfad("gibtsnicht.map"));
            QFAIL("a missing file must raise an error");
        } catch (const InOutError &e) {
            // A missing file raises InOutError with code 2 and this message, leaving the map
            // unchanged; reading a folder gives code 5.
            QCOMPARE(e.code(), 2);
            QCOMPARE(e.message(), QStringLiteral("Datei nicht gefunden"));
        }
        QVERIFY(gleich(*m_karte, vorher));
        try {
            DateiLesen(*m_karte, m_ordner.wurzel());
            QFAIL("a folder is no map file");
        } catch (const InOutError &e) {
            QCOMPARE(e.code(), 5);
        }
    }

    void durchgaenge_data()
    {
        QTest::addColumn<QByteArray>("raster");
        QTest::addColumn<int>("feld1");
        QTest::addColumn<int>("feld2");
        QTest::newRow("one pass") << QByteArray("5\r\n6\r\n") << 5 << 6;
        // A complete second pass over the grid replaces the first.
        QTest::newRow("two passes keep the second") << QByteArray("5\r\n6\r\n8\r\n9\r\n") << 8 << 9;
        // A first pass that ends early leaves the missing field at 0.
        QTest::newRow("first pass cut short reads 0") << QByteArray("5\r\n") << 5 << 0;
        QTest::newRow("trailing blank lines") << QByteArray("5\r\n6\r\n\r\n\r\n") << 5 << 6;
        QTest::newRow("trailing blank") << QByteArray("5\r\n6\r\n ") << 5 << 6;
        // An incomplete second pass, stray text or the end-of-file mark byte ends the reading and
        // keeps the first pass.
        QTest::newRow("truncated second pass") << QByteArray("5\r\n6\r\n8\r\n") << 5 << 6;
        QTest::newRow("stray text after a pass") << QByteArray("5\r\n6\r\nEnde\r\n") << 5 << 6;
        QTest::newRow("end-of-file mark") << QByteArray("5\r\n6\r\n\x1a" "8\r\n") << 5 << 6;
        // A last value without any line end still counts.
        QTest::newRow("no line end at all") << QByteArray("5\r\n6") << 5 << 6;
    }

    void durchgaenge()
    {
        QFETCH(QByteArray, raster);
        QFETCH(int, feld1);
        QFETCH(int, feld2);
        schreiben("durchgang.map", kleinerKopf() + raster);
        QVERIFY(DateiLesen(*m_karte, pfad("durchgang.map")));
        QCOMPARE(int(m_karte->Felder[1][1]), feld1);
        QCOMPARE(int(m_karte->Felder[1][2]), feld2);
    }

    void ungueltigeGroessenSindKeineKarte_data()
    {
        QTest::addColumn<QByteArray>("werte");
        // A file that stops after its size values, or has only blank lines after them, holds no
        // grid and is no map.
        QTest::newRow("ends after line 9") << QByteArray("7\r\n640\r\n440\r\n2\r\n1\r\n40\r\n");
        QTest::newRow("only blank lines after line 9") << QByteArray("7\r\n640\r\n440\r\n2\r\n1\r\n40\r\n\r\n \t\r\n");
        // Field counts outside 1 to 560 are rejected, as are more than 33 pages, 256 pages cut to
        // 0, a field size of 65536 cut to 0, a page narrower than the field size, a page height of
        // 0 and a width of 16385.
        QTest::newRow("no fields") << QByteArray("7\r\n640\r\n440\r\n0\r\n1\r\n40\r\n1\r\n");
        QTest::newRow("negative fields") << QByteArray("7\r\n640\r\n440\r\n-3\r\n1\r\n40\r\n1\r\n");
        QTest::newRow("561 fields") << QByteArray("7\r\n640\r\n440\r\n561\r\n1\r\n40\r\n1\r\n");
        QTest::newRow("256 pages cut to 0") << QByteArray("7\r\n640\r\n440\r\n2\r\n256\r\n40\r\n1\r\n");
        QTest::newRow("34 pages") << QByteArray("7\r\n640\r\n440\r\n2\r\n34\r\n40\r\n1\r\n");
        QTest::newRow("field size 0") << QByteArray("7\r\n640\r\n440\r\n2\r\n1\r\n65536\r\n1\r\n");
        QTest::newRow("page narrower than a field") << QByteArray("7\r\n39\r\n440\r\n2\r\n1\r\n40\r\n1\r\n");
        QTest::newRow("page lower than a field") << QByteArray("7\r\n640\r\n0\r\n2\r\n1\r\n40\r\n1\r\n");
        QTest::newRow("giant page") << QByteArray("7\r\n16385\r\n440\r\n2\r\n1\r\n40\r\n1\r\n");
    }

    void ungueltigeGroessenSindKeineKarte()
    {
        QFETCH(QByteArray, werte);
        schreiben("groesse.map", kleinerKopf(werte));
        const TKarte vorher = *m_karte;
        QVERIFY(!DateiLesen(*m_karte, pfad("groesse.map")));
        QVERIFY(gleich(*m_karte, vorher));
    }

    void groessteKarteWirdGelesen()
    {
        // The largest sizes accepted: a 16384 by 16384 page, 560 fields and 33 pages, so 18480
        // grid values, each its running count modulo 256.
        QByteArray inhalt = kleinerKopf("0\r\n16384\r\n16384\r\n560\r\n33\r\n40\r\n");
        for (int i = 0; i < 560 * 33; ++i)
            inhalt += QByteArray::number(i % 256) + "\r\n";
        schreiben("gross.map", inhalt);
        QVERIFY(DateiLesen(*m_karte, pfad("gross.map")));
        // The last value, number 18479, is 18479 mod 256 = 47; the second, number 1, belongs to
        // field 1 of page 2 because pages run inside fields.
        QCOMPARE(int(m_karte->Felder[33][560]), (560 * 33 - 1) % 256);
        QCOMPARE(int(m_karte->Felder[2][1]), 1);
    }

    void schreibenErsetztDieDateiGanz()
    {
        // 100000 bytes of '#' far exceed the map's text, so any tail left from the old file would
        // show; an empty name must also be written and read back.
        schreiben("ersetzt.map", QByteArray(100000, '#'));
        DateiSchreiben(*m_karte, pfad("ersetzt.map"), QString());
        QVERIFY(!lesen("ersetzt.map").contains('#'));
        QVERIFY(DateiLesen(*m_karte, pfad("ersetzt.map")));
    }

    void schreibenInFehlendenOrdnerIstFehler()
    {
        try {
            DateiSchreiben(*m_karte, pfad("fehlt/karte.map"), QString());
            QFAIL("a missing folder must raise an error");
        } catch (const InOutError &e) {
            // Writing into a folder that does not exist raises code 3 with this message and
            // creates no folder.
            QCOMPARE(e.code(), 3);
            QCOMPARE(e.message(), QStringLiteral("Ungültiger Dateiname"));
        }
        QVERIFY(!QFile::exists(pfad("fehlt")));
    }

    void schreibenUeberOrdnerLaesstIhnStehen()
    {
        QDir(m_ordner.wurzel()).mkdir("ordner.map");
        // Writing over a folder of the map's name throws AppError, leaves the folder in place and
        // leaves no file whose name starts with ordner.map beside it.
        QVERIFY_THROWS_EXCEPTION(AppError, DateiSchreiben(*m_karte, pfad("ordner.map"), QString()));
        QVERIFY(QFileInfo(pfad("ordner.map")).isDir());
        const QStringList reste = QDir(m_ordner.wurzel()).entryList({"ordner.map*"}, QDir::Files);
        QVERIFY2(reste.isEmpty(), qPrintable(reste.join(',')));
    }

private:
    QString pfad(const QString &name) const { return m_ordner.pfad(name); }
    void schreiben(const QString &name, const QByteArray &inhalt) const { QVERIFY(m_ordner.schreiben(name, inhalt)); }
    QByteArray lesen(const QString &name) const { return m_ordner.lesen(name); }

    // Compares both header lines, name, time limit, the five size values and the whole grid.
    static bool gleich(const TKarte &a, const TKarte &b)
    {
        return a.Kopfzeile1 == b.Kopfzeile1 && a.Kopfzeile2 == b.Kopfzeile2 && a.KartenName == b.KartenName
            && a.ZeitLimit == b.ZeitLimit && a.AnzahlFelder == b.AnzahlFelder && a.AnzahlSeiten == b.AnzahlSeiten
            && a.FeldGroesse == b.FeldGroesse && a.SeitenBreite == b.SeitenBreite && a.SeitenHoehe == b.SeitenHoehe
            && a.Felder == b.Felder;
    }

    TestOrdner m_ordner;
    // The standard map built once in initTestCase; m_karte is the copy each test function changes.
    std::unique_ptr<TKarte> m_start;
    std::unique_ptr<TKarte> m_karte;
};

QTEST_GUILESS_MAIN(KartenDateiTest)
#include "kartendatei_test.moc"
