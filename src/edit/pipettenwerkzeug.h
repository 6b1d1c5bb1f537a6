#pragma once

#include "werkzeug.h"

class EditierStand;
struct TKarte;

// Takes the tile of the field under a press as the current tile; the middle
// button and Alt with the left one do the same with any tool.
class PipettenWerkzeug : public Werkzeug
{
    Q_OBJECT

public:
    explicit PipettenWerkzeug(Werkzeugsteuerung &steuerung);

    bool druecken(Werkzeugsteuerung &steuerung, QPoint zelle) override;

    // Takes the code of the field in `zelle`; nothing where no field is.
    static void aufnehmen(EditierStand &stand, const TKarte &karte, QPoint zelle);
};
