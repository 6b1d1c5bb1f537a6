#pragma once

#include "rahmenwerkzeug.h"

// Paints the rectangle of fields dragged open from the press to the release
// with the current tile, in one step, the border inside it; while dragging,
// the outline and every field that will change show.
class RechteckWerkzeug : public RahmenWerkzeug
{
    Q_OBJECT

public:
    explicit RechteckWerkzeug(Werkzeugsteuerung &steuerung);

    bool druecken(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    void ziehen(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    void loslassen(Werkzeugsteuerung &steuerung) override;
    std::vector<VorschauFeld> vorschau(Werkzeugsteuerung &steuerung, QPoint zelle) override;

protected:
    RechteckWerkzeug(const WerkzeugInfo &info, Werkzeugsteuerung &steuerung) : RahmenWerkzeug(info, steuerung) {}
    // The cells the area within the outline covers.
    virtual std::vector<QPoint> zellen(const FeldRaster &raster, QRect rahmen) const;

private:
    void flaecheZeigen(Werkzeugsteuerung &steuerung) const;
};
