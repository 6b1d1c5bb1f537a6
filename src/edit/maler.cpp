#include "maler.h"

#include "editierstand.h"
#include "feldecken.h"
#include "feldvarianten.h"
#include "kantenpinsel.h"
#include "kartendokument.h"
#include "symmetrisch.h"

#include <algorithm>
#include <vector>

#include <QRandomGenerator>

Maler::Maler(KartenDokument &dokument, const EditierStand &stand)
    : m_dokument(dokument), m_stand(stand), m_saat(QRandomGenerator::global()->generate64())
{
}

void Maler::malen(FeldEntwurf &entwurf, std::span<const QPoint> zellen, Malart art) const
{
    const FeldRaster raster(entwurf.karte());
    const std::uint8_t code = m_stand.feldtyp();
    const Spiegelung spiegelung = m_stand.spiegelung();
    const bool gelaende = m_stand.kantenAutomatisch() && GelaendeFeld(code);
    std::vector<QPoint> mitBildern;
    if (spiegelung != Spiegelung::Aus) {
        for (QPoint zelle : zellen)
            for (const Spiegelbild &bild : SpiegelbilderVon(raster, zelle, spiegelung)) {
                mitBildern.push_back(bild.zelle);
                // A tile drawn as it is lands turned at each image.
                if (!gelaende)
                    entwurf.setzen(*raster.ort(bild.zelle), GespiegelterCode(code, bild));
            }
        std::sort(mitBildern.begin(), mitBildern.end(),
                  [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
        mitBildern.erase(std::unique(mitBildern.begin(), mitBildern.end()), mitBildern.end());
        zellen = mitBildern;
    }
    // Terrain is painted at all images together, so the solver joins
    // shapes that meet at an axis.
    if (spiegelung == Spiegelung::Aus || gelaende) {
        if (art == Malart::Pinsel)
            PinselMalen(entwurf, raster, zellen, code, m_stand.kantenAutomatisch());
        else
            FlaecheMalen(entwurf, raster, zellen, code, m_stand.kantenAutomatisch());
    }
    variantenStreuen(entwurf, zellen);
    // Whatever order the solver took and whichever variant each field
    // drew, every image then shows its source, turned: exactly symmetric.
    // Where fields lack images or lie on an axis, the seam is made to fit.
    BilderAngleichen(entwurf, raster, spiegelung);
    NahtSchliessen(entwurf, raster, spiegelung);
}

void Maler::eintragen(const FeldEntwurf &entwurf, const QString &befehl)
{
    m_dokument.felderSetzen(befehl, entwurf.aenderungen(), m_stand.druck());
}

void Maler::neueVarianten()
{
    m_saat = Zufallsquelle(m_saat).naechste();
}

// Only the painted fields that show the current tile: the borders the edge
// brush lays around them keep their tiles.
void Maler::variantenStreuen(FeldEntwurf &entwurf, std::span<const QPoint> zellen) const
{
    if (!m_stand.zufall())
        return;
    const std::uint8_t code = m_stand.feldtyp();
    const std::optional<FeldFamilie> familie = FamilieVon(code);
    if (!familie)
        return;
    const FeldRaster raster(entwurf.karte());
    for (const QPoint zelle : zellen) {
        const std::optional<FeldOrt> ort = raster.ort(zelle);
        if (ort && entwurf.code(*ort) == code)
            entwurf.setzen(*ort, VarianteFuerFeld(*familie, m_saat, ort->seite, ort->feld));
    }
}
