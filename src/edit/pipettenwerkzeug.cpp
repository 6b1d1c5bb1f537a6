/*
 * The pipette: a press copies the tile code of the field under it into the editing state.
 * aufnehmen is static, so other input paths can call it without an instance of the tool.
 */
#include "pipettenwerkzeug.h"

#include "editierstand.h"
#include "feldraster.h"
#include "werkzeugsteuerung.h"

PipettenWerkzeug::PipettenWerkzeug(Werkzeugsteuerung &steuerung)
    : Werkzeug({QStringLiteral("Pipette"), QStringLiteral("Pipette"), QStringLiteral("P&ipette"),
                QKeySequence(Qt::Key_I), 10169},
               steuerung)
{
}

bool PipettenWerkzeug::druecken(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    aufnehmen(steuerung.stand(), steuerung.karte(), zelle);
    // Returns false, where the painting tools return true.
    return false;
}

void PipettenWerkzeug::aufnehmen(EditierStand &stand, const TKarte &karte, QPoint zelle)
{
    if (const auto ort = FeldRaster(karte).ort(zelle))
        stand.setFeldtyp(karte.Felder[ort->seite][ort->feld]);
}
