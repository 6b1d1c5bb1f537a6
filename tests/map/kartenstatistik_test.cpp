/*
 * Builds small maps in memory, runs StatistikErheben on them and compares its figures as text:
 * terrain counts for the whole map and per area, land and water regions with the largest of each,
 * whether the areas are connected, and the path length from the first area to the last. Zahlen
 * turns a tally into "group=count" pairs and leaves out empty groups, so one string compares a
 * whole tally. A second test builds a symmetric map from random edge codes and checks that
 * SpiegelFehler finds nothing and that every area counts alike. It then changes one field and
 * expects exactly that field and its images to be reported.
 */
#include "feldecken.h"
#include "kartenstatistik.h"
#include "spiegelfehler.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

// QTest passes data columns through QVariant, so the enum types used as columns must be registered
// as metatypes.
Q_DECLARE_METATYPE(BereichsArt)
Q_DECLARE_METATYPE(Spiegelung)

namespace {

// "wasser=2 wiese=174": the groups with fields, in report order.
QString Zahlen(const GelaendeZahlen &z)
{
    QStringList teile;
    for (FeldGruppe g : AlleFeldGruppen)
        if (z[g] > 0)
            teile << QStringLiteral("%1=%2").arg(QLatin1String(GruppenSchluessel(g))).arg(z[g]);
    return teile.join(' ');
}

} // namespace

class KartenStatistikTest : public QObject
{
    Q_OBJECT

private slots:
    // Hand-made maps of meadow with a few fields set, and what they count.
    void statistics_data()
    {
        QTest::addColumn<int>("seiten");
        QTest::addColumn<int>("spalten");        // 0: the standard 16
        QTest::addColumn<QString>("felder");     // "page:field=code" ...
        QTest::addColumn<BereichsArt>("art");
        QTest::addColumn<QString>("gesamt");
        QTest::addColumn<QString>("bereiche");   // per area, " | " between
        QTest::addColumn<QString>("land");       // regions/largest
        QTest::addColumn<QString>("wasser");
        QTest::addColumn<bool>("verbunden");
        QTest::addColumn<int>("weg");            // from area 0 to the last

        // One page of 16 by 11 holds 176 fields, and the codes set here add up to 3+2+162+4+1+2+2
        // = 176. Each half of 8 columns by 11 rows counts 88.
        QTest::newRow("every group, halves of one page")
            << 1 << 0
            << "1:1=22 1:2=51 1:3=7 1:4=11 1:5=100 1:6=87 1:7=61 1:8=104 "
               "1:9=95 1:10=25 1:11=63 1:12=19 1:13=13 1:14=14 1:15=16 1:16=4"
            << BereichsArt::Haelften << "wasser=3 sand=2 wiese=162 wald=4 strasse=1 fels=2 sonstige=2"
            << "wasser=1 sand=1 wiese=80 wald=2 strasse=1 fels=2 sonstige=1 | wasser=2 sand=1 wiese=82 wald=2 sonstige=1"
            << "1/174" << "2/1" << true << 8;
        // With 15 columns the page holds 15 × 11 = 165 fields. Each half gets 7 columns, 77
        // fields, and the 11 fields of column 8 are counted only in the total.
        QTest::newRow("odd width: the middle column belongs to no half")
            << 1 << 15 << "" << BereichsArt::Haelften << "wiese=165" << "wiese=77 | wiese=77" << "1/165" << "0/0"
            << true << 8;
        // Fields 1, 17, ..., 161 are the first column of a page, 11 fields. On pages 2 and 4 this
        // gives 22 water fields and 704 - 22 = 682 meadow. The land splits into two regions of
        // 352, and with no land link the path is -1.
        QTest::newRow("a sea between the halves parts the land")
            << 4 << 0
            << "2:1=22 2:17=22 2:33=22 2:49=22 2:65=22 2:81=22 2:97=22 2:113=22 2:129=22 2:145=22 2:161=22 "
               "4:1=22 4:17=22 4:33=22 4:49=22 4:65=22 4:81=22 4:97=22 4:113=22 4:129=22 4:145=22 4:161=22"
            << BereichsArt::Haelften << "wasser=22 wiese=682" << "wiese=352 | wasser=22 wiese=330" << "2/352" << "1/22"
            << false << -1;
        // Leaving out field 81 of page 2 keeps one field meadow, so the land becomes one region of
        // 683. The water falls into two regions: 5 fields above the gap, and 5 below it plus page
        // 4's 11, which gives the largest of 16.
        QTest::newRow("a bridge joins them, the path goes over it")
            << 4 << 0
            << "2:1=22 2:17=22 2:33=22 2:49=22 2:65=22 2:97=22 2:113=22 2:129=22 2:145=22 2:161=22 "
               "4:1=22 4:17=22 4:33=22 4:49=22 4:65=22 4:81=22 4:97=22 4:113=22 4:129=22 4:145=22 4:161=22"
            << BereichsArt::Haelften << "wasser=21 wiese=683" << "wiese=352 | wasser=21 wiese=331" << "1/683" << "2/16"
            << true << 26;
        // Each quarter is one page of 176 fields: 175 meadow plus the one set field. Every set
        // code counts as land here, so all 704 fields form one land region.
        QTest::newRow("the quarters of four pages are the pages")
            << 4 << 0 << "1:1=7 2:1=51 3:1=100 4:1=87" << BereichsArt::Viertel
            << "sand=1 wiese=700 wald=1 strasse=1 fels=1"
            << "wiese=175 wald=1 | sand=1 wiese=175 | wiese=175 strasse=1 | wiese=175 fels=1" << "1/704" << "0/0"
            << true << 27;
        // Eight water fields ring field 35, whose code counts as water in the totals yet stands as
        // a land region of its own. Field 100 also counts as water in the totals but joins the
        // surrounding land, giving 166 + 1 = 167. With one area per page, the path runs from area
        // 0 to itself and is 0.
        QTest::newRow("an island is land of its own, a straight shore is land")
            << 1 << 0 << "1:18=22 1:19=22 1:20=22 1:34=22 1:35=49 1:36=22 1:50=22 1:51=22 1:52=22 1:100=25"
            << BereichsArt::Seiten << "wasser=10 wiese=166" << "wasser=10 wiese=166" << "2/167" << "1/8" << true
            << 0;
    }

    void statistics()
    {
        QFETCH(int, seiten);
        QFETCH(int, spalten);
        QFETCH(QString, felder);
        QFETCH(BereichsArt, art);
        auto karte = std::make_unique<TKarte>();
        StandardGroesseSetzen(*karte, std::uint8_t(seiten));
        // Only the width and field count are overridden; the page keeps 11 rows, so 15 columns
        // give 165 fields.
        if (spalten > 0) {
            karte->SeitenBreite = spalten * karte->FeldGroesse;
            karte->AnzahlFelder = spalten * 11;
        }
        for (const QString &feld : felder.split(' ', Qt::SkipEmptyParts)) {
            // Each entry "page:field=code" splits on either separator into three numbers, which
            // index Felder by page and field.
            const QStringList teile = feld.split(QRegularExpression("[:=]"));
            karte->Felder[teile[0].toInt()][teile[1].toInt()] = std::uint8_t(teile[2].toInt());
        }
        const KartenStatistik s = StatistikErheben(*karte, art);
        QStringList bereiche;
        for (const GelaendeZahlen &b : s.bereiche)
            bereiche << Zahlen(b);
        QTEST(Zahlen(s.gesamt), "gesamt");
        QTEST(bereiche.join(QLatin1String(" | ")), "bereiche");
        QTEST(QStringLiteral("%1/%2").arg(s.land.anzahl).arg(s.land.groesste), "land");
        QTEST(QStringLiteral("%1/%2").arg(s.wasser.anzahl).arg(s.wasser.groesste), "wasser");
        QTEST(s.verbunden, "verbunden");
        // The last area's index is size - 1, so a map with a single area asks for the path from
        // area 0 to itself.
        QTEST(s.weg(0, int(s.bereiche.size()) - 1), "weg");
    }

    // A map made symmetric by copying the first area's fields, turned, to
    // their images: no fault and the same figures in every area. One field
    // changed then breaks it at that field and at each of its images.
    void symmetry_data()
    {
        QTest::addColumn<Spiegelung>("spiegelung");
        QTest::addColumn<int>("seiten");
        QTest::newRow("links-rechts, 4 pages") << Spiegelung::LinksRechts << 4;
        QTest::newRow("oben-unten, 9 pages: the middle row is its own image") << Spiegelung::ObenUnten << 9;
        QTest::newRow("vierfach, 9 pages") << Spiegelung::Vierfach << 9;
        QTest::newRow("vierfach, 16 pages") << Spiegelung::Vierfach << 16;
        QTest::newRow("punkt, 4 pages") << Spiegelung::Punkt << 4;
    }

    void symmetry()
    {
        QFETCH(Spiegelung, spiegelung);
        QFETCH(int, seiten);
        auto karte = std::make_unique<TKarte>();
        StandardGroesseSetzen(*karte, std::uint8_t(seiten));
        // Any codes: edge tiles of every pattern, trees, street.
        std::uint32_t zufall = 12345;
        const auto codes = KantenCodes();
        for (int seite = 1; seite <= seiten; ++seite)
            for (int feld = 1; feld <= StandardFelder; ++feld) {
                zufall = zufall * 1103515245 + 12345;
                karte->Felder[seite][feld] = codes[(zufall >> 16) % codes.size()];
            }
        const FeldRaster raster(*karte);
        const BereichsArt art = BereicheDerSpiegelung(spiegelung);
        const Bereichseinteilung einteilung = BereicheEinteilen(raster, art);
        const auto setzen = [&](QPoint zelle, std::uint8_t code) {
            const FeldOrt ort = *raster.ort(zelle);
            karte->Felder[ort.seite][ort.feld] = code;
        };
        for (int y = 0; y < raster.groesse().height(); ++y)
            for (int x = 0; x < raster.groesse().width(); ++x) {
                const QPoint zelle(x, y);
                // Area numbers below zero mark cells on a mirror axis, which get code 1 on their
                // own. Cells of areas above 0 are skipped, because they are written only as images
                // of area 0's cells.
                const int bereich = einteilung.bereich[raster.index(zelle)];
                if (bereich < 0) {
                    setzen(zelle, 1);   // on an axis: a field that is its own image
                    continue;
                }
                if (bereich > 0)
                    continue;
                const FeldOrt ort = *raster.ort(zelle);
                const std::uint8_t code = karte->Felder[ort.seite][ort.feld];
                // Every image, starting with the cell itself, receives the code turned to match
                // that image's flips.
                for (const Spiegelbild &bild : SpiegelbilderVon(raster, zelle, spiegelung))
                    setzen(bild.zelle, GespiegelterCode(code, bild));
            }
        QVERIFY(SpiegelFehler(*karte, spiegelung).empty());
        const KartenStatistik s = StatistikErheben(*karte, art);
        // Four-fold mirroring divides the map into four areas; every other mode shown divides it
        // into two.
        QCOMPARE(int(s.bereiche.size()), spiegelung == Spiegelung::Vierfach ? 4 : 2);
        for (const GelaendeZahlen &b : s.bereiche)
            QCOMPARE(Zahlen(b), Zahlen(s.bereiche.front()));

        const QPoint ecke(0, 0);
        // The new code is chosen against the field's current all-water state, so the field's
        // corners change and no longer match its images.
        const bool wasser = FeldEcken(karte->Felder[1][1]) == Ecken{{Gelaende::Wasser, Gelaende::Wasser, Gelaende::Wasser, Gelaende::Wasser}};
        karte->Felder[1][1] = wasser ? 1 : 22;
        std::vector<FeldOrt> erwartet;
        for (const Spiegelbild &bild : SpiegelbilderVon(raster, ecke, spiegelung))
            erwartet.push_back(*raster.ort(bild.zelle));
        // SpiegelFehler's result is compared as a whole list, so the expected places are sorted by
        // page and then by field to match its order.
        std::sort(erwartet.begin(), erwartet.end(),
                  [](FeldOrt a, FeldOrt b) { return a.seite != b.seite ? a.seite < b.seite : a.feld < b.feld; });
        QVERIFY(SpiegelFehler(*karte, spiegelung) == erwartet);
        // With mirroring off, no field can be out of place, whatever the fields hold.
        QVERIFY(SpiegelFehler(*karte, Spiegelung::Aus).empty());
    }
};

QTEST_GUILESS_MAIN(KartenStatistikTest)
#include "kartenstatistik_test.moc"
