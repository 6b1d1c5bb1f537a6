/*
 * Holds a terrain value for every corner point of the field grid. Built from one terrain, the
 * lattice starts filled with it. Built from a draft, it reads each point only on first request, by
 * a vote of the fields sharing that point, and keeps the result. FelderAnpassen turns the lattice
 * back into tile codes for chosen cells, gathering every change before writing any.
 */
#include "eckengitter.h"

#include <array>
#include <cstddef>

namespace {

// Marks a point that has not been read from the draft yet.
constexpr std::uint8_t kUnbekannt = 0xFF;

QSize punkteFuer(const FeldRaster &raster)
{
    // A grid of w × h fields has (w+1) × (h+1) corner points, so 3 × 2 fields give 4 × 3 = 12. An
    // empty grid gets no points at all.
    return raster.leer() ? QSize(0, 0) : raster.groesse() + QSize(1, 1);
}

} // namespace

EckenGitter::EckenGitter(const FeldRaster &raster, Gelaende gelaende)
    : m_raster(raster), m_groesse(punkteFuer(raster)),
      m_punkte(static_cast<std::size_t>(m_groesse.width()) * m_groesse.height(), std::uint8_t(gelaende))
{
}

EckenGitter::EckenGitter(const FeldRaster &raster, const FeldEntwurf &felder)
    : m_raster(raster), m_groesse(punkteFuer(raster)), m_felder(&felder),
      m_punkte(static_cast<std::size_t>(m_groesse.width()) * m_groesse.height(), kUnbekannt)
{
}

bool EckenGitter::gehoertZuFeld(QPoint punkt) const
{
    // True when any of the four fields that could have this point as a corner lies in the grid.
    for (int ecke = 0; ecke < 4; ++ecke)
        if (istFeld(punkt - EckVersatz(ecke)))
            return true;
    return false;
}

Gelaende EckenGitter::gelaende(QPoint punkt) const
{
    // The first request reads the point from the draft and stores it. Later requests, and any
    // value written by setzen, are returned without reading again.
    std::uint8_t &wert = m_punkte[index(punkt)];
    if (wert == kUnbekannt)
        wert = std::uint8_t(lesen(punkt));
    return Gelaende(wert);
}

void EckenGitter::setzen(QPoint punkt, Gelaende gelaende)
{
    m_punkte[index(punkt)] = std::uint8_t(gelaende);
}

Ecken EckenGitter::ecken(QPoint zelle) const
{
    Ecken ecken;
    for (int ecke = 0; ecke < 4; ++ecke)
        ecken.ecke[ecke] = gelaende(zelle + EckVersatz(ecke));
    return ecken;
}

Gelaende EckenGitter::lesen(QPoint punkt) const
{
    // Each field around the point votes for the terrain of its own corner there. A point on the
    // grid's edge has fewer voters.
    std::array<int, 3> stimmen{};
    for (int ecke = 0; ecke < 4; ++ecke) {
        const auto ort = m_raster.ort(punkt - EckVersatz(ecke));
        if (ort)
            ++stimmen[std::size_t(FeldEcken(m_felder->code(*ort)).ecke[ecke])];
    }
    // Only a strictly larger count replaces the leader, so ties go to the lowest terrain value:
    // votes {1, 2, 1} give terrain 1. With no voter at all the result is terrain 0.
    std::size_t beste = 0;
    for (std::size_t g = 1; g < stimmen.size(); ++g)
        if (stimmen[g] > stimmen[beste])
            beste = g;
    return Gelaende(beste);
}

void FelderAnpassen(FeldEntwurf &entwurf, const EckenGitter &gitter, std::span<const QPoint> zellen,
                    Gelaende bevorzugt)
{
    // Work out every new tile before storing one: the lattice may still read
    // points from the draft.
    std::vector<FeldCode> neu;
    for (QPoint zelle : zellen) {
        const auto ort = gitter.raster().ort(zelle);
        if (!ort)
            continue;
        const Ecken ecken = gitter.ecken(zelle);
        // Only cells whose present corners differ from the lattice's are rewritten. KantenCode
        // builds the code from the corners, with `bevorzugt` passed along.
        if (FeldEcken(entwurf.code(*ort)) != ecken)
            neu.push_back({ort->seite, ort->feld, KantenCode(ecken, bevorzugt)});
    }
    for (const FeldCode &feld : neu)
        entwurf.setzen({feld.seite, feld.feld}, feld.code);
}

void FelderAnpassen(FeldEntwurf &entwurf, const EckenGitter &gitter, Gelaende bevorzugt)
{
    // Covers every cell of the grid, row by row.
    const QSize groesse = gitter.raster().groesse();
    std::vector<QPoint> zellen;
    zellen.reserve(static_cast<std::size_t>(groesse.width()) * groesse.height());
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            zellen.emplace_back(x, y);
    FelderAnpassen(entwurf, gitter, zellen, bevorzugt);
}
