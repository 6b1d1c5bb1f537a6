#pragma once

#include "rechteckwerkzeug.h"

// The ellipse inscribed in the rectangle dragged open, filled with the
// current tile in one step, the border inside it as the rectangle has it;
// Shift makes it a circle. The status bar names its size while it is dragged.
class EllipsenWerkzeug : public RechteckWerkzeug
{
    Q_OBJECT

public:
    explicit EllipsenWerkzeug(Werkzeugsteuerung &steuerung);

    QString statusText() const override;
    void loslassen(Werkzeugsteuerung &steuerung) override;
    void abbrechen(Werkzeugsteuerung &steuerung) override;

protected:
    QPoint ende(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    std::vector<QPoint> zellen(const FeldRaster &raster, QRect rahmen) const override;

private:
    QSize m_groesse;
};
