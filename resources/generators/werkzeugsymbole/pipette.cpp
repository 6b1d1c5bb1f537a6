#include "werkzeugsymbol.h"

#include <QPainter>

namespace {

// Pipette: a dropper held at a slant, a drop of green at its tip.
const art::WerkzeugSymbol pipette(QStringLiteral("Pipette"), [](QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(8, 8);
    p.rotate(45);
    p.setPen(QPen(art::Outline, 1));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(-2.5, -8, 5, 4), 1.5, 1.5);
    p.setBrush(QColor(200, 204, 212));
    p.drawRect(QRectF(-1.5, -4, 3, 8));
    p.drawPolygon(QPolygonF{{-1.5, 4}, {1.5, 4}, {0.4, 7}, {-0.4, 7}});
    p.resetTransform();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 150, 56));
    p.drawEllipse(QPointF(3, 13), 2, 2);
});

} // namespace
