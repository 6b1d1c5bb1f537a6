#pragma once

#include "hauptmenue.h"

class EditierStand;
class Einstellungsliste;
class KartenDokument;
class QToolButton;
class TStatusLeiste;

// Wires "Spiegelung": its items and the editing state's mode follow each
// other, the status bar names the mode while one is on, and "Symmetrisch
// ergänzen", enabled only then, mirrors the source part as one step. The
// tool bar button opens the same items and shows the mode's picture.
void SpiegelBefehleVerbinden(KartenDokument &dokument, EditierStand &stand, const HauptMenue &menue,
                             QToolButton &knopf, TStatusLeiste &status);

// The mode kept between runs by its name, "aus" to "punkt".
void SpiegelungEinstellungBinden(Einstellungsliste &liste, EditierStand &stand);
