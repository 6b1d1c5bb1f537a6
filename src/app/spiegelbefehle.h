#pragma once

#include "hauptmenue.h"

class EditierStand;
class Einstellungsliste;
class KartenDokument;
class TStatusLeiste;

// Wires "Spiegelung": its items and the editing state's mode follow each
// other, the status bar names the mode while one is on, and "Symmetrisch
// ergänzen", enabled only then, mirrors the source part as one step.
void SpiegelBefehleVerbinden(KartenDokument &dokument, EditierStand &stand, const HauptMenue &menue,
                             TStatusLeiste &status);

// The mode kept between runs by its name, "aus" to "punkt".
void SpiegelungEinstellungBinden(Einstellungsliste &liste, EditierStand &stand);
