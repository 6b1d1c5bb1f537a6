#pragma once

#include "karte.h"
#include "spiegelung.h"

class QPainter;
class QRect;
class TSeitenFlaeche;

// Draws the axes of `spiegelung` over one page, dashed white on black, through
// the middle of the shown pages' bounding box: a vertical line for
// "links-rechts", a horizontal one for "oben-unten", both for "vierfach", and
// a ring round the centre for "punkt". On screen only, never into a picture.
void SpiegelAchsenZeichnen(const TKarte &karte, Spiegelung spiegelung, const TSeitenFlaeche &flaeche,
                           QPainter &painter, const QRect &bereich);
