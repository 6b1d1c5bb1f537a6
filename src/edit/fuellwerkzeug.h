#pragma once

#include "werkzeug.h"

// Fills the region of fields of the same tile that touch edge to edge,
// across page borders, with the current tile, in one step.
class FuellWerkzeug : public Werkzeug
{
    Q_OBJECT

public:
    explicit FuellWerkzeug(Werkzeugsteuerung &steuerung);

    bool druecken(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    std::vector<VorschauFeld> vorschau(Werkzeugsteuerung &steuerung, QPoint zelle) override;
};
