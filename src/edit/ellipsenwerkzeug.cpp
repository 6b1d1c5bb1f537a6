/*
 * Reuses the rectangle tool's drag and single-step fill, supplying its own cells and an optional
 * square constraint. It also tracks the dragged size for the status bar, from the first move until
 * the release or cancellation.
 */
#include "ellipsenwerkzeug.h"

#include "feldformen.h"
#include "werkzeugsteuerung.h"

#include <algorithm>
#include <cstdlib>

EllipsenWerkzeug::EllipsenWerkzeug(Werkzeugsteuerung &steuerung)
    : RechteckWerkzeug({QStringLiteral("Ellipse"), QStringLiteral("Ellipse"), QStringLiteral("&Ellipse"),
                        QKeySequence(Qt::Key_E), 10172},
                       steuerung)
{
}

QString EllipsenWerkzeug::statusText() const
{
    // With no drag in progress, only the tool's name shows.
    if (m_groesse.isEmpty())
        return info().name;
    return QStringLiteral("%1 %2 × %3").arg(info().name).arg(m_groesse.width()).arg(m_groesse.height());
}

void EllipsenWerkzeug::loslassen(Werkzeugsteuerung &steuerung)
{
    RechteckWerkzeug::loslassen(steuerung);
    // Clearing the size after the base class has ended the drag brings the status text back to the
    // bare name.
    m_groesse = {};
    emit statusGeaendert();
}

void EllipsenWerkzeug::abbrechen(Werkzeugsteuerung &steuerung)
{
    RechteckWerkzeug::abbrechen(steuerung);
    m_groesse = {};
    emit statusGeaendert();
}

// With Shift the rectangle is a square as large as the drag's longer side.
QPoint EllipsenWerkzeug::ende(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    if (steuerung.tasten().testFlag(Qt::ShiftModifier)) {
        const QPoint weg = zelle - m_anfang;
        const int seite = std::max(std::abs(weg.x()), std::abs(weg.y()));
        // Each sign of the drag is kept. From (0,0) to (3,-1) the side is 3, so the end becomes
        // (3,-3), and m_groesse is 4 × 4 because both end cells are included.
        zelle = m_anfang + QPoint(weg.x() < 0 ? -seite : seite, weg.y() < 0 ? -seite : seite);
    }
    m_groesse = ZellRechteck(m_anfang, zelle).size();
    emit statusGeaendert();
    return zelle;
}

std::vector<QPoint> EllipsenWerkzeug::zellen(const FeldRaster &raster, QRect rahmen) const
{
    return EllipsenZellen(raster, rahmen);
}
