#include "spiegelfehler.h"

#include "feldecken.h"
#include "feldraster.h"

#include <algorithm>

std::vector<FeldOrt> SpiegelFehler(const TKarte &karte, Spiegelung spiegelung)
{
    std::vector<FeldOrt> fehler;
    if (spiegelung == Spiegelung::Aus)
        return fehler;
    const FeldRaster raster(karte);
    const auto codeBei = [&](QPoint zelle) {
        const FeldOrt ort = *raster.ort(zelle);
        return karte.Felder[ort.seite][ort.feld];
    };
    for (int y = 0; y < raster.groesse().height(); ++y)
        for (int x = 0; x < raster.groesse().width(); ++x) {
            const QPoint zelle(x, y);
            const auto ort = raster.ort(zelle);
            if (!ort)
                continue;
            const Ecken ecken = FeldEcken(karte.Felder[ort->seite][ort->feld]);
            const Spiegelbilder bilder = SpiegelbilderVon(raster, zelle, spiegelung);
            const bool passt = std::all_of(bilder.begin(), bilder.end(), [&](const Spiegelbild &bild) {
                return GespiegelteEcken(ecken, bild) == FeldEcken(codeBei(bild.zelle));
            });
            if (!passt)
                fehler.push_back(*ort);
        }
    std::sort(fehler.begin(), fehler.end(),
              [](FeldOrt a, FeldOrt b) { return a.seite != b.seite ? a.seite < b.seite : a.feld < b.feld; });
    return fehler;
}
