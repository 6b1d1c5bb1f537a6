#pragma once

#include "feldentwurf.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <span>

class EditierStand;
class KartenDokument;

// How painted cells meet the terrain round them: the brush keeps the
// painted fields whole and lays the border round them; an area (rectangle,
// fill, ellipse) draws its border inside its rim.
enum class Malart : std::uint8_t { Pinsel, Flaeche };

// The one way from the cells a tool paints to the map: the current tile
// goes on the cells, the edge brush and the variants work as switched, and
// the result becomes an undo step of the document, part of the open press.
class Maler
{
public:
    // Both must outlive the painter.
    Maler(KartenDokument &dokument, const EditierStand &stand);

    // Paints into `entwurf`, which may already hold earlier parts of a
    // step. A field keeps its variant until the press ends, so a preview
    // shows what the press will lay.
    void malen(FeldEntwurf &entwurf, std::span<const QPoint> zellen, Malart art) const;
    // Stores the draft's changes as a step named `befehl`.
    void eintragen(const FeldEntwurf &entwurf, const QString &befehl);
    // The next press draws other variants.
    void neueVarianten();

private:
    void variantenStreuen(FeldEntwurf &entwurf, std::span<const QPoint> zellen) const;

    KartenDokument &m_dokument;
    const EditierStand &m_stand;
    std::uint64_t m_saat;
};
