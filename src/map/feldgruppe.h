#pragma once

#include <array>
#include <cstdint>

// What a field shows, coarsely, for counting a map's ground: the tile
// catalogue's families, rock apart, and whatever no palette button paints.
enum class FeldGruppe : std::uint8_t { Wasser, Sand, Wiese, Wald, Strasse, Fels, Sonstige };

constexpr int AnzahlFeldGruppen = 7;

// The group of any code 0..255, by the catalogue tile drawn with the same
// image: its "&Karte" submenu gives the family (the street has none), an item
// naming "Fels" is rock, and codes drawn like no palette button's tile
// (soiled meadow, the street copies 94..99) are Sonstige.
FeldGruppe GruppeVon(std::uint8_t code);

// The group's key in reports: "wasser", "sand", "wiese", "wald", "strasse",
// "fels", "sonstige".
const char *GruppenSchluessel(FeldGruppe gruppe);

// The groups in report order.
constexpr std::array<FeldGruppe, AnzahlFeldGruppen> AlleFeldGruppen = {
    FeldGruppe::Wasser, FeldGruppe::Sand,     FeldGruppe::Wiese,   FeldGruppe::Wald,
    FeldGruppe::Strasse, FeldGruppe::Fels, FeldGruppe::Sonstige,
};

// True for a field one cannot walk over: mostly sea (three or four water
// corners) or the lake. A straight shore and a sea corner are walkable
// along their land; the island is land in the sea.
bool IstWasser(std::uint8_t code);
