#pragma once

#include "feldecken.h"
#include "feldraster.h"

#include <QPoint>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// How a map for several players repeats itself: across the vertical axis
// (links-rechts), the horizontal one (oben-unten), both (vierfach) or through
// the centre point (punkt, a half turn).
enum class Spiegelung : std::uint8_t { Aus, LinksRechts, ObenUnten, Vierfach, Punkt };

// All modes in menu order.
std::span<const Spiegelung> Spiegelungen();
// The name settings and the command line use: "aus", "links-rechts",
// "oben-unten", "vierfach", "punkt".
QString SpiegelungName(Spiegelung spiegelung);
std::optional<Spiegelung> SpiegelungZuName(QStringView name);

// A way to turn a field over or round: left and right swapped, top and
// bottom swapped, or a quarter turn clockwise.
enum class Abbildung : std::uint8_t { Waagerecht, Senkrecht, Drehung };

// The corners a field shows after the turn.
Ecken AbgebildeteEcken(const Ecken &ecken, Abbildung abbildung);

// The tile that shows the turned corners of `code`: a flipped coast is a
// coast. Tiles of one terrain all round (meadow, trees, street, lake, sand,
// water) keep their code, so decorations stay as they are drawn. Of the codes
// sharing an image the one in the same place is taken, so a variant stays a
// variant.
std::uint8_t AbgebildeterCode(std::uint8_t code, Abbildung abbildung);

// One image of a cell: where it lies and which flips carry a tile there.
struct Spiegelbild
{
    QPoint zelle;
    bool waagerecht = false;   // left and right swapped
    bool senkrecht = false;    // top and bottom swapped

    friend bool operator==(const Spiegelbild &, const Spiegelbild &) = default;
};

// The tile a field shows at an image: `code` flipped as the image says.
std::uint8_t GespiegelterCode(std::uint8_t code, const Spiegelbild &bild);
Ecken GespiegelteEcken(const Ecken &ecken, const Spiegelbild &bild);

// A cell and its mirror images, at most four, the cell itself first, each
// cell once: on an odd number of rows the middle row is its own image.
class Spiegelbilder
{
public:
    const Spiegelbild *begin() const { return m_bilder.data(); }
    const Spiegelbild *end() const { return m_bilder.data() + m_anzahl; }
    int size() const { return m_anzahl; }
    const Spiegelbild &operator[](int i) const { return m_bilder[std::size_t(i)]; }

    void hinzufuegen(const Spiegelbild &bild);

private:
    std::array<Spiegelbild, 4> m_bilder{};
    int m_anzahl = 0;
};

// The cell mirrored across the whole arranged map: the axes run through the
// centre of the shown pages' bounding box; the pages swap places and the
// fields within each page turn over, so every page's fields land on fields of
// the page opposite. None where that lands outside the grid, on a gap or on a
// page that is not shown, or when `zelle` is no field itself.
std::optional<QPoint> Spiegelzelle(const FeldRaster &raster, QPoint zelle, bool waagerecht, bool senkrecht);

// A lattice point between fields (corner i of the field in cell c lies at
// c + (i % 2, i / 2)) mirrored the same way: the corner of the mirrored field
// that shows what this corner showed. Any field round the point whose image
// is a field carries it there, so a point between a field and a missing page
// still has the image its field gives. None where no field round the point
// has an image.
std::optional<QPoint> Spiegelpunkt(const FeldRaster &raster, QPoint punkt, bool waagerecht, bool senkrecht);

// `zelle` and its images under `spiegelung`; images that are no field are
// left out, and so is everything when `zelle` is no field.
Spiegelbilder SpiegelbilderVon(const FeldRaster &raster, QPoint zelle, Spiegelung spiegelung);
// The same for a lattice point; `zelle` of each image holds the point.
Spiegelbilder SpiegelpunkteVon(const FeldRaster &raster, QPoint punkt, Spiegelung spiegelung);
