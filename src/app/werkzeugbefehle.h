#pragma once

#include "hauptmenue.h"

class EditierStand;
class QWidget;
class TStandardleiste;
class TStatusLeiste;
class Werkzeugsteuerung;

// Wires the switches "Kanten automatisch" and "Zufall" under "&Karte" (their
// tool bar buttons mirror the items) to the editing state, cut, copy, paste,
// delete, flip and turn to the tools, and the chosen tool and the selection to the
// status bar, its options to the tool bar: the items follow the selection
// and the clipboard. The tools' option keys ("[" and "]") and Esc work in
// `fenster`; Esc ends a paste, a selection or a rectangle being dragged.
void WerkzeugBefehleVerbinden(Werkzeugsteuerung &werkzeuge, EditierStand &stand, const HauptMenue &menue,
                              TStandardleiste &leiste, TStatusLeiste &status, QWidget &fenster);
