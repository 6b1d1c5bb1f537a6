/*
 * Registers the fill tool's picture: a grey pail with a blue water surface, drawn in a frame moved
 * and turned 40 degrees, then a blue stream in plain coordinates.
 */
#include "werkzeugsymbol.h"

#include <QPainter>

namespace {

// Fill: a tipped pail pouring water.
const art::WerkzeugSymbol fuellen(QStringLiteral("Fuellen"), [](QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(art::Outline, 0.9));
    p.setBrush(QColor(200, 204, 212));
    p.translate(9.5, 7);
    p.rotate(40);
    p.drawPolygon(QPolygonF{{-5, -4}, {5, -4}, {4, 5}, {-4, 5}});
    p.setBrush(QColor(40, 100, 190));
    p.drawEllipse(QPointF(0, -4), 5, 1.6);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-5, -9, 10, 9), 0, 180 * 16);
    // The stream's points below are plain picture pixels, so the rotation must be undone first.
    p.resetTransform();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 100, 190));
    p.drawPolygon(QPolygonF{{3, 5}, {5, 8}, {4.5, 11}, {2.5, 14.5}, {0.5, 12}, {1.5, 8}});
});

} // namespace
