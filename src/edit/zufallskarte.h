#pragma once

#include "karte.h"
#include "spiegelung.h"

#include <cstdint>

// What a random map is made from. The same settings give the same map, byte
// for byte, on every machine.
struct ZufallskartenEinstellungen
{
    static constexpr int MaxAnteil = 60;
    static constexpr int MaxStrassen = 6;
    static constexpr std::uint32_t MaxSaat = 2147483647;

    int seiten = 4;     // 1..16, laid out like every map's pages
    int wasser = 20;    // per cent of the map's area
    int sand = 15;      // per cent of the map's area
    int wald = 15;      // per cent of the fields
    int strassen = 2;   // 0..MaxStrassen
    bool variantenMischen = true;
    std::uint32_t saat = 1;
    Spiegelung symmetrie = Spiegelung::Aus;

    friend bool operator==(const ZufallskartenEinstellungen &, const ZufallskartenEinstellungen &) = default;
};

// Gives the map the standard size of `seiten` pages and fills them with a
// random landscape: lakes and deserts as calm areas with their shores and
// borders drawn (water and sand never meet), forests as ragged clumps with
// clearings and their species in groves, flowers, stones and desert variants
// in patches, and roads joining places far apart. Water and sand cover their
// share of the area (a shore field counts by the part of it that is water),
// forest its share of the fields as far as the meadow left over allows, and
// a quarter of that meadow stays open. With a mirror mode the source part is
// built and copied onto the others, so the map is exactly symmetric. Name,
// time limit and tile images are left as they are.
void ZufallskarteErzeugen(TKarte &karte, const ZufallskartenEinstellungen &einstellungen);
