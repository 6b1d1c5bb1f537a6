#pragma once

#include "feldraster.h"
#include "spiegelung.h"
#include "zufallsquelle.h"

#include <vector>

// Lays a road network over the fields marked `befahrbar` (one flag per cell
// of the raster): `anzahl` + 1 places on the largest stretch of land, chosen
// far apart, joined one by one to the roads already laid by the cheapest way
// over open meadow, which bends gently, keeps off shores and the outermost
// fields and never runs beside another road: a road ends where it meets
// one. Fields join by their edges, and no four road fields form a square, so
// there are no double roads. With a mirror mode the places lie in the source part, every road is
// laid in all its images at once, and one place on each axis links the
// parts. Returns the road flag per cell.
std::vector<bool> StrassenLegen(const FeldRaster &raster, const std::vector<bool> &befahrbar, int anzahl,
                                Spiegelung spiegelung, Zufallsquelle &zufall);
