#include "feldecken.h"
#include "feldformen.h"
#include "kantenfehler.h"
#include "kantenpinsel.h"
#include "kartenstueck.h"

#include <QTest>

#include <memory>

namespace {

std::unique_ptr<TKarte> wiese(int seiten)
{
    auto karte = std::make_unique<TKarte>();
    StandardGroesseSetzen(*karte, std::uint8_t(seiten));
    return karte;
}

void anwenden(TKarte &karte, const FeldEntwurf &entwurf)
{
    for (const FeldCode &feld : entwurf.aenderungen())
        karte.Felder[feld.seite][feld.feld] = feld.code;
}

// The top-left part of a lake of 3 x 2 fields painted on meadow: shore on
// two sides and a corner, water reaching the piece's right and bottom rim;
// its top-right field is a gap.
KartenStueck seeStueck()
{
    auto karte = wiese(1);
    const FeldRaster raster(*karte);
    FeldEntwurf entwurf(*karte);
    PinselMalen(entwurf, raster, RechteckZellen(raster, QRect(4, 3, 3, 2)), 22, true);
    KartenStueck stueck = StueckKopieren(entwurf, raster, QRect(3, 2, 4, 3));
    stueck.codes[3] = -1;
    return stueck;
}

KartenStueck abgebildet(KartenStueck stueck, const QString &folge)
{
    for (const QChar taste : folge)
        stueck = StueckAbgebildet(stueck, taste == u'X'   ? Abbildung::Waagerecht
                                          : taste == u'Y' ? Abbildung::Senkrecht
                                                          : Abbildung::Drehung);
    return stueck;
}

// Neighbouring fields of the piece show the same terrain on the corners
// they share.
bool fugenlos(const KartenStueck &stueck)
{
    const auto ecken = [&](int x, int y) { return FeldEcken(std::uint8_t(stueck.code({x, y}))).ecke; };
    for (int y = 0; y < stueck.groesse.height(); ++y)
        for (int x = 0; x < stueck.groesse.width(); ++x) {
            if (stueck.code({x, y}) < 0)
                continue;
            if (x + 1 < stueck.groesse.width() && stueck.code({x + 1, y}) >= 0
                && (ecken(x, y)[1] != ecken(x + 1, y)[0] || ecken(x, y)[3] != ecken(x + 1, y)[2]))
                return false;
            if (y + 1 < stueck.groesse.height() && stueck.code({x, y + 1}) >= 0
                && (ecken(x, y)[2] != ecken(x, y + 1)[0] || ecken(x, y)[3] != ecken(x, y + 1)[1]))
                return false;
        }
    return true;
}

} // namespace

class KartenstueckTest : public QObject
{
    Q_OBJECT

private slots:
    // X, Y and Z as pressed in turn on the lake piece: its shores still join
    // after every turn, and sequences that must give the same piece do.
    void flipsAndTurnsOfAPiece_data()
    {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("gleichWie");   // "-": must differ from the piece
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("X") << "X" << "-" << QSize(4, 3);
        QTest::newRow("Y") << "Y" << "-" << QSize(4, 3);
        QTest::newRow("Z turns width and height") << "Z" << "-" << QSize(3, 4);
        QTest::newRow("ZZZ") << "ZZZ" << "-" << QSize(3, 4);
        QTest::newRow("X twice is the piece") << "XX" << "" << QSize(4, 3);
        QTest::newRow("Y twice is the piece") << "YY" << "" << QSize(4, 3);
        QTest::newRow("four turns are the piece") << "ZZZZ" << "" << QSize(4, 3);
        QTest::newRow("a half turn is both flips") << "ZZ" << "XY" << QSize(4, 3);
        QTest::newRow("turn then flip is flip then turn") << "ZX" << "YZ" << QSize(3, 4);
        QTest::newRow("three turns are one back") << "ZZZX" << "XZ" << QSize(3, 4);
    }
    void flipsAndTurnsOfAPiece()
    {
        QFETCH(QString, folge);
        QFETCH(QString, gleichWie);
        QFETCH(QSize, groesse);
        const KartenStueck stueck = seeStueck();
        QVERIFY(fugenlos(stueck));
        const KartenStueck ergebnis = abgebildet(stueck, folge);
        QCOMPARE(ergebnis.groesse, groesse);
        QCOMPARE(ergebnis.codes.size(), stueck.codes.size());
        QCOMPARE(std::count(ergebnis.codes.begin(), ergebnis.codes.end(), std::int16_t(-1)), 1);
        QVERIFY(fugenlos(ergebnis));
        if (gleichWie == u"-")
            QVERIFY(ergebnis != stueck);
        else
            QCOMPARE(ergebnis, abgebildet(stueck, gleichWie));
    }

    // A shore at the top flipped top to bottom is a shore at the bottom,
    // turned clockwise one on the right; flipped left to right it stays.
    void aShoreStaysAShore()
    {
        const KartenStueck ufer{QSize(2, 1), {25, 25}};
        QCOMPARE(abgebildet(ufer, QStringLiteral("Y")), (KartenStueck{QSize(2, 1), {27, 27}}));
        QCOMPARE(abgebildet(ufer, QStringLiteral("X")), ufer);
        QCOMPARE(abgebildet(ufer, QStringLiteral("Z")), (KartenStueck{QSize(1, 2), {31, 31}}));
        // Trees and flowers stand on meadow all round: they keep their code.
        const KartenStueck baeume{QSize(2, 1), {7, 100}};
        QCOMPARE(abgebildet(baeume, QStringLiteral("XYZ")), (KartenStueck{QSize(1, 2), {100, 7}}));
    }

    // Laid on meadow the lake piece's water meets meadow at its rim; laid on
    // open water its shore meets water. Without the edge brush it lies as it
    // is and the borders break; with it, in any turn, the piece stays as it
    // is and only the fields round it change, to join it.
    void layingFitsTheShoreToItsSurroundings_data()
    {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<int>("umgebung");
        for (const int umgebung : {1, 22})
            for (const char *folge : {"", "X", "Y", "Z"})
                QTest::addRow("%s on %d", folge, umgebung) << QString::fromLatin1(folge) << umgebung;
    }
    void layingFitsTheShoreToItsSurroundings()
    {
        QFETCH(QString, folge);
        QFETCH(int, umgebung);
        const KartenStueck stueck = abgebildet(seeStueck(), folge);
        const QPoint ziel(6, 4);
        const QRect bereich(ziel, stueck.groesse);
        for (const bool kanten : {false, true}) {
            auto karte = wiese(1);
            std::fill(karte->Felder[1].begin() + 1, karte->Felder[1].begin() + 177, std::uint8_t(umgebung));
            const FeldRaster raster(*karte);
            FeldEntwurf entwurf(*karte);
            StueckEinfuegen(entwurf, raster, stueck, ziel, kanten);
            anwenden(*karte, entwurf);
            const KartenStueck gelegt = StueckKopieren(FeldEntwurf(*karte), raster, bereich);
            for (std::size_t i = 0; i < stueck.codes.size(); ++i)
                if (stueck.codes[i] >= 0)
                    QCOMPARE(gelegt.codes[i], stueck.codes[i]);
            for (const FeldCode &feld : entwurf.aenderungen()) {
                const QPoint zelle = raster.zelle({feld.seite, feld.feld});
                QVERIFY(bereich.adjusted(-1, -1, 1, 1).contains(zelle));
                QVERIFY(kanten || bereich.contains(zelle));
            }
            QCOMPARE(KantenFehler(*karte).empty(), kanten);
        }
    }
};

QTEST_GUILESS_MAIN(KartenstueckTest)
#include "kartenstueck_test.moc"
