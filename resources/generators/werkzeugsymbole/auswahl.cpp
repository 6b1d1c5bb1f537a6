/*
 * Registers the selection tool's picture: a dashed one-pixel rectangle in the outline colour, with
 * no fill inside.
 */
#include "werkzeugsymbol.h"

#include <QPainter>

namespace {

// Selection: a dashed frame.
const art::WerkzeugSymbol auswahl(QStringLiteral("Auswahl"), [](QPainter &p) {
    QPen pen(art::Outline, 1);
    pen.setDashPattern({2, 2});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 3, 13, 10);
});

} // namespace
