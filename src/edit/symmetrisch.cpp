#include "symmetrisch.h"

#include <algorithm>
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

// Where a field among `offen` shows a pattern no tile draws, its odd
// corners turn to meadow in every image at once, and the fields round them
// are looked at again. Only ever turning corners to meadow, the repair ends.
// Returns every cell it looked at.
std::vector<QPoint> ZeichenbarMachen(EckenGitter &gitter, Spiegelung spiegelung, std::vector<QPoint> offen)
{
    std::vector<QPoint> gesehen;
    while (!offen.empty()) {
        const QPoint zelle = offen.back();
        offen.pop_back();
        gesehen.push_back(zelle);
        if (!gitter.istFeld(zelle) || Zeichenbar()[std::size_t(EckenIndex(gitter.ecken(zelle)))])
            continue;
        for (int ecke = 0; ecke < 4; ++ecke) {
            const QPoint punkt = zelle + QPoint(ecke % 2, ecke / 2);
            if (gitter.gelaende(punkt) == Gelaende::Gras)
                continue;
            for (const Spiegelbild &bild : SpiegelpunkteVon(gitter.raster(), punkt, spiegelung)) {
                gitter.setzen(bild.zelle, Gelaende::Gras);
                for (int nachbar = 0; nachbar < 4; ++nachbar)
                    offen.push_back(bild.zelle - QPoint(nachbar % 2, nachbar / 2));
            }
        }
    }
    return gesehen;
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

    std::vector<QPoint> offen;
    for (int y = 0; y < raster.groesse().height(); ++y)
        for (int x = 0; x < raster.groesse().width(); ++x)
            offen.push_back({x, y});
    ZeichenbarMachen(gitter, spiegelung, std::move(offen));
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

bool NahtMoeglich(const FeldRaster &raster, Spiegelung spiegelung)
{
    if (spiegelung == Spiegelung::Aus || raster.leer())
        return false;
    const QSize schritt = raster.seitenSchritt();
    const QSize seiten(raster.groesse().width() / schritt.width(), raster.groesse().height() / schritt.height());
    for (int y = 0; y < seiten.height(); ++y)
        for (int x = 0; x < seiten.width(); ++x)
            if (!raster.ort({x * schritt.width(), y * schritt.height()}))
                return true;
    const QSize felder = raster.seitenFelder();
    const bool quer = seiten.width() % 2 == 1 && felder.width() % 2 == 1;
    const bool hoch = seiten.height() % 2 == 1 && felder.height() % 2 == 1;
    switch (spiegelung) {
    case Spiegelung::Aus:
        break;
    case Spiegelung::LinksRechts:
        return quer;
    case Spiegelung::ObenUnten:
        return hoch;
    case Spiegelung::Vierfach:
    case Spiegelung::Punkt:
        return quer || hoch;
    }
    return false;
}

// The points round the changed fields take their source points' terrain;
// fields round them that then show other corners (a field beside a missing
// image, a field on the axis) take the tile that shows them.
void NahtSchliessen(FeldEntwurf &entwurf, const FeldRaster &raster, Spiegelung spiegelung)
{
    if (!NahtMoeglich(raster, spiegelung))
        return;
    std::vector<QPoint> punkte;
    for (const FeldCode &feld : entwurf.aenderungen()) {
        const QPoint zelle = raster.zelle({feld.seite, feld.feld});
        for (int ecke = 0; ecke < 4; ++ecke)
            punkte.push_back(zelle + QPoint(ecke % 2, ecke / 2));
    }
    std::sort(punkte.begin(), punkte.end(), VorDem);
    punkte.erase(std::unique(punkte.begin(), punkte.end()), punkte.end());
    EckenGitter gitter(raster, entwurf);
    std::vector<QPoint> offen;
    for (const QPoint punkt : punkte) {
        const QPoint quelle = Quellpunkt(raster, punkt, spiegelung);
        if (quelle != punkt)
            gitter.setzen(punkt, gitter.gelaende(quelle));
        for (int ecke = 0; ecke < 4; ++ecke)
            offen.push_back(punkt - QPoint(ecke % 2, ecke / 2));
    }
    std::vector<QPoint> zellen = ZeichenbarMachen(gitter, spiegelung, std::move(offen));
    std::sort(zellen.begin(), zellen.end(), VorDem);
    zellen.erase(std::unique(zellen.begin(), zellen.end()), zellen.end());
    FelderAnpassen(entwurf, gitter, zellen);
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
