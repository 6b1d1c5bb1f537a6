#pragma once

#include "hauptmenue.h"

class KartenDokument;
class QMainWindow;

// Wires "Karte&nstatistik" under "&Ansicht" to the statistics dock on the
// right of the window, shown and hidden with the item, which follows the
// dock when it is closed by its own button.
void StatistikDockVerbinden(const KartenDokument &dokument, const HauptMenue &menue, QMainWindow &fenster);
