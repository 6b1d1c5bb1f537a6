#pragma once

#include "rahmenwerkzeug.h"

// Paints the rectangle of fields dragged open from the press to the release
// with the current tile, in one step, the border inside it; while dragging,
// the outline and every field that will change show.
class RechteckWerkzeug : public RahmenWerkzeug
{
    Q_OBJECT

public:
    explicit RechteckWerkzeug(QObject *parent);

    bool druecken(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    void ziehen(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    void loslassen(Werkzeugsteuerung &steuerung) override;
    std::vector<VorschauFeld> vorschau(Werkzeugsteuerung &steuerung, QPoint zelle) override;

private:
    static void flaecheZeigen(Werkzeugsteuerung &steuerung);
};
