#pragma once

#include "hauptmenue.h"

class EditierStand;
class KartenAnsicht;
class KartenDokument;
class QMainWindow;

// Wires "Karte&nstatistik" under "&Ansicht" to the statistics dock on the
// right of the window, shown and hidden with the item, which follows the
// dock when it is closed by its own button. The dock's areas follow the
// mirror mode; "S&piegelfehler zeigen" under "&Ansicht" and the dock's box
// are one action, and the faults it marks are framed in the view.
void StatistikDockVerbinden(const KartenDokument &dokument, const EditierStand &stand, const HauptMenue &menue,
                            KartenAnsicht &ansicht, QMainWindow &fenster);
