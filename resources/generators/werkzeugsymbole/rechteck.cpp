#include "werkzeugsymbol.h"

#include <QPainter>

namespace {

// Rectangle: a block of meadow with a light upper and left edge.
const art::WerkzeugSymbol rechteck(QStringLiteral("Rechteck"), [](QPainter &p) {
    p.setPen(art::Outline);
    p.setBrush(QColor(70, 150, 56));
    p.drawRect(1, 3, 13, 10);
    p.setPen(QColor(120, 190, 96));
    p.drawLine(2, 4, 13, 4);
    p.drawLine(2, 4, 2, 12);
});

} // namespace
