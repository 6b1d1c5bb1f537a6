/*
 * Finds the fields that match a search and replaces them through the brush painter. Replacement
 * thereby gets the same corner and border handling as painting.
 */
#include "ersetzen.h"

#include "feldkatalog.h"
#include "feldformen.h"
#include "kantenpinsel.h"

std::vector<QPoint> ErsetzenTreffer(const FeldEntwurf &entwurf, const FeldRaster &raster, ErsetzenSuche suche,
                                    QRect zellen)
{
    const int bild = BildNummer(suche.code);
    std::vector<QPoint> treffer;
    // An empty rectangle means the whole map. Any other rectangle is cut to the grid by
    // RechteckZellen.
    for (const QPoint zelle : RechteckZellen(raster, zellen.isEmpty() ? QRect(QPoint(0, 0), raster.groesse()) : zellen)) {
        const auto ort = raster.ort(zelle);
        if (!ort)
            continue;
        const std::uint8_t code = entwurf.code(*ort);
        // With `familie`, a code also matches when it has the same picture number as the sought
        // code.
        if (code == suche.code || (suche.familie && BildNummer(code) == bild))
            treffer.push_back(zelle);
    }
    return treffer;
}

int Ersetzen(FeldEntwurf &entwurf, const FeldRaster &raster, ErsetzenSuche suche, std::uint8_t neu, bool kanten,
             QRect zellen)
{
    const std::vector<QPoint> treffer = ErsetzenTreffer(entwurf, raster, suche, zellen);
    PinselMalen(entwurf, raster, treffer, neu, kanten);
    // Counts every match, including fields that already held `neu`.
    return static_cast<int>(treffer.size());
}
