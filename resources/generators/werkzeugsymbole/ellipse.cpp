#include "werkzeugsymbol.h"

#include <QPainter>

namespace {

// Ellipse: a filled oval of desert sand with a dark rim.
const art::WerkzeugSymbol ellipse(QStringLiteral("Ellipse"), [](QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(art::Outline, 1));
    p.setBrush(QColor(222, 196, 132));
    p.drawEllipse(QRectF(1.5, 3.5, 13, 9));
});

} // namespace
