/*
 * Computes the editor's shapes in grid cells: lines, brush footprints and sweeps, ellipses,
 * rectangles, and flood-filled regions. Each shape comes back as a list of cells, and callers map
 * those to fields through the FeldRaster. The fill regions grow from a start cell across shared
 * edges, accepting fields either by picture number or by their four corner terrains.
 */
#include "feldformen.h"

#include "feldecken.h"
#include "feldkatalog.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

std::vector<QPoint> FeldLinie(QPoint von, QPoint bis)
{
    const int dx = std::abs(bis.x() - von.x());
    // dy is kept negative, so `fehler` starts at dx + dy. One doubled test per step then decides
    // whether x moves, y moves, or both; both moving gives a diagonal step.
    const int dy = -std::abs(bis.y() - von.y());
    const int sx = von.x() < bis.x() ? 1 : -1;
    const int sy = von.y() < bis.y() ? 1 : -1;
    std::vector<QPoint> linie;
    // A line of this kind has max(|dx|, |dy|) + 1 cells.
    linie.reserve(std::max(dx, -dy) + 1);
    int fehler = dx + dy;
    QPoint p = von;
    for (;;) {
        linie.push_back(p);
        if (p == bis)
            break;
        const int doppelt = 2 * fehler;
        if (doppelt >= dy) {
            fehler += dy;
            p.rx() += sx;
        }
        if (doppelt <= dx) {
            fehler += dx;
            p.ry() += sy;
        }
    }
    return linie;
}

// Each step goes across or down, whichever keeps the cell nearer the exact
// line (the cross product of the offsets measures how far it strays).
std::vector<QPoint> FeldLinie4(QPoint von, QPoint bis)
{
    const int dx = std::abs(bis.x() - von.x());
    const int dy = std::abs(bis.y() - von.y());
    const int sx = von.x() < bis.x() ? 1 : -1;
    const int sy = von.y() < bis.y() ? 1 : -1;
    std::vector<QPoint> linie;
    linie.reserve(std::size_t(dx) + std::size_t(dy) + 1);
    QPoint p = von;
    linie.push_back(p);
    int fehler = 0;   // steps across * dy - steps down * dx
    for (int schritt = 0; schritt < dx + dy; ++schritt) {
        // Once the target column is reached, steps across stop and the rest go down. There are
        // exactly dx + dy steps: (0,0) to (2,1) gives (0,0), (1,0), (1,1), (2,1).
        if (std::abs(fehler + dy) <= std::abs(fehler - dx) && p.x() != bis.x()) {
            fehler += dy;
            p.rx() += sx;
        } else {
            fehler -= dx;
            p.ry() += sy;
        }
        linie.push_back(p);
    }
    return linie;
}

// The radius is a quarter field short of half the size, so that a round
// brush of 3 is a cross and of 5 a square without its corners.
std::vector<QPoint> PinselAbdruck(QPoint mitte, int groesse, PinselForm form)
{
    // Sizes outside 1..9 are clamped.
    groesse = std::clamp(groesse, MinPinselGroesse, MaxPinselGroesse);
    // For size 4 the offsets run -1..2 with the centre at 0.5. For size 3 they run -1..1 around 0.
    const int von = -(groesse - 1) / 2;
    const int bis = groesse / 2;
    const double zentrum = (von + bis) / 2.0;
    const double radius = groesse / 2.0 - 0.25;
    std::vector<QPoint> zellen;
    zellen.reserve(std::size_t(groesse) * std::size_t(groesse));
    for (int y = von; y <= bis; ++y)
        for (int x = von; x <= bis; ++x) {
            const double ax = x - zentrum;
            const double ay = y - zentrum;
            if (form == PinselForm::Eckig || ax * ax + ay * ay <= radius * radius)
                zellen.push_back(mitte + QPoint(x, y));
        }
    return zellen;
}

std::vector<QPoint> PinselSpur(std::span<const QPoint> weg, int groesse, PinselForm form)
{
    if (weg.empty())
        return {};
    const std::vector<QPoint> abdruck = PinselAbdruck({0, 0}, groesse, form);
    // A table of the cells the way's footprints can reach, to take each once.
    QRect umfang;
    for (const QPoint zelle : weg)
        umfang |= QRect(zelle, QSize(1, 1));
    // Widening by the largest brush size on every side keeps every footprint cell inside the
    // table.
    umfang.adjust(-MaxPinselGroesse, -MaxPinselGroesse, MaxPinselGroesse, MaxPinselGroesse);
    std::vector<bool> genommen(std::size_t(umfang.width()) * std::size_t(umfang.height()));
    const auto nehmen = [&](QPoint zelle) {
        const QPoint p = zelle - umfang.topLeft();
        const std::size_t i = std::size_t(p.y()) * std::size_t(umfang.width()) + std::size_t(p.x());
        const bool neu = !genommen[i];
        genommen[i] = true;
        return neu;
    };
    for (const QPoint versatz : abdruck)
        nehmen(weg.front() + versatz);
    std::vector<QPoint> spur;
    // A cell reached by several footprints is returned once, at the first step that reaches it.
    for (std::size_t i = 1; i < weg.size(); ++i)
        for (const QPoint versatz : abdruck)
            if (nehmen(weg[i] + versatz))
                spur.push_back(weg[i] + versatz);
    return spur;
}

std::vector<QPoint> EllipsenZellen(const FeldRaster &raster, QRect zellen)
{
    std::vector<QPoint> ellipse;
    const double rx = zellen.width() / 2.0;
    const double ry = zellen.height() / 2.0;
    const double cx = zellen.left() + rx;
    const double cy = zellen.top() + ry;
    for (const QPoint zelle : RechteckZellen(raster, zellen)) {
        // Cell centres are tested, hence the +0.5. For a 4 × 2 rectangle at (0,0), cell (0,0)
        // gives ax = -0.75 and ay = -0.5, and 0.8125 ≤ 1, so it is inside. An empty rectangle
        // yields no cells, so the zero radius is never divided by.
        const double ax = (zelle.x() + 0.5 - cx) / rx;
        const double ay = (zelle.y() + 0.5 - cy) / ry;
        if (ax * ax + ay * ay <= 1.0)
            ellipse.push_back(zelle);
    }
    return ellipse;
}

namespace {

// The cells joined to `start` by their edges whose fields pass `gehoert`.
template <typename Gehoert>
std::vector<QPoint> bereichVon(const FeldEntwurf &entwurf, const FeldRaster &raster, QPoint start, Gehoert gehoert)
{
    const auto anfang = raster.ort(start);
    if (!anfang)
        return {};
    // A cell is marked when it is first looked at, whether it is accepted or not, so a rejected
    // cell is never tested again from another neighbour. The start cell joins without being
    // tested.
    std::vector<bool> gesehen(static_cast<std::size_t>(raster.groesse().width()) * raster.groesse().height());
    std::vector<QPoint> bereich{start};
    gesehen[raster.index(start)] = true;
    // The region itself is the work list: every cell is looked at once.
    for (std::size_t i = 0; i < bereich.size(); ++i) {
        const QPoint zelle = bereich[i];
        for (QPoint schritt : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint nachbar = zelle + schritt;
            if (!raster.imRaster(nachbar) || gesehen[raster.index(nachbar)])
                continue;
            gesehen[raster.index(nachbar)] = true;
            // A cell inside the grid that names no field is marked as seen and left out.
            const auto ort = raster.ort(nachbar);
            if (ort && gehoert(entwurf.code(*ort)))
                bereich.push_back(nachbar);
        }
    }
    return bereich;
}

} // namespace

std::vector<QPoint> FuellBereich(const FeldEntwurf &entwurf, const FeldRaster &raster, QPoint start)
{
    const auto anfang = raster.ort(start);
    if (!anfang)
        return {};
    // Comparing picture numbers lets variants drawn with the same image fill together.
    const int bild = BildNummer(entwurf.code(*anfang));
    return bereichVon(entwurf, raster, start, [bild](std::uint8_t code) { return BildNummer(code) == bild; });
}

std::vector<QPoint> FuellFlaeche(const FeldEntwurf &entwurf, const FeldRaster &raster, QPoint start,
                                 std::uint8_t code, bool kanten)
{
    const auto anfang = raster.ort(start);
    if (!anfang)
        return {};
    const Ecken ecken = FeldEcken(entwurf.code(*anfang));
    const Gelaende gelaende = FeldEcken(code).ecke[0];
    // Falls back to picture matching unless all of these hold: edges are automatic, the new code
    // is a whole terrain, the start field has one terrain on all four corners, and that terrain
    // differs from the new one. When they hold, only fields with exactly the start's four corners
    // are taken.
    if (!kanten || !GelaendeFeld(code) || !ecken.einheitlich() || ecken.ecke[0] == gelaende)
        return FuellBereich(entwurf, raster, start);
    return bereichVon(entwurf, raster, start, [ecken](std::uint8_t feld) { return FeldEcken(feld) == ecken; });
}

QRect ZellRechteck(QPoint a, QPoint b)
{
    // Both cells are included, so (2,5) and (0,3) give x 0..2 and y 3..5, a 3 × 3 rectangle.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

std::vector<QPoint> RechteckZellen(const FeldRaster &raster, QRect zellen)
{
    // The rectangle is cut to the grid first; a rectangle wholly outside it gives an empty list.
    const QRect geschnitten = zellen & QRect(QPoint(0, 0), raster.groesse());
    std::vector<QPoint> liste;
    if (geschnitten.isEmpty())
        return liste;
    liste.reserve(static_cast<std::size_t>(geschnitten.width()) * geschnitten.height());
    for (int y = geschnitten.top(); y <= geschnitten.bottom(); ++y)
        for (int x = geschnitten.left(); x <= geschnitten.right(); ++x)
            liste.emplace_back(x, y);
    return liste;
}
