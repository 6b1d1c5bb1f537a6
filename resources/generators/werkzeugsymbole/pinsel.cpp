#include "werkzeugsymbol.h"

#include <QPainter>

namespace {

// Brush: a wooden handle, a metal ferrule and a tip dipped in water.
const art::WerkzeugSymbol pinsel(QStringLiteral("Pinsel"), [](QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(art::Outline, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 1.5), QPointF(8, 7.5));
    p.setPen(QPen(QColor(170, 110, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 1.5), QPointF(8, 7.5));
    p.setPen(QPen(art::Outline, 0.8));
    p.setBrush(QColor(190, 194, 204));
    p.drawPolygon(QPolygonF{{6.5, 6.5}, {9.5, 9.5}, {8, 11}, {5, 8}});
    p.setBrush(QColor(40, 100, 190));
    p.drawPolygon(QPolygonF{{5, 8}, {8, 11}, {5.5, 14}, {1.5, 14.5}, {2, 10.5}});
});

} // namespace
