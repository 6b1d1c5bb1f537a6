#pragma once

#include "hauptmenue.h"

class EditierStand;
class KartenDokument;
class QWidget;
class Werkzeugsteuerung;

// Wires "Ersetzen ...": the dialog opens on the current tile, counts as its
// choices change, and OK replaces in the selection or the whole map as one
// step, with "Kanten automatisch" as the tools have it.
void ErsetzenBefehlVerbinden(KartenDokument &dokument, const Werkzeugsteuerung &werkzeuge, const EditierStand &stand,
                             const HauptMenue &menue, QWidget &fenster);
