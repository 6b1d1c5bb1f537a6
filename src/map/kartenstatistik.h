#pragma once

#include "feldgruppe.h"
#include "feldraster.h"
#include "karte.h"
#include "spiegelung.h"

#include <array>
#include <cstdint>
#include <vector>

// How a map is cut into player areas: one per page, the left and right
// halves, the top and bottom halves, or the four quarters of the whole
// picture the pages form.
enum class BereichsArt : std::uint8_t { Seiten, Haelften, HaelftenObenUnten, Viertel };

// The areas a mirror mode gives each player: the halves either side of its
// axis, the quarters of the fourfold mode, the left and right halves that a
// half turn swaps; none (Seiten) without a mode.
BereichsArt BereicheDerSpiegelung(Spiegelung spiegelung);

// The area of every cell of a raster (FeldRaster::index), -1 for none: the
// middle column or row of an odd width or height belongs to no half.
struct Bereichseinteilung
{
    int anzahl = 0;
    std::vector<int> bereich;
};

Bereichseinteilung BereicheEinteilen(const FeldRaster &raster, BereichsArt art);

// Fields in all, and per group.
struct GelaendeZahlen
{
    int felder = 0;
    std::array<int, AnzahlFeldGruppen> gruppe{};

    int operator[](FeldGruppe g) const { return gruppe[static_cast<int>(g)]; }
};

// Regions of land or water joined edge to edge (as the fill joins them),
// across page borders.
struct Flaechen
{
    int anzahl = 0;
    int groesste = 0;
};

struct KartenStatistik
{
    GelaendeZahlen gesamt;
    std::vector<GelaendeZahlen> bereiche;
    Flaechen land;
    Flaechen wasser;
    // True when every two areas share a land region, so each player can walk
    // to every other; false too when an area has no land.
    bool verbunden = true;
    // Steps over land, edge to edge, between the centres of two areas (the
    // land field nearest the middle of each); -1 when there is no such path
    // or an area has no land. Row by row, anzahl x anzahl.
    std::vector<int> wege;

    int weg(int von, int nach) const { return wege[static_cast<std::size_t>(von) * bereiche.size() + nach]; }
};

// Counts the fields of the shown pages (as the view lays them out) by group,
// for the whole map and per area, and measures land and water.
KartenStatistik StatistikErheben(const TKarte &karte, BereichsArt art);
