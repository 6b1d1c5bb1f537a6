/*
 * Tests the random map generator by generating maps from ZufallskartenEinstellungen and reading
 * them back through a FeldRaster. Each field's corner terrains become a lattice of points, which
 * serves the terrain-share and smallest-area checks. The road fields (code 100) are checked
 * separately for a single-lane network. Data-driven rows cover page counts, terrain shares,
 * variant mixing and seeds, and check that the same settings give the same bytes. Further rows
 * cover each mirror mode, where every field must match its mirror images. A fixed SHA-1 digest of
 * the default map checks that the output is identical everywhere.
 */
#include "feldecken.h"
#include "feldraster.h"
#include "kantenfehler.h"
#include "kartendatei.h"
#include "spiegelung.h"
#include "zufallskarte.h"

#include <QCryptographicHash>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

namespace {

// The four orthogonal steps, used by the flood fills and by the neighbour counts for roads and
// trees.
constexpr std::array<QPoint, 4> kNachbarn = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Gives a fresh map on every call, so the determinism check can build a second map from the same
// settings and compare it.
std::unique_ptr<TKarte> erzeugen(const ZufallskartenEinstellungen &e)
{
    auto karte = std::make_unique<TKarte>();
    ZufallskarteErzeugen(*karte, e);
    return karte;
}

// The map read back as a lattice of corner terrains, as its tiles show them.
struct Ablesung
{
    // Points per lattice row, one more than the raster width, because a row of n fields has n+1
    // corners.
    int breite = 0;
    std::vector<int> gelaende;   // per point; -1 where no field has a corner
    std::vector<int> felderAn;   // fields sharing the point
};

Ablesung ablesen(const TKarte &karte, const FeldRaster &raster)
{
    Ablesung a;
    // The lattice is one point wider and taller than the raster, so the right and bottom corners
    // of the last fields have room.
    a.breite = raster.groesse().width() + 1;
    const int punkte = a.breite * (raster.groesse().height() + 1);
    a.gelaende.assign(std::size_t(punkte), -1);
    a.felderAn.assign(std::size_t(punkte), 0);
    for (int y = 0; y < raster.groesse().height(); ++y)
        for (int x = 0; x < raster.groesse().width(); ++x) {
            const auto ort = raster.ort({x, y});
            // Raster cells without a field keep -1 and a count of zero.
            if (!ort)
                continue;
            const Ecken ecken = FeldEcken(karte.Felder[ort->seite][std::size_t(ort->feld)]);
            for (int i = 0; i < 4; ++i) {
                // Corner i maps to column x + i%2 and row y + i/2. With breite 5, field (2,1) and
                // i 3, p is (1+1)*5 + 2+1 = 13. Neighbouring fields write the same point, so the
                // last field read sets its terrain.
                const std::size_t p = std::size_t((y + i / 2) * a.breite + x + i % 2);
                a.gelaende[p] = int(ecken.ecke[std::size_t(i)]);
                ++a.felderAn[p];
            }
        }
    return a;
}

// The smallest joined area of a terrain, in quarter fields.
int kleinsteFlaeche(const Ablesung &a, Gelaende g)
{
    // The lattice is stored flat, so its height follows from the size divided by the row width.
    const int hoehe = int(a.gelaende.size()) / a.breite;
    std::vector<bool> gesehen(a.gelaende.size());
    // If the terrain does not occur at all, the result stays 1<<30, so the minimum-size checks
    // pass on maps without it.
    int kleinste = 1 << 30;
    for (std::size_t start = 0; start < a.gelaende.size(); ++start) {
        if (gesehen[start] || a.gelaende[start] != int(g))
            continue;
        std::vector<std::size_t> gebiet{start};
        gesehen[start] = true;
        int viertel = 0;
        for (std::size_t k = 0; k < gebiet.size(); ++k) {
            // Each point adds the number of fields touching it, one quarter per field corner. An
            // area of 16 quarters is thus four whole fields' worth of corners.
            viertel += a.felderAn[gebiet[k]];
            const QPoint p(int(gebiet[k]) % a.breite, int(gebiet[k]) / a.breite);
            for (QPoint d : kNachbarn) {
                const QPoint n = p + d;
                const std::size_t i = std::size_t(n.y() * a.breite + n.x());
                // The bounds are tested before gesehen[i] is read, so the index wrapped from a
                // negative step is never used.
                if (n.x() >= 0 && n.y() >= 0 && n.x() < a.breite && n.y() < hoehe && !gesehen[i]
                    && a.gelaende[i] == int(g)) {
                    gesehen[i] = true;
                    gebiet.push_back(i);
                }
            }
        }
        kleinste = std::min(kleinste, viertel);
    }
    return kleinste;
}

int prozentMal10(int teil, int ganzes)
{
    // Rounds to the nearest tenth of a percent, e.g. teil 1 and ganzes 3 give (1000+1)/3 = 333. A
    // zero whole gives 0 instead of dividing by zero.
    return ganzes > 0 ? (1000 * teil + ganzes / 2) / ganzes : 0;
}

bool istBaum(std::uint8_t code)
{
    return code == 7 || code == 11 || code == 13 || code == 14;
}

// Why the road fields are no network of single-lane roads: a field with no
// road beside it, four road fields in a square (a double road), a field on
// the outermost row or column of fields (a road along or ending at the map's
// edge), or more separate networks than `teile` (one per mirror image).
QString strassenFehler(const TKarte &karte, const FeldRaster &raster, int teile)
{
    const auto strasse = [&](QPoint z) {
        const auto ort = raster.ort(z);
        return ort && karte.Felder[ort->seite][std::size_t(ort->feld)] == 100;
    };
    std::vector<bool> gesehen(std::size_t(raster.groesse().width() * raster.groesse().height()));
    int netze = 0;
    for (int y = 0; y < raster.groesse().height(); ++y)
        for (int x = 0; x < raster.groesse().width(); ++x) {
            const QPoint z(x, y);
            if (!strasse(z))
                continue;
            if (std::none_of(kNachbarn.begin(), kNachbarn.end(), [&](QPoint d) { return strasse(z + d); }))
                return QStringLiteral("lone road field %1,%2").arg(x).arg(y);
            // Only the right, lower and diagonal neighbours are tested, so each 2×2 square is
            // reported once, at its top-left field.
            if (strasse(z + QPoint(1, 0)) && strasse(z + QPoint(0, 1)) && strasse(z + QPoint(1, 1)))
                return QStringLiteral("double road at %1,%2").arg(x).arg(y);
            for (QPoint d : kNachbarn) {
                QPoint n = z + d;
                // Steps over raster cells that have no field, such as the gap of an L-shaped
                // layout. If the walk leaves the raster before meeting a field, the road field
                // borders the map's outer edge in that direction.
                while (raster.imRaster(n) && !raster.ort(n))
                    n += d;
                if (!raster.imRaster(n))
                    return QStringLiteral("road on the edge at %1,%2").arg(x).arg(y);
            }
            // Fields already reached by an earlier network's flood fill are not counted again.
            if (gesehen[std::size_t(raster.index(z))])
                continue;
            ++netze;
            std::vector<QPoint> netz{z};
            gesehen[std::size_t(raster.index(z))] = true;
            for (std::size_t k = 0; k < netz.size(); ++k)
                for (QPoint d : kNachbarn)
                    if (strasse(netz[k] + d) && !gesehen[std::size_t(raster.index(netz[k] + d))]) {
                        gesehen[std::size_t(raster.index(netz[k] + d))] = true;
                        netz.push_back(netz[k] + d);
                    }
        }
    // Fewer networks than teile are accepted, for example when no road was built at all.
    return netze <= teile ? QString() : QStringLiteral("%1 separate networks").arg(netze);
}

} // namespace

class ZufallskarteTest : public QObject
{
    Q_OBJECT

private slots:
    void karteHaeltWasVerlangtIst_data()
    {
        QTest::addColumn<int>("seiten");
        QTest::addColumn<int>("wasser");
        QTest::addColumn<int>("sand");
        QTest::addColumn<int>("wald");
        QTest::addColumn<int>("strassen");
        QTest::addColumn<bool>("mischen");
        QTest::addColumn<int>("saat");
        // Shares are checked on 16 pages only: one page is too small to
        // hold a lake of a fixed size.
        QTest::newRow("Vorgabe, Saat 1") << 16 << 20 << 15 << 15 << 2 << true << 1;
        QTest::newRow("Vorgabe, Saat 2") << 16 << 20 << 15 << 15 << 2 << true << 2;
        QTest::newRow("Vorgabe, große Saat") << 16 << 20 << 15 << 15 << 2 << true << 2147483647;
        QTest::newRow("kein Wasser") << 16 << 0 << 15 << 15 << 6 << false << 7;
        QTest::newRow("viel Wasser") << 16 << 60 << 10 << 10 << 3 << true << 8;
        QTest::newRow("viel Sand und Wald") << 16 << 10 << 40 << 30 << 4 << true << 9;
        QTest::newRow("nur Wiese") << 16 << 0 << 0 << 0 << 0 << false << 10;
        QTest::newRow("eine Seite") << 1 << 20 << 15 << 15 << 6 << true << 11;
        QTest::newRow("drei Seiten im L") << 3 << 20 << 15 << 15 << 2 << true << 12;
        QTest::newRow("sieben Seiten") << 7 << 30 << 20 << 20 << 5 << true << 13;
    }

    void karteHaeltWasVerlangtIst()
    {
        QFETCH(int, seiten);
        QFETCH(int, wasser);
        QFETCH(int, sand);
        QFETCH(int, wald);
        QFETCH(int, strassen);
        QFETCH(bool, mischen);
        QFETCH(int, saat);
        const ZufallskartenEinstellungen e{seiten, wasser, sand, wald, strassen, mischen, std::uint32_t(saat)};
        const auto karte = erzeugen(e);
        QCOMPARE(int(karte->AnzahlSeiten), seiten);
        // The field count per page stays 176 whatever number of pages is asked for.
        QCOMPARE(karte->AnzahlFelder, 176);

        QVERIFY(KantenFehler(*karte).empty());
        const FeldRaster raster(*karte);
        const Ablesung a = ablesen(*karte, raster);

        int felder = 0, baeume = 0, varianten = 0;
        std::array<int, 3> viertel{};
        for (std::size_t p = 0; p < a.gelaende.size(); ++p)
            if (a.gelaende[p] >= 0)
                viertel[std::size_t(a.gelaende[p])] += a.felderAn[p];
        std::vector<QPoint> strassenZellen;
        for (int y = 0; y < raster.groesse().height(); ++y)
            for (int x = 0; x < raster.groesse().width(); ++x)
                if (const auto ort = raster.ort({x, y})) {
                    const std::uint8_t code = karte->Felder[ort->seite][std::size_t(ort->feld)];
                    ++felder;
                    baeume += istBaum(code);
                    varianten += code == 4 || code == 16 || code == 53 || code == 56 || code == 57 || code == 59;
                    if (code == 100)
                        strassenZellen.push_back({x, y});
                }
        // Each page's fields must appear in the raster exactly once, so 176 per page are counted.
        QCOMPARE(felder, 176 * seiten);
        // These six codes are counted as variants; some must appear exactly when mixing is
        // enabled.
        QCOMPARE(varianten > 0, mischen);
        // The shares are checked in tenths of a percent, within 30, i.e. three percentage points.
        // With wasser 20, the water quarters must lie between 170 and 230 per mille.
        if (seiten == 16) {
            QVERIFY2(std::abs(prozentMal10(viertel[1], 4 * felder) - 10 * wasser) <= 30,
                     qPrintable(QString::number(prozentMal10(viertel[1], 4 * felder))));
            QVERIFY2(std::abs(prozentMal10(viertel[2], 4 * felder) - 10 * sand) <= 30,
                     qPrintable(QString::number(prozentMal10(viertel[2], 4 * felder))));
            QVERIFY2(std::abs(prozentMal10(baeume, felder) - 10 * wald) <= 30,
                     qPrintable(QString::number(prozentMal10(baeume, felder))));
        }
        QVERIFY(kleinsteFlaeche(a, Gelaende::Wasser) >= 16);
        QVERIFY(kleinsteFlaeche(a, Gelaende::Sand) >= 16);

        // Roads are built wherever land is left; a quarter of the open
        // meadow stays meadow, most of it plain.
        QCOMPARE(!strassenZellen.empty(), strassen > 0);
        QCOMPARE(strassenFehler(*karte, raster, 1), QString());
        int offen = 0, schlicht = 0;
        for (int y = 0; y < raster.groesse().height(); ++y)
            for (int x = 0; x < raster.groesse().width(); ++x)
                if (const auto ort = raster.ort({x, y})) {
                    const std::uint8_t code = karte->Felder[ort->seite][std::size_t(ort->feld)];
                    offen += code == 1 || code == 4 || code == 16 || istBaum(code);
                    schlicht += code == 1;
                }
        // At least one in six open fields must be code 1. For example, 120 open fields need 20 or
        // more.
        QVERIFY2(schlicht * 6 >= offen, qPrintable(QStringLiteral("%1 of %2").arg(schlicht).arg(offen)));

        // Forests are no solid blocks: of the fields with trees on three
        // sides or more, one in twelve at least is a gap (solid clumps gave
        // one in thirty).
        const auto baum = [&](QPoint z) {
            const auto ort = raster.ort(z);
            return ort && istBaum(karte->Felder[ort->seite][std::size_t(ort->feld)]);
        };
        int umringt = 0, luecken = 0;
        for (int y = 0; y < raster.groesse().height(); ++y)
            for (int x = 0; x < raster.groesse().width(); ++x)
                if (raster.ort({x, y})
                    && std::count_if(kNachbarn.begin(), kNachbarn.end(), [&](QPoint d) { return baum(QPoint(x, y) + d); })
                           >= 3) {
                    ++umringt;
                    luecken += !baum({x, y});
                }
        // Fewer than 20 surrounded fields are too few to judge and pass. Otherwise 36 surrounded
        // fields need at least 3 gaps.
        QVERIFY2(umringt < 20 || luecken * 12 >= umringt, qPrintable(QStringLiteral("%1 gaps of %2").arg(luecken).arg(umringt)));

        // Same settings, same bytes; another seed, another map.
        QCOMPARE(KartenText(*erzeugen(e), {}), KartenText(*karte, {}));
        ZufallskartenEinstellungen andere = e;
        // Flipping the lowest bit gives a different seed. The all-zero row is exempt, since with
        // nothing to place both seeds may give the same map.
        andere.saat ^= 1;
        // KartenText is compared with an empty second argument for both maps, so only the
        // generated content decides the comparison.
        QVERIFY(wasser + sand + wald + strassen == 0 || KartenText(*erzeugen(andere), {}) != KartenText(*karte, {}));
    }

    // Each mode builds one part and mirrors it: every field shows the
    // mirrored corners of its source (and the same tree, road or variant),
    // the map stays consistent, and the roads follow the same rules.
    void symmetrischeKarte_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<int>("seiten");
        QTest::addColumn<int>("wasser");
        QTest::addColumn<int>("saat");
        QTest::addColumn<int>("teile");
        const struct
        {
            const char *modus;
            int teile;
        } modi[] = {{"links-rechts", 2}, {"oben-unten", 2}, {"vierfach", 4}, {"punkt", 2}};
        for (const auto &m : modi) {
            for (int seiten : {1, 4, 9})
                QTest::addRow("%s, %d pages", m.modus, seiten) << m.modus << seiten << 20 << seiten * 7 << m.teile;
            QTest::addRow("%s, much water", m.modus) << m.modus << 16 << 60 << 5 << m.teile;
        }
    }

    void symmetrischeKarte()
    {
        QFETCH(QString, modus);
        QFETCH(int, seiten);
        QFETCH(int, wasser);
        QFETCH(int, saat);
        QFETCH(int, teile);
        ZufallskartenEinstellungen e;
        e.seiten = seiten;
        e.wasser = wasser;
        e.strassen = 4;
        e.saat = std::uint32_t(saat);
        e.symmetrie = *SpiegelungZuName(modus);
        const auto karte = erzeugen(e);
        QVERIFY(KantenFehler(*karte).empty());
        const FeldRaster raster(*karte);
        const auto code = [&](QPoint z) {
            const auto ort = raster.ort(z);
            return karte->Felder[ort->seite][std::size_t(ort->feld)];
        };
        for (int y = 0; y < raster.groesse().height(); ++y)
            for (int x = 0; x < raster.groesse().width(); ++x)
                for (const Spiegelbild &bild : SpiegelbilderVon(raster, {x, y}, e.symmetrie)) {
                    const std::uint8_t quelle = code({x, y});
                    const std::uint8_t ziel = code(bild.zelle);
                    QVERIFY2(FeldEcken(ziel) == GespiegelteEcken(FeldEcken(quelle), bild)
                                 && (!FeldEcken(quelle).einheitlich() || ziel == quelle),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
        // Mirroring may split the roads into one network per mirrored part, so up to teile
        // networks are allowed.
        QCOMPARE(strassenFehler(*karte, raster, teile), QString());
    }

    // Integer arithmetic throughout: this map is the same on every machine.
    void karteIstUeberallGleich()
    {
        const QByteArray text = KartenText(*erzeugen({}), {});
        // Any change in the default map's output changes this digest, so a change to the generator
        // shows up here.
        QCOMPARE(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex(), QByteArray("14f95b5ad906373c286128e42e06292ecb5bf85d"));
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(ZufallskarteTest)
#include "zufallskarte_test.moc"
