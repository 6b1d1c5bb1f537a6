#include "feldformen.h"
#include "kantenpinsel.h"
#include "kartenstueck.h"

#include <QMimeData>
#include <QSet>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<TKarte> wiese(int seiten)
{
    auto karte = std::make_unique<TKarte>();
    StandardGroesseSetzen(*karte, std::uint8_t(seiten));
    return karte;
}

} // namespace

class FeldformenTest : public QObject
{
    Q_OBJECT

private slots:
    // Every cell of a line touches the one before, and a drag between two
    // reported positions five fields apart paints all six.
    void linesLeaveNoHoles_data()
    {
        QTest::addColumn<QPoint>("von");
        QTest::addColumn<QPoint>("bis");
        QTest::addColumn<int>("laenge");
        QTest::newRow("five across") << QPoint(2, 3) << QPoint(7, 3) << 6;
        QTest::newRow("backwards up") << QPoint(4, 9) << QPoint(4, 1) << 9;
        QTest::newRow("steep") << QPoint(0, 0) << QPoint(3, 10) << 11;
        QTest::newRow("diagonal back") << QPoint(9, 0) << QPoint(0, 9) << 10;
        QTest::newRow("one cell") << QPoint(5, 5) << QPoint(5, 5) << 1;
    }

    void linesLeaveNoHoles()
    {
        QFETCH(QPoint, von);
        QFETCH(QPoint, bis);
        QFETCH(int, laenge);
        const std::vector<QPoint> linie = FeldLinie(von, bis);
        QCOMPARE(int(linie.size()), laenge);
        QCOMPARE(linie.front(), von);
        QCOMPARE(linie.back(), bis);
        for (std::size_t i = 1; i < linie.size(); ++i) {
            const QPoint schritt = linie[i] - linie[i - 1];
            QVERIFY(std::abs(schritt.x()) <= 1 && std::abs(schritt.y()) <= 1 && schritt != QPoint());
        }

        // The line of "Linie": every step shares an edge with the last, and
        // no cell strays a field or more from the exact line.
        const std::vector<QPoint> kanten = FeldLinie4(von, bis);
        const QPoint d = bis - von;
        QCOMPARE(int(kanten.size()), std::abs(d.x()) + std::abs(d.y()) + 1);
        QCOMPARE(kanten.front(), von);
        QCOMPARE(kanten.back(), bis);
        const double laengeExakt = std::max(1.0, std::hypot(d.x(), d.y()));
        for (std::size_t i = 0; i < kanten.size(); ++i) {
            const QPoint p = kanten[i] - von;
            QVERIFY(std::abs(p.x() * d.y() - p.y() * d.x()) / laengeExakt < 1.0);
            if (i > 0)
                QCOMPARE((kanten[i] - kanten[i - 1]).manhattanLength(), 1);
        }
    }

    // The brush's footprints: a square of the size, or a disc inside it,
    // symmetric, with its middle cross whole and (from 3 on) without the
    // square's corners. The counts of the small discs are drawn by hand.
    void brushFootprints_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("rund");
        QTest::addColumn<int>("anzahl");   // -1: not drawn by hand
        const int scheiben[] = {1, 4, 5, 12, 21, -1, -1, -1, -1};
        for (int g = MinPinselGroesse; g <= MaxPinselGroesse; ++g) {
            QTest::addRow("square %d", g) << g << false << g * g;
            QTest::addRow("round %d", g) << g << true << scheiben[g - 1];
        }
    }

    void brushFootprints()
    {
        QFETCH(int, groesse);
        QFETCH(bool, rund);
        QFETCH(int, anzahl);
        const QPoint mitte(20, 30);
        const std::vector<QPoint> abdruck = PinselAbdruck(mitte, groesse, rund ? PinselForm::Rund : PinselForm::Eckig);
        const QSet<QPoint> zellen(abdruck.begin(), abdruck.end());
        QCOMPARE(zellen.size(), qsizetype(abdruck.size()));
        if (anzahl >= 0)
            QCOMPARE(int(abdruck.size()), anzahl);
        // Even sizes reach one field further right and down.
        const QRect quadrat(mitte - QPoint((groesse - 1) / 2, (groesse - 1) / 2), QSize(groesse, groesse));
        QVERIFY(zellen.contains(mitte));
        for (const QPoint zelle : abdruck) {
            QVERIFY(quadrat.contains(zelle));
            // Mirrored across both middles and the diagonal, it stays inside.
            const QPoint gespiegelt(quadrat.left() + quadrat.right() - zelle.x(), zelle.y());
            const QPoint gekippt(quadrat.left() + (zelle.y() - quadrat.top()), quadrat.top() + (zelle.x() - quadrat.left()));
            QVERIFY(zellen.contains(gespiegelt) && zellen.contains(gekippt));
        }
        for (int i = 0; i < groesse; ++i)
            QVERIFY(zellen.contains({quadrat.left() + i, mitte.y()}) && zellen.contains({mitte.x(), quadrat.top() + i}));
        if (rund && groesse >= 3)
            QVERIFY(!zellen.contains(quadrat.topLeft()) && !zellen.contains(quadrat.bottomRight()));

        // Swept along a way, each cell comes once, and none of the first
        // footprint's, which was painted before.
        const std::vector<QPoint> weg = FeldLinie(mitte, mitte + QPoint(7, 3));
        const std::vector<QPoint> spur = PinselSpur(weg, groesse, rund ? PinselForm::Rund : PinselForm::Eckig);
        const QSet<QPoint> spurZellen(spur.begin(), spur.end());
        QCOMPARE(spurZellen.size(), qsizetype(spur.size()));
        for (const QPoint p : weg)
            for (const QPoint zelle : PinselAbdruck(p, groesse, rund ? PinselForm::Rund : PinselForm::Eckig))
                QVERIFY(spurZellen.contains(zelle) != zellen.contains(zelle));
    }

    // Map pixels across the arrangement name the fields of the page shown
    // there; the white strip of a page that is not a whole number of fields
    // wide names none and keeps the pages' fields from counting as neighbours.
    void cellsAcrossThePages()
    {
        auto karte = wiese(9);
        const FeldRaster raster(*karte);
        QCOMPARE(raster.groesse(), QSize(48, 33));
        QCOMPARE(raster.ort(raster.zelleBei({645, 5})), (FeldOrt{2, 1}));
        QCOMPARE(raster.ort(raster.zelleBei({1279 + 41, 439})), (FeldOrt{9, 162}));
        QCOMPARE(raster.ort(raster.zelleBei({1290, 900})), (FeldOrt{7, 1}));
        QCOMPARE(raster.pixel(raster.zelle({8, 17})), QRect(1280, 480, 40, 40));
        QVERIFY(!raster.ort(raster.zelleBei({-1, 5})));
        QVERIFY(!raster.ort(raster.zelleBei({1921, 5})));

        karte->SeitenBreite = 650;
        const FeldRaster schmal(*karte);
        QCOMPARE(schmal.groesse(), QSize(51, 33));
        QVERIFY(!schmal.ort(schmal.zelleBei({645, 5})));
        QCOMPARE(schmal.ort(schmal.zelleBei({655, 5})), (FeldOrt{2, 1}));
        // 3 pages: the place below page 2 holds no page.
        karte->AnzahlSeiten = 3;
        QVERIFY(!FeldRaster(*karte).ort(FeldRaster(*karte).zelleBei({700, 500})));
    }

    // A fill spreads over every page its region reaches, and stops at fields
    // of another code.
    void fillAcrossThreePages()
    {
        auto karte = wiese(4);
        const FeldRaster raster(*karte);
        FeldEntwurf vorbereitung(*karte);
        PinselMalen(vorbereitung, raster, RechteckZellen(raster, QRect(16, 11, 16, 11)), 22, false);
        for (const FeldCode &feld : vorbereitung.aenderungen())
            karte->Felder[feld.seite][feld.feld] = feld.code;
        FeldEntwurf entwurf(*karte);
        const std::vector<QPoint> bereich = FuellBereich(entwurf, raster, QPoint(3, 3));
        QCOMPARE(int(bereich.size()), 3 * 176);
        PinselMalen(entwurf, raster, bereich, 51, false);
        const std::vector<FeldCode> aenderungen = entwurf.aenderungen();
        QCOMPARE(int(aenderungen.size()), 3 * 176);
        for (const FeldCode &feld : aenderungen)
            QVERIFY(feld.seite != 4 && feld.code == 51);
        QVERIFY(FuellBereich(entwurf, raster, QPoint(-1, 0)).empty());
    }

    // Rectangles and selections are cut at the map's edge and skip cells
    // where no page lies.
    void rectanglesAreCutToTheMap()
    {
        auto karte = wiese(3);
        const FeldRaster raster(*karte);
        QCOMPARE(ZellRechteck({30, 20}, {28, 25}), QRect(28, 20, 3, 6));
        QCOMPARE(int(RechteckZellen(raster, QRect(-5, -5, 8, 7)).size()), 3 * 2);
        FeldEntwurf entwurf(*karte);
        PinselMalen(entwurf, raster, RechteckZellen(raster, ZellRechteck({30, 9}, {40, 30})), 7, true);
        // Page 2's corner 2 x 2 and nothing below it, where no page is.
        QCOMPARE(int(entwurf.aenderungen().size()), 4);
        const KartenStueck stueck = StueckKopieren(entwurf, raster, QRect(30, 9, 5, 5));
        QCOMPARE(stueck.groesse, QSize(2, 5));
        QCOMPARE(stueck.codes, (std::vector<std::int16_t>{7, 7, 7, 7, -1, -1, -1, -1, -1, -1}));
        QCOMPARE(StueckKopieren(entwurf, raster, QRect(60, 0, 3, 3)).groesse, QSize());
    }

    // A piece travels through the clipboard data into another map and lands
    // where it is put; what falls off the map is dropped.
    void pieceRoundTrip()
    {
        auto quelle = wiese(4);
        const FeldRaster raster(*quelle);
        quelle->Felder[1][1] = 22;
        quelle->Felder[1][2] = 100;
        quelle->Felder[1][17] = 255;
        FeldEntwurf lesen(*quelle);
        const KartenStueck stueck = StueckKopieren(lesen, raster, QRect(0, 0, 2, 2));
        const std::unique_ptr<QMimeData> daten(StueckAlsMime(stueck));
        QCOMPARE(daten->text(), QStringLiteral("22\t100\n255\t1\n"));
        const auto zurueck = StueckAusMime(daten.get());
        QVERIFY(zurueck);
        QCOMPARE(*zurueck, stueck);

        auto ziel = wiese(1);
        const FeldRaster zielRaster(*ziel);
        FeldEntwurf entwurf(*ziel);
        StueckEinfuegen(entwurf, zielRaster, *zurueck, QPoint(15, 10), false);
        const std::vector<FeldCode> aenderungen = entwurf.aenderungen();
        QCOMPARE(aenderungen.size(), std::size_t(1));
        QCOMPARE(int(aenderungen[0].seite), 1);
        QCOMPARE(aenderungen[0].feld, 176);
        QCOMPARE(int(aenderungen[0].code), 22);
    }

    void malformedPiecesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::newRow("no header") << QByteArray("1 1\n5\n");
        QTest::newRow("short row") << QByteArray("Zendaro-Felder 1\n2 1\n5\n");
        QTest::newRow("missing row") << QByteArray("Zendaro-Felder 1\n1 2\n5\n");
        QTest::newRow("code 256") << QByteArray("Zendaro-Felder 1\n1 1\n256\n");
        QTest::newRow("text") << QByteArray("Zendaro-Felder 1\n1 1\nWasser\n");
        QTest::newRow("huge") << QByteArray("Zendaro-Felder 1\n100000 100000\n");
        QTest::newRow("overflow") << QByteArray("Zendaro-Felder 1\n4096 4096\n");
        QTest::newRow("zero") << QByteArray("Zendaro-Felder 1\n0 3\n");
    }

    void malformedPiecesAreRefused()
    {
        QFETCH(QByteArray, daten);
        QVERIFY(!StueckLesen(daten));
    }
};

QTEST_GUILESS_MAIN(FeldformenTest)
#include "feldformen_test.moc"
