/*
 * Checks the mirroring geometry on three levels: tile codes, mode names, and the places of images
 * on a map of several pages. AbgebildeterCode must map each tile code to the code whose corners
 * match the flipped or turned tile, and the mirror modes' names must convert both ways.
 * SpiegelbilderVon must list the images of a cell across pages laid out in a grid, and
 * Spiegelpunkt must send each cell corner to the matching corner of the image. Cells in a gap,
 * outside the map or whose image lies on a missing page get no image or lose that one.
 */
#include "feldkatalog.h"
#include "spiegelung.h"

#include <QTest>

#include <memory>

class SpiegelungTest : public QObject
{
    Q_OBJECT

private slots:
    // For every code and turn the new tile shows exactly the turned corners;
    // one-terrain tiles keep their code; flipping twice or turning four times
    // gives the code back, so variants sharing an image stay apart.
    void remapShowsTheTurnedCorners()
    {
        for (const Abbildung abbildung : {Abbildung::Waagerecht, Abbildung::Senkrecht, Abbildung::Drehung}) {
            // All 256 code values are tried under each of the three maps.
            for (int c = 0; c < 256; ++c) {
                const auto code = std::uint8_t(c);
                const std::uint8_t neu = AbgebildeterCode(code, abbildung);
                const QString wo = QStringLiteral("code %1, turn %2").arg(c).arg(int(abbildung));
                QVERIFY2(FeldEcken(neu) == AbgebildeteEcken(FeldEcken(code), abbildung), qPrintable(wo));
                // A tile whose corners all show one terrain looks the same after any flip or turn,
                // so its code must stay as it is.
                if (FeldEcken(code).einheitlich())
                    QVERIFY2(neu == code, qPrintable(wo));
                // Applying a flip twice or the turn four times must give back the starting code.
                const int mal = abbildung == Abbildung::Drehung ? 4 : 2;
                std::uint8_t zurueck = code;
                for (int i = 0; i < mal; ++i)
                    zurueck = AbgebildeterCode(zurueck, abbildung);
                QVERIFY2(zurueck == code, qPrintable(wo));
            }
        }
        // A coast at the top, turned clockwise, is a coast on the right.
        QCOMPARE(AbgebildeterCode(25, Abbildung::Drehung), std::uint8_t(31));
        QCOMPARE(AbgebildeterCode(26, Abbildung::Waagerecht), std::uint8_t(26));
    }

    void namesRoundTrip()
    {
        // Every mode must survive the trip to its name and back.
        for (const Spiegelung s : Spiegelungen())
            QCOMPARE(SpiegelungZuName(SpiegelungName(s)), std::optional<Spiegelung>(s));
        // An unknown name gives an empty optional rather than some default mode.
        QCOMPARE(SpiegelungZuName(u"diagonal"), std::optional<Spiegelung>());
    }

    // Images of a cell: "x,y:flips" with h for left-right, v for top-bottom;
    // the cell itself comes first.
    void imagesAcrossTheArrangedMap_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<int>("seiten");
        QTest::addColumn<int>("seitenBreite");
        QTest::addColumn<QPoint>("zelle");
        QTest::addColumn<QString>("bilder");
        // One page is 16 by 11 cells, so left-right maps x to 15 - x and top-bottom maps y to 10 -
        // y. For example, (2,1) goes to (2,9), while row 5 maps onto itself and is left out.
        QTest::newRow("1 page, aus") << "aus" << 1 << 640 << QPoint(0, 0) << "0,0:";
        QTest::newRow("1 page, links-rechts") << "links-rechts" << 1 << 640 << QPoint(0, 0) << "0,0: 15,0:h";
        QTest::newRow("1 page, oben-unten") << "oben-unten" << 1 << 640 << QPoint(2, 1) << "2,1: 2,9:v";
        QTest::newRow("1 page, vierfach") << "vierfach" << 1 << 640 << QPoint(0, 0)
                                          << "0,0: 15,0:h 0,10:v 15,10:hv";
        // The point mirror flips both axes: (3,2) goes to (15 - 3, 10 - 2) = (12,8).
        QTest::newRow("1 page, punkt") << "punkt" << 1 << 640 << QPoint(3, 2) << "3,2: 12,8:hv";
        QTest::newRow("1 page, middle row is its own image") << "oben-unten" << 1 << 640 << QPoint(3, 5) << "3,5:";
        // On the middle row only the left-right image remains.
        QTest::newRow("1 page, vierfach on the middle row") << "vierfach" << 1 << 640 << QPoint(3, 5)
                                                            << "3,5: 12,5:h";
        QTest::newRow("2 pages, links-rechts") << "links-rechts" << 2 << 640 << QPoint(0, 0) << "0,0: 31,0:h";
        // Two pages side by side give 32 by 11 cells, so (20,4) goes to x = 31 - 20 = 11 and y =
        // 10 - 4 = 6.
        QTest::newRow("2 pages, vierfach") << "vierfach" << 2 << 640 << QPoint(20, 4)
                                           << "20,4: 11,4:h 20,6:v 11,6:hv";
        // Four pages in a 2 by 2 grid give 32 by 22 cells, so (1,2) goes to (30,19).
        QTest::newRow("4 pages, punkt") << "punkt" << 4 << 640 << QPoint(1, 2) << "1,2: 30,19:hv";
        QTest::newRow("4 pages, oben-unten") << "oben-unten" << 4 << 640 << QPoint(17, 12) << "17,12: 17,9:v";
        // Nine pages give 48 by 33 cells. Since 32 - 16 = 16, row 16 is its own vertical image,
        // and only the left-right one at 47 - 23 = 24 remains.
        QTest::newRow("9 pages, the middle field is its own image") << "vierfach" << 9 << 640 << QPoint(23, 16)
                                                                      << "23,16: 24,16:h";
        QTest::newRow("9 pages, links-rechts") << "links-rechts" << 9 << 640 << QPoint(16, 30) << "16,30: 31,30:h";
        // Sixteen pages give 64 by 44 cells, so (5,7) goes to x = 58 and y = 36.
        QTest::newRow("16 pages, vierfach") << "vierfach" << 16 << 640 << QPoint(5, 7)
                                            << "5,7: 58,7:h 5,36:v 58,36:hv";
        QTest::newRow("16 pages, punkt") << "punkt" << 16 << 640 << QPoint(63, 43) << "63,43: 0,0:hv";
        // Three pages fill three cells of a 2 by 2 grid. The image (31,21) would lie on the empty
        // fourth cell and is dropped.
        QTest::newRow("3 pages, image on the missing page dropped") << "vierfach" << 3 << 640 << QPoint(0, 0)
                                                                     << "0,0: 31,0:h 0,21:v";
        // Its right corners are also page 2's, whose image would lie on page 4.
        QTest::newRow("3 pages, corners shared with a page without images") << "oben-unten" << 3 << 640
                                                                              << QPoint(15, 3) << "15,3: 15,18:v";
        // Pages 660 pixels wide put a gap column at x = 16, so page 2 runs from 17 to 32 and (0,0)
        // maps to 32.
        QTest::newRow("gap column stays on its page's side") << "links-rechts" << 2 << 660 << QPoint(0, 0)
                                                               << "0,0: 32,0:h";
        QTest::newRow("a gap has no images") << "vierfach" << 2 << 660 << QPoint(16, 0) << "";
        // A single page's columns run from 0 to 15, so x = 16 lies outside the map.
        QTest::newRow("outside the map has no images") << "vierfach" << 1 << 640 << QPoint(16, 0) << "";
    }

    void imagesAcrossTheArrangedMap()
    {
        QFETCH(QString, modus);
        QFETCH(int, seiten);
        QFETCH(int, seitenBreite);
        QFETCH(QPoint, zelle);
        QFETCH(QString, bilder);
        auto karte = std::make_unique<TKarte>();
        StandardGroesseSetzen(*karte, std::uint8_t(seiten));
        karte->SeitenBreite = seitenBreite;
        const FeldRaster raster(*karte);
        const auto spiegelung = SpiegelungZuName(modus);
        QVERIFY(spiegelung);
        QStringList gefunden;
        for (const Spiegelbild &bild : SpiegelbilderVon(raster, zelle, *spiegelung)) {
            // Each corner goes to the image's corner that the flips name.
            for (int ecke = 0; ecke < 4; ++ecke) {
                const int x = ecke % 2;
                const int y = ecke / 2;
                const QPoint ziel = bild.zelle + QPoint(bild.waagerecht ? 1 - x : x, bild.senkrecht ? 1 - y : y);
                QCOMPARE(Spiegelpunkt(raster, zelle + QPoint(x, y), bild.waagerecht, bild.senkrecht),
                         std::optional<QPoint>(ziel));
            }
            gefunden << QStringLiteral("%1,%2:%3%4")
                            .arg(bild.zelle.x())
                            .arg(bild.zelle.y())
                            .arg(bild.waagerecht ? "h" : "")
                            .arg(bild.senkrecht ? "v" : "");
        }
        // An empty list of images joins to an empty string, which the gap and outside rows expect.
        QCOMPARE(gefunden.join(' '), bilder);
    }
};

QTEST_GUILESS_MAIN(SpiegelungTest)
#include "spiegelung_test.moc"
