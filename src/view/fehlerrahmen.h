#pragma once

#include "feldort.h"
#include "karte.h"

#include <span>

class QPainter;
class QRect;
class TSeitenFlaeche;

// Which check found the fields: edge faults are framed in red along the
// rim, symmetry faults in magenta a little further in, so a field with both
// shows both.
enum class FehlerArt { Kante, Spiegel };

// Draws a frame over every field of `fehler` (sorted by page) that lies on
// this surface's page, inside `bereich`: on screen only, over the tiles,
// never into the map or a picture of it.
void FehlerRahmenZeichnen(const TKarte &karte, const TSeitenFlaeche &flaeche, QPainter &painter,
                          const QRect &bereich, std::span<const FeldOrt> fehler, FehlerArt art);
