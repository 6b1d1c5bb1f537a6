/*
 * Sorts tile codes into coarse ground groups and tells which codes are water. GruppeVon looks up a
 * table built once from the tile catalogue. Each catalogue entry's palette, menu and item text
 * decide its group, which is stored under the entry's image number, so every code drawn with that
 * image shares the group. IstWasser decides by the terrain at a field's corners, except for the
 * lake and island images, which it decides by image alone.
 */
#include "feldgruppe.h"

#include "feldecken.h"
#include "feldkatalog.h"

#include <algorithm>
#include <cstring>

namespace {

FeldGruppe KatalogGruppe(const FeldTyp &typ)
{
    // The tests run in this order: no palette first, then no menu (street), then rock by item
    // text. A rock item in any menu therefore counts as Fels.
    if (typ.palette == Palette::Keine)
        return FeldGruppe::Sonstige;
    if (typ.menue == nullptr)
        return FeldGruppe::Strasse;
    if (std::strstr(typ.menuePunkt, "Fels") != nullptr)
        return FeldGruppe::Fels;
    if (std::strcmp(typ.menue, "&Wasser") == 0)
        return FeldGruppe::Wasser;
    if (std::strcmp(typ.menue, "&Sand") == 0)
        return FeldGruppe::Sand;
    if (std::strcmp(typ.menue, "&Bäume") == 0)
        return FeldGruppe::Wald;
    return FeldGruppe::Wiese;
}

// One group per tile image, worked out once from the catalogue.
std::array<FeldGruppe, AnzahlFeldBilder> BildGruppen()
{
    std::array<FeldGruppe, AnzahlFeldBilder> gruppen;
    // Images that no catalogue entry uses keep Sonstige.
    gruppen.fill(FeldGruppe::Sonstige);
    for (const FeldTyp &typ : FeldKatalog())
        gruppen[BildNummer(typ.code)] = KatalogGruppe(typ);
    return gruppen;
}

} // namespace

FeldGruppe GruppeVon(std::uint8_t code)
{
    static const std::array<FeldGruppe, AnzahlFeldBilder> kGruppen = BildGruppen();
    return kGruppen[BildNummer(code)];
}

const char *GruppenSchluessel(FeldGruppe gruppe)
{
    static constexpr const char *kSchluessel[AnzahlFeldGruppen] = {"wasser", "sand",  "wiese",   "wald",
                                                                   "strasse", "fels", "sonstige"};
    return kSchluessel[static_cast<int>(gruppe)];
}

bool IstWasser(std::uint8_t code)
{
    static const int kSee = BildNummer(19);
    static const int kInsel = BildNummer(49);
    const int bild = BildNummer(code);
    if (bild == kSee || bild == kInsel)
        return bild == kSee;
    const auto ecken = FeldEcken(code).ecke;
    return std::count(ecken.begin(), ecken.end(), Gelaende::Wasser) >= 3;
}
