/*
 * Handles the mirror modes: their names, flipping a field's corners, finding the tile code that
 * shows those flipped corners, and finding where a cell or a lattice point lands across the
 * arranged map. Code flips come from three 256-entry tables built on first use from FeldEcken and
 * BildNummer, so they follow the corner table. Spiegelzelle does the geometry for one cell and one
 * set of flips, and Spiegelpunkt reuses it through a field that touches the point. BilderVon
 * gathers the start and the image for each set of flips the mode lists, leaving out duplicates and
 * images that are no field.
 */
#include "spiegelung.h"

#include "feldkatalog.h"

#include <algorithm>
#include <utility>

namespace {

// Listed in enum order; the names are found by enum value.
constexpr std::array<Spiegelung, 5> kSpiegelungen = {
    Spiegelung::Aus, Spiegelung::LinksRechts, Spiegelung::ObenUnten, Spiegelung::Vierfach, Spiegelung::Punkt,
};

// kNamen is indexed by the enum's numeric value, so its order must stay the enum's order.
constexpr std::array<const char *, 5> kNamen = {"aus", "links-rechts", "oben-unten", "vierfach", "punkt"};

using CodeTabelle = std::array<std::uint8_t, 256>;

// Which of the codes drawing the same image a code is: 0 for the first.
int RangImBild(int code)
{
    // Counts the lower codes with the same BildNummer. The table build calls this for all 256
    // codes, which makes about 65,000 comparisons, and it does this only once.
    int rang = 0;
    for (int anderer = 0; anderer < code; ++anderer)
        rang += BildNummer(std::uint8_t(anderer)) == BildNummer(std::uint8_t(code));
    return rang;
}

// Built from the corner table, so a new border tile is turned correctly the
// moment its corners are listed.
CodeTabelle TabelleFuer(Abbildung abbildung)
{
    CodeTabelle tabelle{};
    std::array<int, 256> rang{};
    for (int code = 0; code < 256; ++code)
        rang[std::size_t(code)] = RangImBild(code);
    for (int code = 0; code < 256; ++code) {
        const Ecken ecken = FeldEcken(std::uint8_t(code));
        tabelle[std::size_t(code)] = std::uint8_t(code);
        // Tiles with the same terrain at all four corners keep their own code.
        if (ecken.einheitlich())
            continue;
        const Ecken ziel = AbgebildeteEcken(ecken, abbildung);
        std::optional<int> erster;
        // Takes the first code that shows the target corners. A candidate that holds the same rank
        // among the codes of its own image as `code` holds among the codes of its image wins, so
        // the second variant of one picture maps to the second variant of the turned picture.
        for (int kandidat = 0; kandidat < 256; ++kandidat) {
            if (FeldEcken(std::uint8_t(kandidat)) != ziel)
                continue;
            if (!erster)
                erster = kandidat;
            if (rang[std::size_t(kandidat)] == rang[std::size_t(code)]) {
                erster = kandidat;
                break;
            }
        }
        // Every border pattern the art draws is drawn in all four turns.
        if (erster)
            tabelle[std::size_t(code)] = std::uint8_t(*erster);
    }
    return tabelle;
}

} // namespace

std::span<const Spiegelung> Spiegelungen()
{
    return kSpiegelungen;
}

QString SpiegelungName(Spiegelung spiegelung)
{
    // The enum value indexes kNamen directly.
    return QString::fromLatin1(kNamen[std::size_t(spiegelung)]);
}

std::optional<Spiegelung> SpiegelungZuName(QStringView name)
{
    for (Spiegelung spiegelung : kSpiegelungen) {
        // An exact, case-sensitive match; any other spelling gives nullopt.
        if (name == QLatin1String(kNamen[std::size_t(spiegelung)]))
            return spiegelung;
    }
    return std::nullopt;
}

Ecken AbgebildeteEcken(const Ecken &ecken, Abbildung abbildung)
{
    // Corner order: links oben, rechts oben, links unten, rechts unten.
    const auto &e = ecken.ecke;
    switch (abbildung) {
    case Abbildung::Waagerecht:
        // Corners are in the order top left, top right, bottom left, bottom right, so a left-right
        // flip swaps them within each row.
        return {{e[1], e[0], e[3], e[2]}};
    case Abbildung::Senkrecht:
        return {{e[2], e[3], e[0], e[1]}};
    case Abbildung::Drehung:
        // A quarter turn clockwise: the left side comes to the top.
        return {{e[2], e[0], e[3], e[1]}};
    }
    // Reached only for a value outside the enum; the corners come back unchanged.
    return ecken;
}

std::uint8_t AbgebildeterCode(std::uint8_t code, Abbildung abbildung)
{
    // Built once, on the first call, and indexed by the Abbildung value, so the tables must stay
    // in the enum's order.
    static const std::array<CodeTabelle, 3> kTabellen = {
        TabelleFuer(Abbildung::Waagerecht), TabelleFuer(Abbildung::Senkrecht), TabelleFuer(Abbildung::Drehung)};
    return kTabellen[std::size_t(abbildung)][code];
}

std::uint8_t GespiegelterCode(std::uint8_t code, const Spiegelbild &bild)
{
    // Both flips together make a half turn.
    if (bild.waagerecht)
        code = AbgebildeterCode(code, Abbildung::Waagerecht);
    if (bild.senkrecht)
        code = AbgebildeterCode(code, Abbildung::Senkrecht);
    return code;
}

Ecken GespiegelteEcken(const Ecken &ecken, const Spiegelbild &bild)
{
    Ecken ergebnis = ecken;
    if (bild.waagerecht)
        ergebnis = AbgebildeteEcken(ergebnis, Abbildung::Waagerecht);
    if (bild.senkrecht)
        ergebnis = AbgebildeteEcken(ergebnis, Abbildung::Senkrecht);
    return ergebnis;
}

void Spiegelbilder::hinzufuegen(const Spiegelbild &bild)
{
    // Duplicates are judged by cell alone, so a cell on an odd middle line that is its own image
    // appears once. More than four images would be dropped.
    const bool schonDa = std::any_of(begin(), end(), [&](const Spiegelbild &b) { return b.zelle == bild.zelle; });
    if (!schonDa && m_anzahl < int(m_bilder.size()))
        m_bilder[std::size_t(m_anzahl++)] = bild;
}

std::optional<QPoint> Spiegelzelle(const FeldRaster &raster, QPoint zelle, bool waagerecht, bool senkrecht)
{
    if (!raster.ort(zelle))
        return std::nullopt;
    const QSize schritt = raster.seitenSchritt();
    const QSize felder = raster.seitenFelder();
    // Pages swap across the bounding box, fields across their page.
    const auto umgelegt = [](int wert, int schritt, int seiten, int felder) {
        const int seite = wert / schritt;
        // With step 10, 8 fields per page and a width of 30 (three pages), value 12 lies on page
        // 1, field 2, and becomes page 1, field 5, that is 15; value 3 becomes 24.
        return (seiten - 1 - seite) * schritt + (felder - 1 - wert % schritt);
    };
    QPoint bild = zelle;
    if (waagerecht)
        bild.rx() = umgelegt(zelle.x(), schritt.width(), raster.groesse().width() / schritt.width(), felder.width());
    if (senkrecht)
        bild.ry() = umgelegt(zelle.y(), schritt.height(), raster.groesse().height() / schritt.height(), felder.height());
    // The image may fall on a gap or on a page that is not shown.
    if (!raster.ort(bild))
        return std::nullopt;
    return bild;
}

std::optional<QPoint> Spiegelpunkt(const FeldRaster &raster, QPoint punkt, bool waagerecht, bool senkrecht)
{
    // Tries the four cells that have this point as a corner, one corner position each.
    for (int ecke = 0; ecke < 4; ++ecke) {
        const QPoint lage(ecke % 2, ecke / 2);
        const QPoint zelle = punkt - lage;
        if (!raster.ort(zelle))
            continue;
        const auto bild = Spiegelzelle(raster, zelle, waagerecht, senkrecht);
        if (!bild)
            continue;
        // A flip mirrors the corner's place within the cell. Point (3,2) taken as corner (0,0) of
        // cell (3,2), with that cell's left-right image at (15,2), becomes (16,2).
        return *bild + QPoint(waagerecht ? 1 - lage.x() : lage.x(), senkrecht ? 1 - lage.y() : lage.y());
    }
    return std::nullopt;
}

namespace {

// The flips (left-right, top-bottom) whose images a mode lays.
std::span<const std::pair<bool, bool>> Spiegelachsen(Spiegelung spiegelung)
{
    // The order is left-right, top-bottom, then both; each mode takes its slice, and Vierfach
    // takes all three.
    static constexpr std::array<std::pair<bool, bool>, 3> kAlle = {{{true, false}, {false, true}, {true, true}}};
    switch (spiegelung) {
    case Spiegelung::Aus:
        break;
    case Spiegelung::LinksRechts:
        return std::span(kAlle).subspan(0, 1);
    case Spiegelung::ObenUnten:
        return std::span(kAlle).subspan(1, 1);
    case Spiegelung::Vierfach:
        return kAlle;
    case Spiegelung::Punkt:
        return std::span(kAlle).subspan(2, 1);
    }
    return {};
}

template<typename Spiegeln>
Spiegelbilder BilderVon(QPoint start, Spiegelung spiegelung, Spiegeln spiegeln)
{
    Spiegelbilder bilder;
    // The start comes first, with no flips.
    bilder.hinzufuegen({start, false, false});
    for (const auto &[waagerecht, senkrecht] : Spiegelachsen(spiegelung))
        if (const auto bild = spiegeln(waagerecht, senkrecht))
            bilder.hinzufuegen({*bild, waagerecht, senkrecht});
    return bilder;
}

} // namespace

Spiegelbilder SpiegelbilderVon(const FeldRaster &raster, QPoint zelle, Spiegelung spiegelung)
{
    if (!raster.ort(zelle))
        return {};
    return BilderVon(zelle, spiegelung,
                     [&](bool waagerecht, bool senkrecht) { return Spiegelzelle(raster, zelle, waagerecht, senkrecht); });
}

Spiegelbilder SpiegelpunkteVon(const FeldRaster &raster, QPoint punkt, Spiegelung spiegelung)
{
    // The identity test is true only when some field touches the point, so a point away from every
    // field gets no images.
    if (!Spiegelpunkt(raster, punkt, false, false))
        return {};
    return BilderVon(punkt, spiegelung,
                     [&](bool waagerecht, bool senkrecht) { return Spiegelpunkt(raster, punkt, waagerecht, senkrecht); });
}
