#pragma once

#include "werkzeug.h"

#include <span>

// Paints the current tile on every field the pointer passes with the button
// held; press, moves and release are one step of the history. With the edge
// switch on, the borders round the painted fields follow, and the preview
// shows them too.
class PinselWerkzeug : public Werkzeug
{
    Q_OBJECT

public:
    explicit PinselWerkzeug(QObject *parent);

    bool druecken(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    void ziehen(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    std::vector<VorschauFeld> vorschau(Werkzeugsteuerung &steuerung, QPoint zelle) override;

private:
    // The cell the stroke reached last.
    QPoint m_letzte;
};

// What a brush press on `zellen` would lay: the painted fields, also where
// they keep their code, and every field the edge brush changes round them.
std::vector<VorschauFeld> PinselVorschau(Werkzeugsteuerung &steuerung, std::span<const QPoint> zellen);
