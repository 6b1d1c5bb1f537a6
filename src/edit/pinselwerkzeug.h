#pragma once

#include "werkzeug.h"

#include <optional>
#include <span>

class EditierStand;
class QActionGroup;

// Paints the current tile with the brush's footprint on every field the
// pointer passes with the button held, the swept area without gaps; press,
// moves and release are one step of the history. Shift with a press draws a
// line from the field painted last. With the edge switch on, the borders
// round the painted fields follow, and the preview shows them too. Its
// options are the brush's size ("[" and "]") and shape.
class PinselWerkzeug : public Werkzeug
{
    Q_OBJECT

public:
    explicit PinselWerkzeug(Werkzeugsteuerung &steuerung);

    QString statusText() const override;
    WerkzeugOptionen optionen() const override;
    bool druecken(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    void ziehen(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    std::vector<VorschauFeld> vorschau(Werkzeugsteuerung &steuerung, QPoint zelle) override;

private:
    EditierStand &m_stand;
    QAction *m_kleiner;
    QAction *m_groesser;
    QAction *m_eckig;
    QAction *m_rund;
    QActionGroup *m_formen;
    // The cell the stroke reached last; kept after the release for Shift.
    std::optional<QPoint> m_letzte;
};

// What a brush press on `zellen` would lay: the painted fields, also where
// they keep their code, and every field the edge brush changes round them.
std::vector<VorschauFeld> PinselVorschau(Werkzeugsteuerung &steuerung, std::span<const QPoint> zellen);
