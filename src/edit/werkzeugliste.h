#pragma once

#include "werkzeug.h"

#include <vector>

// The painting tools in the order of the menu and the tool bar, children of
// the manager; the first is chosen at start.
std::vector<Werkzeug *> WerkzeugeAnlegen(Werkzeugsteuerung &steuerung);
