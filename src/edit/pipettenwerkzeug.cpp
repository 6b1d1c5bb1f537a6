#include "pipettenwerkzeug.h"

#include "editierstand.h"
#include "feldraster.h"
#include "helpcontexts.h"
#include "werkzeugsteuerung.h"

PipettenWerkzeug::PipettenWerkzeug(Werkzeugsteuerung &steuerung)
    : Werkzeug({QStringLiteral("Pipette"), QStringLiteral("Pipette"), QStringLiteral("P&ipette"), 20,
                QKeySequence(Qt::Key_I), HilfeKontext::Pipette},
               steuerung)
{
}

bool PipettenWerkzeug::druecken(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    aufnehmen(steuerung.stand(), steuerung.karte(), zelle);
    return false;
}

void PipettenWerkzeug::aufnehmen(EditierStand &stand, const TKarte &karte, QPoint zelle)
{
    if (const auto ort = FeldRaster(karte).ort(zelle))
        stand.setFeldtyp(karte.Felder[ort->seite][ort->feld]);
}
