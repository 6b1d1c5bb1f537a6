#pragma once

#include "feldort.h"
#include "karte.h"
#include "spiegelung.h"

#include <vector>

// The fields whose corners do not show, turned over as the mirror mode turns
// them, the corners of one of their mirror images: a coast facing a meadow, a
// desert facing water. Decorations count by their ground, so a tree opposite
// plain meadow is no fault. Fields whose image is no field (a page layout
// that is not symmetric itself) have nothing to compare with and are left
// out. Sorted by page and field; empty for Spiegelung::Aus.
std::vector<FeldOrt> SpiegelFehler(const TKarte &karte, Spiegelung spiegelung);
