/*
 * Creates the painting tools, each constructed with the manager, in the order the manager lists
 * them for the menu and the tool bar.
 */
#include "werkzeugliste.h"

#include "auswahlwerkzeug.h"
#include "ellipsenwerkzeug.h"
#include "fuellwerkzeug.h"
#include "linienwerkzeug.h"
#include "pinselwerkzeug.h"
#include "pipettenwerkzeug.h"
#include "rechteckwerkzeug.h"

namespace {

template<class... Werkzeuge>
std::vector<Werkzeug *> liste(Werkzeugsteuerung &steuerung)
{
    // The pack expansion builds the list in template-argument order, so the order of the names
    // below is the order of the tools.
    return {new Werkzeuge(steuerung)...};
}

} // namespace

std::vector<Werkzeug *> WerkzeugeAnlegen(Werkzeugsteuerung &steuerung)
{
    return liste<PinselWerkzeug,
                 FuellWerkzeug,
                 RechteckWerkzeug,
                 LinienWerkzeug,
                 EllipsenWerkzeug,
                 AuswahlWerkzeug,
                 PipettenWerkzeug>(steuerung);
}
