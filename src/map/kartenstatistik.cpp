/*
 * Gathers statistics about a map's arranged grid. BereicheEinteilen gives each cell of the
 * FeldRaster a player area for the chosen cut, and StatistikErheben walks every cell once to count
 * terrain groups per area and overall, marking each field as land or water. Two breadth-first
 * fills over edge neighbours label the land and water regions and share one queue buffer; the land
 * labels then decide whether every two areas share a land region. Last, each area's centre is its
 * land cell nearest the mean of its cells, and one more breadth-first walk from each centre fills
 * the n by n table of land steps. BereicheDerSpiegelung picks the cut that suits a mirror mode.
 */
#include "kartenstatistik.h"

#include <algorithm>
#include <limits>

namespace {

// What a cell holds, for walking the map.
enum class Art : std::int8_t { KeinFeld, Land, Wasser };

// Nachbarn and the centre search take x as i % breite and y as i / breite, so the cells must be
// laid out row by row, in the same order as FeldRaster::index, which fills art.
struct Zellen
{
    int breite = 0;
    int hoehe = 0;
    std::vector<Art> art;
};

// The four cells a cell touches by an edge, -1 where the grid ends.
template <typename F>
void Nachbarn(const Zellen &z, int i, F &&f)
{
    // The left and right steps check x so that a cell at the end of a row does not wrap into the
    // next row: with breite 5 and i 9, x is 4, so 10 (column 0 of the next row) is not offered.
    const int x = i % z.breite;
    if (x > 0)
        f(i - 1);
    if (x + 1 < z.breite)
        f(i + 1);
    if (i >= z.breite)
        f(i - z.breite);
    // The lower bound is the vector size, breite * hoehe, so the last row has no neighbour below.
    if (i + z.breite < static_cast<int>(z.art.size()))
        f(i + z.breite);
}

// Labels the regions of one kind; returns their count and largest size and
// fills `region` (index per cell, -1 elsewhere) for land.
Flaechen RegionenZaehlen(const Zellen &z, Art art, std::vector<int> &region, std::vector<int> &schlange)
{
    Flaechen flaechen;
    for (int start = 0; start < static_cast<int>(z.art.size()); ++start) {
        // Skips cells of the other kind and cells an earlier fill from this call already labelled;
        // `region` must be -1 on every cell of `art` when the call starts.
        if (z.art[start] != art || region[start] >= 0)
            continue;
        // Regions are numbered 0, 1, 2 … in the index order of their first cell.
        const int nummer = flaechen.anzahl++;
        schlange.clear();
        schlange.push_back(start);
        region[start] = nummer;
        // Uses an index, not an iterator, because the lambda pushes onto the same vector while the
        // loop runs.
        for (std::size_t kopf = 0; kopf < schlange.size(); ++kopf)
            Nachbarn(z, schlange[kopf], [&](int n) {
                if (z.art[n] == art && region[n] < 0) {
                    region[n] = nummer;
                    schlange.push_back(n);
                }
            });
        // Once the fill ends, the queue holds exactly the cells of this region, so its length is
        // the region's size.
        flaechen.groesste = std::max(flaechen.groesste, static_cast<int>(schlange.size()));
    }
    return flaechen;
}

// Steps over land from `start` to every cell, -1 where it cannot go.
void Entfernungen(const Zellen &z, int start, std::vector<int> &weit, std::vector<int> &schlange)
{
    // weit is reused for each centre, so it is reset first; -1 also marks a cell not yet reached.
    std::fill(weit.begin(), weit.end(), -1);
    schlange.clear();
    schlange.push_back(start);
    weit[start] = 0;
    for (std::size_t kopf = 0; kopf < schlange.size(); ++kopf) {
        const int i = schlange[kopf];
        Nachbarn(z, i, [&](int n) {
            if (z.art[n] == Art::Land && weit[n] < 0) {
                // Breadth-first order means the first time a cell is reached is by the fewest
                // steps. Only land cells are entered; the start counts whatever its kind.
                weit[n] = weit[i] + 1;
                schlange.push_back(n);
            }
        });
    }
}

} // namespace

// A half turn swaps the left and right halves, so Punkt uses the same cut as LinksRechts. Aus, and
// any value outside the enum, falls back to one area per page.
BereichsArt BereicheDerSpiegelung(Spiegelung spiegelung)
{
    switch (spiegelung) {
    case Spiegelung::LinksRechts:
    case Spiegelung::Punkt:
        return BereichsArt::Haelften;
    case Spiegelung::ObenUnten:
        return BereichsArt::HaelftenObenUnten;
    case Spiegelung::Vierfach:
        return BereichsArt::Viertel;
    case Spiegelung::Aus:
        break;
    }
    return BereichsArt::Seiten;
}

Bereichseinteilung BereicheEinteilen(const FeldRaster &raster, BereichsArt art)
{
    const int breite = raster.groesse().width();
    const int hoehe = raster.groesse().height();
    Bereichseinteilung e;
    e.bereich.assign(static_cast<std::size_t>(breite) * hoehe, -1);
    // Quarters give 4 areas and halves 2. Seiten starts at 0 and grows to the highest page seen,
    // so a page with no shown field still has an empty area below that page.
    e.anzahl = art == BereichsArt::Viertel ? 4 : art == BereichsArt::Seiten ? 0 : 2;
    // -1 on the middle line of an odd length.
    const auto seiteVon = [](int v, int laenge) { return v < laenge / 2 ? 0 : v >= laenge - laenge / 2 ? 1 : -1; };
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            const QPoint zelle(x, y);
            const auto ort = raster.ort(zelle);
            if (!ort)
                continue;
            int bereich = -1;
            switch (art) {
            case BereichsArt::Seiten:
                // The area is the page number minus one.
                bereich = ort->seite - 1;
                e.anzahl = std::max(e.anzahl, bereich + 1);
                break;
            case BereichsArt::Haelften:
                // With breite 5, columns 0 and 1 give 0, column 2 gives -1 and columns 3 and 4
                // give 1. With breite 4 there is no middle column.
                bereich = seiteVon(x, breite);
                break;
            case BereichsArt::HaelftenObenUnten:
                bereich = seiteVon(y, hoehe);
                break;
            case BereichsArt::Viertel: {
                const int links = seiteVon(x, breite);
                const int oben = seiteVon(y, hoehe);
                // The quarters are numbered top left 0, top right 1, bottom left 2, bottom right
                // 3. A cell on a middle row or column belongs to no quarter.
                bereich = links < 0 || oben < 0 ? -1 : oben * 2 + links;
                break;
            }
            }
            e.bereich[raster.index(zelle)] = bereich;
        }
    return e;
}

KartenStatistik StatistikErheben(const TKarte &karte, BereichsArt art)
{
    const FeldRaster raster(karte);
    const Bereichseinteilung einteilung = BereicheEinteilen(raster, art);
    KartenStatistik s;
    // One entry per area, even for areas that end up holding no field.
    s.bereiche.resize(static_cast<std::size_t>(einteilung.anzahl));

    Zellen z;
    z.breite = raster.groesse().width();
    z.hoehe = raster.groesse().height();
    z.art.assign(static_cast<std::size_t>(z.breite) * z.hoehe, Art::KeinFeld);
    // The middle of each area: sums of its cells' coordinates.
    std::vector<std::array<long, 3>> mitte(s.bereiche.size(), {0, 0, 0});
    for (int y = 0; y < z.hoehe; ++y)
        for (int x = 0; x < z.breite; ++x) {
            const QPoint zelle(x, y);
            const auto ort = raster.ort(zelle);
            if (!ort)
                continue;
            const std::uint8_t code = karte.Felder[ort->seite][ort->feld];
            const int i = raster.index(zelle);
            // Only water or land matters for the walks; the group count below keeps the finer
            // kind.
            z.art[i] = IstWasser(code) ? Art::Wasser : Art::Land;
            const int gruppe = static_cast<int>(GruppeVon(code));
            ++s.gesamt.felder;
            ++s.gesamt.gruppe[gruppe];
            // A cell on a middle line (area -1) counts only in the totals.
            if (const int b = einteilung.bereich[i]; b >= 0) {
                ++s.bereiche[b].felder;
                ++s.bereiche[b].gruppe[gruppe];
                mitte[b][0] += x;
                mitte[b][1] += y;
                ++mitte[b][2];
            }
        }

    std::vector<int> region(z.art.size(), -1);
    std::vector<int> schlange;
    // The queue never holds more than every cell, so reserving once spares reallocations in both
    // fills and in every distance walk.
    schlange.reserve(z.art.size());
    s.land = RegionenZaehlen(z, Art::Land, region, schlange);
    std::vector<int> wasserRegion(z.art.size(), -1);
    s.wasser = RegionenZaehlen(z, Art::Wasser, wasserRegion, schlange);

    // Which land regions each area holds.
    const std::size_t n = s.bereiche.size();
    // haelt[area][land region] is true when the area holds at least one cell of that region.
    std::vector<std::vector<bool>> haelt(n, std::vector<bool>(static_cast<std::size_t>(s.land.anzahl)));
    for (std::size_t i = 0; i < z.art.size(); ++i)
        if (const int b = einteilung.bereich[i]; b >= 0 && region[i] >= 0)
            haelt[b][region[i]] = true;
    // Stops at the first pair of areas that shares no region. With no areas at all, verbunden
    // stays true.
    for (std::size_t a = 0; a < n && s.verbunden; ++a)
        for (std::size_t b = a + 1; b < n && s.verbunden; ++b) {
            bool gemeinsam = false;
            for (int r = 0; r < s.land.anzahl && !gemeinsam; ++r)
                gemeinsam = haelt[a][r] && haelt[b][r];
            s.verbunden = gemeinsam;
        }
    // A single area has no pair to test, so it counts as joined only when it holds any land.
    if (n == 1)
        s.verbunden = std::find(haelt[0].begin(), haelt[0].end(), true) != haelt[0].end();

    // The centre of an area: its land cell nearest the mean of its cells.
    std::vector<int> zentrum(n, -1);
    std::vector<long> abstand(n, std::numeric_limits<long>::max());
    for (std::size_t i = 0; i < z.art.size(); ++i) {
        const int b = einteilung.bereich[i];
        if (b < 0 || z.art[i] != Art::Land)
            continue;
        // Compares x * count - sum instead of x - sum / count, which avoids division and keeps the
        // order of the distances. With cells at x 0, 1 and 2 (count 3, sum 3), x 1 gives 0 and x 0
        // gives -3.
        const long dx = static_cast<long>(i % z.breite) * mitte[b][2] - mitte[b][0];
        const long dy = static_cast<long>(i / z.breite) * mitte[b][2] - mitte[b][1];
        // The strict comparison keeps the first cell in index order when two cells are equally
        // near.
        if (const long d = dx * dx + dy * dy; d < abstand[b]) {
            abstand[b] = d;
            zentrum[b] = static_cast<int>(i);
        }
    }
    // Rows and columns of areas that have no land centre stay -1.
    s.wege.assign(n * n, -1);
    std::vector<int> weit(z.art.size());
    for (std::size_t a = 0; a < n; ++a) {
        if (zentrum[a] < 0)
            continue;
        // One walk per centre gives the distances to all the other centres; the diagonal entry
        // wege[a * n + a] is 0.
        Entfernungen(z, zentrum[a], weit, schlange);
        for (std::size_t b = 0; b < n; ++b)
            if (zentrum[b] >= 0)
                s.wege[a * n + b] = weit[zentrum[b]];
    }
    return s;
}
