#pragma once

#include "feldentwurf.h"
#include "feldraster.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

// What "Ersetzen ..." looks for: one tile code, or with `familie` every code
// drawn with the same picture (as the fill compares fields).
struct ErsetzenSuche
{
    std::uint8_t code = 1;
    bool familie = false;
};

// The fields within `zellen` (the whole map when empty) that match, as cells.
std::vector<QPoint> ErsetzenTreffer(const FeldEntwurf &entwurf, const FeldRaster &raster, ErsetzenSuche suche,
                                    QRect zellen = {});

// Puts `neu` into every field that matches. With `kanten`, a tile that paints
// a whole terrain takes its corners along and the borders round the replaced
// fields are redrawn, as the brush does, so the map stays consistent. Returns
// the number of fields that matched.
int Ersetzen(FeldEntwurf &entwurf, const FeldRaster &raster, ErsetzenSuche suche, std::uint8_t neu, bool kanten,
             QRect zellen = {});
