#include "werkzeugsymbol.h"

#include <QPainter>

namespace {

// Line: a staircase of fields from bottom left to top right, each step
// sharing an edge.
const art::WerkzeugSymbol linie(QStringLiteral("Linie"), [](QPainter &p) {
    for (const QPoint feld : {QPoint(1, 11), QPoint(4, 11), QPoint(4, 8), QPoint(7, 8), QPoint(10, 8),
                              QPoint(10, 5), QPoint(10, 2)})
        p.fillRect(QRect(feld, QSize(3, 3)), QColor(40, 100, 190));
});

} // namespace
