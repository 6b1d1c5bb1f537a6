#pragma once

#include "eckengitter.h"
#include "feldentwurf.h"
#include "feldraster.h"
#include "spiegelung.h"

#include <vector>

// A symmetric map is one part repeated: the left half for "links-rechts" and
// "punkt", the top half for "oben-unten", the top-left quarter for
// "vierfach". Every other cell copies a cell of that part.

// The source cell `zelle` copies and the flips that carry its tile here;
// `zelle` itself, unflipped, when it lies in the source part.
Spiegelbild Quellfeld(const FeldRaster &raster, QPoint zelle, Spiegelung spiegelung);
// The lattice point `punkt` copies.
QPoint Quellpunkt(const FeldRaster &raster, QPoint punkt, Spiegelung spiegelung);

// Gives every lattice point outside the source part its source point's
// terrain. Where a field then shows a pattern no tile draws (at an axis
// through the middle of a row, or where the half turn brings water beside
// sand), its odd corners turn to meadow in every image at once, until every
// field can be drawn: the lattice stays exactly symmetric.
void GitterSymmetrisch(EckenGitter &gitter, Spiegelung spiegelung);

// Gives every field outside the source part its source field's tile, turned
// as the image asks; trees, street and variants are copied as they are.
void FelderSymmetrisch(FeldEntwurf &entwurf, const FeldRaster &raster, Spiegelung spiegelung);

// After painting: every image of a changed field takes its source field's
// tile, turned.
void BilderAngleichen(FeldEntwurf &entwurf, const FeldRaster &raster, Spiegelung spiegelung);

// True where copied images can disagree with the fields beside them: a page
// of the arrangement is missing, so some fields have no image while their
// neighbours do, or an axis runs through the middle of a row or column of
// fields (an odd number of pages and of fields across or down).
bool NahtMoeglich(const FeldRaster &raster, Spiegelung spiegelung);

// After BilderAngleichen, where NahtMoeglich: the corners round the changed
// fields become those of their sources and every field round them shows its
// corners, so no seam is left.
void NahtSchliessen(FeldEntwurf &entwurf, const FeldRaster &raster, Spiegelung spiegelung);

// "Symmetrisch ergänzen": the fields that copy the source part, turned, and
// those that make the seam consistent where an axis runs through a row or
// column of fields; the changes as one list.
std::vector<FeldCode> SymmetrischErgaenzt(const TKarte &karte, Spiegelung spiegelung);
