#include "symmetrisch.h"

#include <array>
#include <vector>

namespace {

// The source of an orbit is its member furthest left, then furthest up.
bool VorDem(QPoint a, QPoint b)
{
    return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
}

Spiegelbild Quelle(const Spiegelbilder &bilder, QPoint selbst)
{
    Spiegelbild quelle{selbst, false, false};
    for (const Spiegelbild &bild : bilder)
        if (VorDem(bild.zelle, quelle.zelle))
            quelle = bild;
    return quelle;
}

int EckenIndex(const Ecken &ecken)
{
    int index = 0;
    for (Gelaende g : ecken.ecke)
        index = index * 3 + int(g);
    return index;
}

// The corner patterns some tile draws.
const std::array<bool, 81> &Zeichenbar()
{
    static const std::array<bool, 81> kZeichenbar = [] {
        std::array<bool, 81> zeichenbar{};
        for (std::uint8_t code : KantenCodes())
            zeichenbar[std::size_t(EckenIndex(FeldEcken(code)))] = true;
        return zeichenbar;
    }();
    return kZeichenbar;
}

} // namespace

Spiegelbild Quellfeld(const FeldRaster &raster, QPoint zelle, Spiegelung spiegelung)
{
    return Quelle(SpiegelbilderVon(raster, zelle, spiegelung), zelle);
}

QPoint Quellpunkt(const FeldRaster &raster, QPoint punkt, Spiegelung spiegelung)
{
    return Quelle(SpiegelpunkteVon(raster, punkt, spiegelung), punkt).zelle;
}

void GitterSymmetrisch(EckenGitter &gitter, Spiegelung spiegelung)
{
    if (spiegelung == Spiegelung::Aus)
        return;
    const FeldRaster &raster = gitter.raster();
    const QSize groesse = gitter.groesse();
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x) {
            const QPoint quelle = Quellpunkt(raster, {x, y}, spiegelung);
            if (quelle != QPoint(x, y))
                gitter.setzen({x, y}, gitter.gelaende(quelle));
        }

    // Only ever turning corners to meadow, the repair ends.
    std::vector<QPoint> offen;
    for (int y = 0; y < raster.groesse().height(); ++y)
        for (int x = 0; x < raster.groesse().width(); ++x)
            offen.push_back({x, y});
    while (!offen.empty()) {
        const QPoint zelle = offen.back();
        offen.pop_back();
        if (!gitter.istFeld(zelle) || Zeichenbar()[std::size_t(EckenIndex(gitter.ecken(zelle)))])
            continue;
        for (int ecke = 0; ecke < 4; ++ecke) {
            const QPoint punkt = zelle + QPoint(ecke % 2, ecke / 2);
            if (gitter.gelaende(punkt) == Gelaende::Gras)
                continue;
            for (const Spiegelbild &bild : SpiegelpunkteVon(raster, punkt, spiegelung)) {
                gitter.setzen(bild.zelle, Gelaende::Gras);
                for (int nachbar = 0; nachbar < 4; ++nachbar)
                    offen.push_back(bild.zelle - QPoint(nachbar % 2, nachbar / 2));
            }
        }
    }
}

void FelderSymmetrisch(FeldEntwurf &entwurf, const FeldRaster &raster, Spiegelung spiegelung)
{
    if (spiegelung == Spiegelung::Aus)
        return;
    for (int y = 0; y < raster.groesse().height(); ++y)
        for (int x = 0; x < raster.groesse().width(); ++x) {
            const auto ort = raster.ort({x, y});
            const Spiegelbild quelle = Quellfeld(raster, {x, y}, spiegelung);
            if (!ort || quelle.zelle == QPoint(x, y))
                continue;
            entwurf.setzen(*ort, GespiegelterCode(entwurf.code(*raster.ort(quelle.zelle)), quelle));
        }
}

namespace {

// Every image of `quelle` takes its tile, turned.
void BilderSetzen(FeldEntwurf &entwurf, const FeldRaster &raster, QPoint quelle, Spiegelung spiegelung)
{
    const std::uint8_t code = entwurf.code(*raster.ort(quelle));
    for (const Spiegelbild &bild : SpiegelbilderVon(raster, quelle, spiegelung))
        if (bild.zelle != quelle)
            entwurf.setzen(*raster.ort(bild.zelle), GespiegelterCode(code, bild));
}

} // namespace

void BilderAngleichen(FeldEntwurf &entwurf, const FeldRaster &raster, Spiegelung spiegelung)
{
    if (spiegelung == Spiegelung::Aus)
        return;
    for (const FeldCode &feld : entwurf.aenderungen()) {
        const QPoint zelle = raster.zelle({feld.seite, feld.feld});
        BilderSetzen(entwurf, raster, Quellfeld(raster, zelle, spiegelung).zelle, spiegelung);
    }
}

std::vector<FeldCode> SymmetrischErgaenzt(const TKarte &karte, Spiegelung spiegelung)
{
    FeldEntwurf entwurf(karte);
    const FeldRaster raster(karte);
    FelderSymmetrisch(entwurf, raster, spiegelung);
    // Where an axis runs through the middle of a row of fields, those
    // fields are their own images and need corners that match themselves.
    EckenGitter gitter(raster, entwurf);
    GitterSymmetrisch(gitter, spiegelung);
    FelderAnpassen(entwurf, gitter);
    return entwurf.aenderungen();
}
