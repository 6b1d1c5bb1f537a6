#pragma once

#include "werkzeug.h"

// Press, drag, release: a line of fields from the press to the release with
// the current tile and the brush, in one step. Each step of the line shares
// an edge with the last, so a road or river one field wide stays connected.
// While dragging, every field that will change shows.
class LinienWerkzeug : public Werkzeug
{
    Q_OBJECT

public:
    explicit LinienWerkzeug(Werkzeugsteuerung &steuerung);

    bool druecken(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    void ziehen(Werkzeugsteuerung &steuerung, QPoint zelle) override;
    void loslassen(Werkzeugsteuerung &steuerung) override;
    void abbrechen(Werkzeugsteuerung &steuerung) override;
    std::vector<VorschauFeld> vorschau(Werkzeugsteuerung &steuerung, QPoint zelle) override;

private:
    std::vector<QPoint> zellen(Werkzeugsteuerung &steuerung) const;

    QPoint m_anfang;
    QPoint m_ende;
};
