#include "spiegelfehler.h"

#include "feldecken.h"
#include "feldraster.h"

#include <algorithm>

// Turning over is a group: if one image of a cell disagrees with it, the
// images fall into at least two classes that agree among themselves, and
// every one of them disagrees with some other. So a whole set of images is
// either fault-free or all faults, and each set is looked at once.
std::vector<FeldOrt> SpiegelFehler(const TKarte &karte, Spiegelung spiegelung)
{
    std::vector<FeldOrt> fehler;
    if (spiegelung == Spiegelung::Aus)
        return fehler;
    const FeldRaster raster(karte);
    const QSize groesse = raster.groesse();
    std::vector<bool> gesehen(static_cast<std::size_t>(groesse.width()) * groesse.height());
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x) {
            const QPoint zelle(x, y);
            if (gesehen[raster.index(zelle)])
                continue;
            const auto ort = raster.ort(zelle);
            if (!ort)
                continue;
            const Spiegelbilder bilder = SpiegelbilderVon(raster, zelle, spiegelung);
            const Ecken ecken = FeldEcken(karte.Felder[ort->seite][ort->feld]);
            const bool passt = std::all_of(bilder.begin(), bilder.end(), [&](const Spiegelbild &bild) {
                const FeldOrt o = *raster.ort(bild.zelle);
                return GespiegelteEcken(ecken, bild) == FeldEcken(karte.Felder[o.seite][o.feld]);
            });
            for (const Spiegelbild &bild : bilder) {
                gesehen[raster.index(bild.zelle)] = true;
                if (!passt)
                    fehler.push_back(*raster.ort(bild.zelle));
            }
        }
    std::sort(fehler.begin(), fehler.end(),
              [](FeldOrt a, FeldOrt b) { return a.seite != b.seite ? a.seite < b.seite : a.feld < b.feld; });
    return fehler;
}
