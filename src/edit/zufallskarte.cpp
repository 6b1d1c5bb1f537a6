#include "zufallskarte.h"

#include "eckengitter.h"
#include "feldentwurf.h"
#include "feldraster.h"
#include "feldvarianten.h"
#include "gelaendeflaechen.h"
#include "strassennetz.h"
#include "symmetrisch.h"
#include "wertrauschen.h"

#include <algorithm>

namespace {

// Features of lakes and deserts are about a page's height across.
constexpr int kFlaechenSchritt = 12;
// Forest clumps are smaller; their edges fray at a finer scale, and species
// and ground variants form patches of a few fields.
constexpr int kWaldSchritt = 9;
constexpr int kWaldRandSchritt = 3;
constexpr int kArtSchritt = 6;
constexpr int kFleckSchritt = 5;
// Per-field jitter, in units of a noise's full range: this much makes the
// trees thin out over a few fields at a clump's rim and leaves single gaps
// inside, and scatters variants over their patches instead of filling them
// round the noise's lattice points, which would show as a grid.
constexpr std::uint32_t kWaldStreuung = 65536 * 3 / 4;
constexpr std::uint32_t kFleckStreuung = 65536 * 2;
// Clearings inside the forests: patches of a field or two, on this share
// (per cent) of the fields; trees go there only when nothing else is left.
constexpr int kLichtungSchritt = 4;
constexpr int kLichtungen = 14;
constexpr std::uint32_t kNieWald = 1U << 24;
// Lattice points at least this far from water may turn to sand, so a whole
// meadow field lies between a shore and a desert's border.
constexpr int kAbstandWasserSand = 3;
// Forest takes at most this share (per cent) of the open meadow.
constexpr int kWaldHoechstens = 75;
// Shares (per cent) of open meadow with flowers, then with stones, and of
// plain sand that shows a variant.
constexpr int kBlumen = 18;
constexpr int kSteine = 9;
constexpr int kSandVarianten = 30;
constexpr std::uint8_t kWiese = 1;
constexpr std::uint8_t kSand = 51;
constexpr std::uint8_t kStrasse = 100;

std::vector<bool> fernVonWasser(const EckenGitter &gitter)
{
    const int breite = gitter.groesse().width();
    const int hoehe = gitter.groesse().height();
    std::vector<bool> erlaubt(std::size_t(breite) * std::size_t(hoehe), true);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            if (gitter.gelaende({x, y}) != Gelaende::Wasser)
                continue;
            for (int dy = 1 - kAbstandWasserSand; dy < kAbstandWasserSand; ++dy)
                for (int dx = 1 - kAbstandWasserSand; dx < kAbstandWasserSand; ++dx)
                    if (gitter.imGitter({x + dx, y + dy}))
                        erlaubt[std::size_t(y + dy) * std::size_t(breite) + std::size_t(x + dx)] = false;
        }
    return erlaubt;
}

// Noise over the cells, stretched to 0..65535, plus a random jitter of up
// to `zittern` per cell, so that the edges of patches fray.
std::vector<std::uint32_t> flecken(QSize groesse, int schritt, std::uint32_t zittern, Zufallsquelle &zufall)
{
    std::vector<std::uint32_t> werte = WertRauschen(groesse.width(), groesse.height(), schritt, zufall);
    if (werte.empty())
        return werte;
    const auto [tief, hoch] = std::minmax_element(werte.begin(), werte.end());
    const std::uint64_t unten = *tief;
    const std::uint64_t spanne = std::max<std::uint64_t>(*hoch - unten, 1);
    for (auto &w : werte)
        w = std::uint32_t((w - unten) * 65535 / spanne) + (zittern > 0 ? zufall.unter(zittern) : 0);
    return werte;
}

void nachWert(std::vector<int> &zellen, const std::vector<std::uint32_t> &wert)
{
    std::sort(zellen.begin(), zellen.end(), [&](int a, int b) {
        return wert[std::size_t(a)] != wert[std::size_t(b)] ? wert[std::size_t(a)] < wert[std::size_t(b)] : a < b;
    });
}

// Hands the cells, sorted by a patchy noise, the codes of `varianten` in
// bands as wide as their weights: each code comes in patches.
void inBaendern(const std::vector<int> &zellen, std::span<const FeldVariante> varianten,
                std::vector<std::uint8_t> &codes)
{
    int summe = 0;
    for (const FeldVariante &v : varianten)
        summe += v.gewicht;
    std::size_t k = 0;
    int bisher = 0;
    for (const FeldVariante &v : varianten) {
        bisher += v.gewicht;
        const std::size_t bis = zellen.size() * std::size_t(bisher) / std::size_t(std::max(summe, 1));
        for (; k < bis; ++k)
            codes[std::size_t(zellen[k])] = v.code;
    }
}

} // namespace

void ZufallskarteErzeugen(TKarte &karte, const ZufallskartenEinstellungen &e)
{
    StandardGroesseSetzen(karte, std::uint8_t(std::clamp(e.seiten, 1, 16)));
    const FeldRaster raster(karte);
    EckenGitter gitter(raster, Gelaende::Gras);
    const int breite = raster.groesse().width();
    const int felder = breite * raster.groesse().height();
    int anzahlFelder = 0;
    for (int i = 0; i < felder; ++i)
        anzahlFelder += gitter.istFeld({i % breite, i / breite});
    const int punkte = gitter.groesse().width() * gitter.groesse().height();

    // Each part draws from its own stream, so that more roads, say, leave the
    // lakes where they were.
    Zufallsquelle saat(e.saat);
    Zufallsquelle wasserZufall(saat.naechste());
    Zufallsquelle sandZufall(saat.naechste());
    Zufallsquelle strassenZufall(saat.naechste());
    Zufallsquelle waldZufall(saat.naechste());
    Zufallsquelle variantenZufall(saat.naechste());

    const auto anteil = [&](int prozent, int einheiten) {
        return (std::clamp(prozent, 0, 100) * einheiten + 50) / 100;
    };
    const QSize lattice = gitter.groesse();
    FlaecheLegen(gitter, Gelaende::Wasser,
                 WertRauschen(lattice.width(), lattice.height(), kFlaechenSchritt, wasserZufall),
                 std::vector<bool>(std::size_t(punkte), true), anteil(e.wasser, 4 * anzahlFelder));
    FlaecheLegen(gitter, Gelaende::Sand, WertRauschen(lattice.width(), lattice.height(), kFlaechenSchritt, sandZufall),
                 fernVonWasser(gitter), anteil(e.sand, 4 * anzahlFelder));
    GitterSymmetrisch(gitter, e.symmetrie);

    // Meadow everywhere, then the solver's tiles for the lattice: shores,
    // sea corners, sand borders, pure water and sand.
    for (int seite = 1; seite <= karte.AnzahlSeiten; ++seite)
        std::fill_n(karte.Felder[std::size_t(seite)].begin() + 1, karte.AnzahlFelder, kWiese);
    FeldEntwurf entwurf(karte);
    FelderAnpassen(entwurf, gitter);

    std::vector<bool> wiese(static_cast<std::size_t>(felder));
    std::vector<int> sandFelder;
    for (int i = 0; i < felder; ++i) {
        const QPoint zelle(i % breite, i / breite);
        const Ecken ecken = gitter.ecken(zelle);
        if (!gitter.istFeld(zelle) || !ecken.einheitlich())
            continue;
        wiese[std::size_t(i)] = ecken.ecke[0] == Gelaende::Gras;
        if (ecken.ecke[0] == Gelaende::Sand)
            sandFelder.push_back(i);
    }
    const std::vector<bool> strasse = StrassenLegen(
        raster, wiese, std::clamp(e.strassen, 0, ZufallskartenEinstellungen::MaxStrassen), e.symmetrie, strassenZufall);

    // Forest takes the open meadow where a coarse noise is lowest, frayed by
    // a fine one and a strong jitter, so clumps have ragged edges, clearings
    // and gaps, and thin out towards their rim; a quarter of the meadow stays
    // open.
    std::vector<int> offen;
    for (int i = 0; i < felder; ++i)
        if (wiese[std::size_t(i)] && !strasse[std::size_t(i)])
            offen.push_back(i);
    const std::vector<std::uint32_t> grob = flecken(raster.groesse(), kWaldSchritt, 0, waldZufall);
    const std::vector<std::uint32_t> ausfransen = flecken(raster.groesse(), kWaldRandSchritt, kWaldStreuung, waldZufall);
    // Clearings: where a noise of small patches is highest, no tree stands.
    const std::vector<std::uint32_t> licht = flecken(raster.groesse(), kLichtungSchritt, kFleckStreuung / 4, waldZufall);
    std::vector<std::uint32_t> sortiert = licht;
    const auto lichtungRang = sortiert.begin() + std::ptrdiff_t(sortiert.size() * (100 - kLichtungen) / 100);
    std::nth_element(sortiert.begin(), lichtungRang, sortiert.end());
    const std::uint32_t lichtungAb = sortiert.empty() ? 0 : *lichtungRang;
    std::vector<std::uint32_t> waldWert(grob.size());
    for (std::size_t i = 0; i < waldWert.size(); ++i)
        waldWert[i] = 5 * grob[i] + 2 * ausfransen[i] + (licht[i] >= lichtungAb ? kNieWald : 0);
    nachWert(offen, waldWert);
    const std::size_t waldFelder =
        std::min(std::size_t(anteil(e.wald, anzahlFelder)), offen.size() * kWaldHoechstens / 100);
    std::vector<int> wald(offen.begin(), offen.begin() + std::ptrdiff_t(waldFelder));
    std::vector<int> lichtung(offen.begin() + std::ptrdiff_t(waldFelder), offen.end());

    std::vector<std::uint8_t> codes(std::size_t(felder), kWiese);
    for (int i = 0; i < felder; ++i)
        if (strasse[std::size_t(i)])
            codes[std::size_t(i)] = kStrasse;
    // Species in groves.
    nachWert(wald, flecken(raster.groesse(), kArtSchritt, 8192, waldZufall));
    inBaendern(wald, Varianten(FeldFamilie::Baeume), codes);
    if (e.variantenMischen) {
        // Flowers and stones in patches on the open meadow, desert variants
        // on the sand: where a patchy noise is highest, by its own noise's
        // bands for the kind.
        const auto flecktVon = [&](std::vector<int> &zellen, int prozent, std::span<const FeldVariante> varianten) {
            nachWert(zellen, flecken(raster.groesse(), kFleckSchritt, kFleckStreuung, variantenZufall));
            std::vector<int> gewaehlt(zellen.end() - std::ptrdiff_t(zellen.size() * std::size_t(prozent) / 100),
                                      zellen.end());
            zellen.resize(zellen.size() - gewaehlt.size());
            nachWert(gewaehlt, flecken(raster.groesse(), kArtSchritt, 8192, variantenZufall));
            inBaendern(gewaehlt, varianten, codes);
        };
        const auto wieseVarianten = Varianten(FeldFamilie::Wiese);
        flecktVon(lichtung, kBlumen, wieseVarianten.subspan(1, 1));
        flecktVon(lichtung, kSteine * 100 / (100 - kBlumen), wieseVarianten.subspan(2, 1));
        flecktVon(sandFelder, kSandVarianten, Varianten(FeldFamilie::Sand).subspan(1));
    }

    for (int i = 0; i < felder; ++i) {
        const auto ort = raster.ort({i % breite, i / breite});
        if (!ort || (!wiese[std::size_t(i)] && codes[std::size_t(i)] == kWiese))
            continue;
        entwurf.setzen(*ort, codes[std::size_t(i)]);
    }
    FelderSymmetrisch(entwurf, raster, e.symmetrie);
    for (const FeldCode &feld : entwurf.aenderungen())
        karte.Felder[feld.seite][std::size_t(feld.feld)] = feld.code;
}
