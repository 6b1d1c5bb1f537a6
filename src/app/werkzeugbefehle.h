#pragma once

#include "hauptmenue.h"

class EditierStand;
class QWidget;
class TStatusLeiste;
class Werkzeugsteuerung;

// Wires the switches "Kanten automatisch" and "Zufall" under "&Karte" (their
// tool bar buttons mirror the items) to the editing state, cut, copy, paste
// and delete to the tools, and the chosen tool and the selection to the
// status bar: the items follow the selection and the clipboard. Esc in
// `fenster` ends a paste, a selection or a rectangle being dragged.
void WerkzeugBefehleVerbinden(Werkzeugsteuerung &werkzeuge, EditierStand &stand, const HauptMenue &menue,
                              TStatusLeiste &status, QWidget &fenster);
