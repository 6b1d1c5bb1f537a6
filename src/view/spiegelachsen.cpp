#include "spiegelachsen.h"

#include "flaechenanordnen.h"
#include "seitenflaeche.h"

#include <QLine>
#include <QPainter>

#include <algorithm>
#include <vector>

void SpiegelAchsenZeichnen(const TKarte &karte, Spiegelung spiegelung, const TSeitenFlaeche &flaeche,
                           QPainter &painter, const QRect &bereich)
{
    if (spiegelung == Spiegelung::Aus)
        return;
    const QSize umfang = KartenUmfang(karte);
    // The whole map on this surface, so that the dashes of neighbouring
    // pages run on without a jump; the middle is the edge before its pixel.
    const QRect karteHier = flaeche.flaechenRechteckDerKarte(QRect(QPoint(0, 0), umfang));
    const QPoint mitte =
        flaeche.flaechenRechteckDerKarte(QRect(QPoint(umfang.width() / 2, umfang.height() / 2), QSize(1, 1))).topLeft();
    std::vector<QLine> linien;
    if (spiegelung == Spiegelung::LinksRechts || spiegelung == Spiegelung::Vierfach)
        linien.emplace_back(mitte.x(), karteHier.top(), mitte.x(), karteHier.bottom());
    if (spiegelung == Spiegelung::ObenUnten || spiegelung == Spiegelung::Vierfach)
        linien.emplace_back(karteHier.left(), mitte.y(), karteHier.right(), mitte.y());
    const int ring = std::max(6, flaeche.flaechenRechteck(QRect(0, 0, karte.FeldGroesse, 1)).width() / 2);
    const QRect umRing(mitte - QPoint(ring, ring), QSize(2 * ring, 2 * ring));
    painter.save();
    painter.setClipRect(bereich);
    painter.setBrush(Qt::NoBrush);
    // Black under white dashes shows on every tile.
    for (const QPen &stift : {QPen(Qt::black, 2), QPen(Qt::white, 2, Qt::DashLine)}) {
        painter.setPen(stift);
        painter.drawLines(linien.data(), int(linien.size()));
        if (spiegelung == Spiegelung::Punkt) {
            painter.drawEllipse(umRing);
            painter.drawPoint(mitte);
        }
    }
    painter.restore();
}
