#include "werkzeugliste.h"

#include "auswahlwerkzeug.h"
#include "fuellwerkzeug.h"
#include "pinselwerkzeug.h"
#include "pipettenwerkzeug.h"
#include "rechteckwerkzeug.h"

namespace {

template<class... Werkzeuge>
std::vector<Werkzeug *> liste(QObject *eltern)
{
    return {new Werkzeuge(eltern)...};
}

} // namespace

std::vector<Werkzeug *> WerkzeugeAnlegen(QObject *eltern)
{
    return liste<PinselWerkzeug,
                 FuellWerkzeug,
                 RechteckWerkzeug,
                 AuswahlWerkzeug,
                 PipettenWerkzeug>(eltern);
}
