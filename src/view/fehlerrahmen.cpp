/*
 * Frames the faulty fields of one page, with the area being painted as the clip. The page's fields
 * are found by binary search in the page-sorted list, and each is drawn only if it lies near that
 * area.
 */
#include "fehlerrahmen.h"

#include "seitenflaeche.h"

#include <QPainter>

#include <algorithm>

void FehlerRahmenZeichnen(const TKarte &karte, const TSeitenFlaeche &flaeche, QPainter &painter,
                          const QRect &bereich, std::span<const FeldOrt> fehler, FehlerArt art)
{
    const auto seite = std::uint8_t(flaeche.seite());
    const auto vor = [](const FeldOrt &a, const FeldOrt &b) { return a.seite < b.seite; };
    // Only seite is compared, so `fehler` must be sorted by page; the 0 in the probe does not
    // matter.
    const auto [anfang, ende] = std::equal_range(fehler.begin(), fehler.end(), FeldOrt{seite, 0}, vor);
    if (anfang == ende)
        return;
    const bool kante = art == FehlerArt::Kante;
    painter.save();
    painter.setClipRect(bereich);
    painter.setPen(QPen(kante ? QColor(230, 0, 0) : QColor(230, 0, 230), 2));
    painter.setBrush(Qt::NoBrush);
    for (auto ort = anfang; ort != ende; ++ort) {
        const QRect ziel = flaeche.flaechenRechteck(FeldRechteck(karte, ort->feld));
        // Small zooms leave too little room for the inner frame's full inset.
        const int einzug = kante ? 1 : std::min(3, ziel.width() / 4);
        // The field is widened by a pixel to allow for the 2 px pen reaching past the frame.
        if (ziel.adjusted(-1, -1, 1, 1).intersects(bereich))
            painter.drawRect(ziel.adjusted(einzug, einzug, -einzug, -einzug));
    }
    painter.restore();
}
