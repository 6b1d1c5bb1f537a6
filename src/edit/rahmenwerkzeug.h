#pragma once

#include "werkzeug.h"

// A tool that drags an outline of cells open from the press to the pointer:
// the rectangle and the selection, which differ in what the release does.
class RahmenWerkzeug : public Werkzeug
{
    Q_OBJECT

public:
    using Werkzeug::Werkzeug;

    bool druecken(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    void ziehen(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    void abbrechen(Werkzeugsteuerung &steuerung) override;

protected:
    // The corner opposite the press for the pointer in `zelle`.
    virtual QPoint ende(Werkzeugsteuerung &, QPoint zelle) { return zelle; }

    // The cell the press began on.
    QPoint m_anfang;
};
