#include "kartenstueck.h"

#include "eckengitter.h"
#include "kantenloeser.h"
#include "symmetrisch.h"

#include <QMimeData>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace {

constexpr char kKopf[] = "Zendaro-Felder 1";
// The largest map is 16 pages of 560 fields; anything far beyond is no piece
// of a map and must not make us allocate.
constexpr int kMaxKante = 4096;
constexpr int kMaxFelder = 1 << 16;
// The text of the largest piece (four bytes a code) with room for blanks;
// larger data is refused before it is split into lines.
constexpr qsizetype kMaxBytes = qsizetype(1) << 20;

// A piece laid with its top-left cell at `ziel`.
struct GelegtesStueck
{
    KartenStueck stueck;
    QPoint ziel;

    QRect bereich() const { return {ziel, stueck.groesse}; }
};

// The cells laid pieces hold: inside one's rectangle, not on a gap of it,
// and a field of the map.
bool haelt(std::span<const GelegtesStueck> stuecke, const FeldRaster &raster, QPoint zelle)
{
    return raster.ort(zelle) && std::any_of(stuecke.begin(), stuecke.end(), [&](const GelegtesStueck &gelegt) {
               return gelegt.bereich().contains(zelle) && gelegt.stueck.code(zelle - gelegt.ziel) >= 0;
           });
}

// The piece at `ziel` and, under `spiegelung`, its mirror images: each
// turned over as its image asks and laid where the mirror carries it. Where
// that is, one of its cells whose image is a field tells.
std::vector<GelegtesStueck> mitBildern(const FeldRaster &raster, const KartenStueck &stueck, QPoint ziel,
                                       Spiegelung spiegelung)
{
    std::vector<GelegtesStueck> stuecke{{stueck, ziel}};
    std::array<bool, 4> schonGelegt{true, false, false, false};
    for (int y = 0; y < stueck.groesse.height(); ++y)
        for (int x = 0; x < stueck.groesse.width(); ++x) {
            if (stueck.code({x, y}) < 0)
                continue;
            for (const Spiegelbild &bild : SpiegelbilderVon(raster, ziel + QPoint(x, y), spiegelung)) {
                const std::size_t art = std::size_t(bild.waagerecht) + 2 * std::size_t(bild.senkrecht);
                if (schonGelegt[art])
                    continue;
                schonGelegt[art] = true;
                KartenStueck gedreht = stueck;
                QPoint lage(x, y);
                if (bild.waagerecht) {
                    gedreht = StueckAbgebildet(gedreht, Abbildung::Waagerecht);
                    lage.rx() = stueck.groesse.width() - 1 - x;
                }
                if (bild.senkrecht) {
                    gedreht = StueckAbgebildet(gedreht, Abbildung::Senkrecht);
                    lage.ry() = stueck.groesse.height() - 1 - y;
                }
                stuecke.push_back({std::move(gedreht), bild.zelle - lage});
            }
        }
    return stuecke;
}

// The terrain the piece's own fields show at a lattice point, the one most
// of them show (Gras before Wasser before Sand on a tie); none where no field
// of the piece touches the point.
std::optional<Gelaende> stueckPunkt(const FeldEntwurf &entwurf, const FeldRaster &raster,
                                    std::span<const GelegtesStueck> stuecke, QPoint punkt)
{
    std::array<int, 3> anzahl{};
    bool feld = false;
    for (int ecke = 0; ecke < 4; ++ecke) {
        const QPoint zelle = punkt - EckVersatz(ecke);
        if (!haelt(stuecke, raster, zelle))
            continue;
        feld = true;
        ++anzahl[std::size_t(FeldEcken(entwurf.code(*raster.ort(zelle))).ecke[std::size_t(ecke)])];
    }
    if (!feld)
        return std::nullopt;
    const auto meiste = std::max_element(anzahl.begin(), anzahl.end());
    return Gelaende(meiste - anzahl.begin());
}

// The piece's corners are kept; the solver moves the corners round it only
// as far as the rules need, and only fields outside the piece take new tiles.
void randEinpassen(FeldEntwurf &entwurf, const FeldRaster &raster, std::span<const GelegtesStueck> stuecke)
{
    EckenGitter gitter(raster, entwurf);
    KantenLoeser loeser(gitter, {Gelaende::Wasser, 2});
    std::vector<QPoint> punkte;
    for (const GelegtesStueck &gelegt : stuecke) {
        const QRect bereich = gelegt.bereich();
        for (int y = bereich.top(); y <= bereich.bottom() + 1; ++y)
            for (int x = bereich.left(); x <= bereich.right() + 1; ++x)
                punkte.emplace_back(x, y);
    }
    for (QPoint punkt : punkte)
        if (const auto gelaende = stueckPunkt(entwurf, raster, stuecke, punkt))
            loeser.festlegen(punkt, *gelaende);
    loeser.loesen();
    // Every field touching the piece as well as the solver's changes: a
    // corner read as the piece has it (a tie between its meadow and the water
    // beside it) counts as unchanged, yet the water's fields need the shore.
    const std::vector<QPoint> geaendert = loeser.geaendert();
    punkte.insert(punkte.end(), geaendert.begin(), geaendert.end());
    std::vector<QPoint> umgebung;
    for (QPoint punkt : punkte)
        for (int ecke = 0; ecke < 4; ++ecke)
            if (!haelt(stuecke, raster, punkt - EckVersatz(ecke)))
                umgebung.push_back(punkt - EckVersatz(ecke));
    FelderAnpassen(entwurf, gitter, umgebung);
}

// A piece across an axis meets its own images there, which need not join
// it; the corners along the axes are made to match as "Symmetrisch
// ergänzen" does, and the pieces' fields and rims take the tiles that fit.
void achsenEinpassen(FeldEntwurf &entwurf, const FeldRaster &raster, std::span<const GelegtesStueck> stuecke,
                     Spiegelung spiegelung)
{
    EckenGitter gitter(raster, entwurf);
    GitterSymmetrisch(gitter, spiegelung);
    std::vector<QPoint> zellen;
    for (const GelegtesStueck &gelegt : stuecke) {
        const QRect bereich = gelegt.bereich().adjusted(-1, -1, 1, 1);
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x)
                zellen.emplace_back(x, y);
    }
    FelderAnpassen(entwurf, gitter, zellen);
}

} // namespace

KartenStueck StueckKopieren(const FeldEntwurf &entwurf, const FeldRaster &raster, QRect zellen)
{
    const QRect geschnitten = zellen & QRect(QPoint(0, 0), raster.groesse());
    KartenStueck stueck;
    if (geschnitten.isEmpty())
        return stueck;
    stueck.groesse = geschnitten.size();
    stueck.codes.reserve(static_cast<std::size_t>(geschnitten.width()) * geschnitten.height());
    for (int y = geschnitten.top(); y <= geschnitten.bottom(); ++y)
        for (int x = geschnitten.left(); x <= geschnitten.right(); ++x) {
            const auto ort = raster.ort({x, y});
            stueck.codes.push_back(ort ? std::int16_t(entwurf.code(*ort)) : std::int16_t(-1));
        }
    return stueck;
}

void StueckEinfuegen(FeldEntwurf &entwurf, const FeldRaster &raster, const KartenStueck &stueck, QPoint ziel,
                     bool kanten, Spiegelung spiegelung)
{
    const std::vector<GelegtesStueck> stuecke = mitBildern(raster, stueck, ziel, spiegelung);
    for (const GelegtesStueck &gelegt : stuecke)
        for (int y = 0; y < gelegt.stueck.groesse.height(); ++y)
            for (int x = 0; x < gelegt.stueck.groesse.width(); ++x) {
                const std::int16_t code = gelegt.stueck.code({x, y});
                const auto ort = raster.ort(gelegt.ziel + QPoint(x, y));
                if (code >= 0 && ort)
                    entwurf.setzen(*ort, std::uint8_t(code));
            }
    // Images that overlap (a piece across an axis) agree on one of them.
    BilderAngleichen(entwurf, raster, spiegelung);
    if (kanten && !raster.leer()) {
        randEinpassen(entwurf, raster, stuecke);
        // The solver fits each image's rim on its own; the source's rim wins.
        BilderAngleichen(entwurf, raster, spiegelung);
        if (spiegelung != Spiegelung::Aus)
            achsenEinpassen(entwurf, raster, stuecke, spiegelung);
    }
}

KartenStueck StueckAbgebildet(const KartenStueck &stueck, Abbildung abbildung)
{
    const int breite = stueck.groesse.width();
    const int hoehe = stueck.groesse.height();
    KartenStueck neu;
    neu.groesse = abbildung == Abbildung::Drehung ? stueck.groesse.transposed() : stueck.groesse;
    neu.codes.resize(stueck.codes.size());
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            QPoint ziel;
            switch (abbildung) {
            case Abbildung::Waagerecht:
                ziel = {breite - 1 - x, y};
                break;
            case Abbildung::Senkrecht:
                ziel = {x, hoehe - 1 - y};
                break;
            case Abbildung::Drehung:
                // Clockwise: the left column becomes the top row.
                ziel = {hoehe - 1 - y, x};
                break;
            }
            const std::int16_t code = stueck.code({x, y});
            neu.codes[static_cast<std::size_t>(ziel.y()) * std::size_t(neu.groesse.width()) + std::size_t(ziel.x())] =
                code < 0 ? code : std::int16_t(AbgebildeterCode(std::uint8_t(code), abbildung));
        }
    return neu;
}

QString StueckText(const KartenStueck &stueck)
{
    QString text;
    for (int y = 0; y < stueck.groesse.height(); ++y) {
        QStringList zeile;
        for (int x = 0; x < stueck.groesse.width(); ++x) {
            const std::int16_t code = stueck.code({x, y});
            zeile << (code < 0 ? QStringLiteral("-") : QString::number(code));
        }
        text += zeile.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QByteArray StueckDaten(const KartenStueck &stueck)
{
    return QByteArray(kKopf) + '\n' + QByteArray::number(stueck.groesse.width()) + ' '
         + QByteArray::number(stueck.groesse.height()) + '\n' + StueckText(stueck).toLatin1();
}

std::optional<KartenStueck> StueckLesen(const QByteArray &daten)
{
    if (daten.size() > kMaxBytes)
        return std::nullopt;
    const QList<QByteArray> zeilen = daten.split('\n');
    if (zeilen.size() < 2 || zeilen[0].trimmed() != kKopf)
        return std::nullopt;
    const QList<QByteArray> masse = zeilen[1].simplified().split(' ');
    bool okB = false;
    bool okH = false;
    const int breite = masse.size() == 2 ? masse[0].toInt(&okB) : 0;
    const int hoehe = masse.size() == 2 ? masse[1].toInt(&okH) : 0;
    if (!okB || !okH || breite < 1 || hoehe < 1 || breite > kMaxKante || hoehe > kMaxKante
        || breite * hoehe > kMaxFelder || zeilen.size() < hoehe + 2)
        return std::nullopt;
    KartenStueck stueck;
    stueck.groesse = QSize(breite, hoehe);
    stueck.codes.reserve(static_cast<std::size_t>(breite) * hoehe);
    for (int y = 0; y < hoehe; ++y) {
        const QList<QByteArray> werte = zeilen[y + 2].simplified().split(' ');
        if (werte.size() != breite)
            return std::nullopt;
        for (const QByteArray &wert : werte) {
            bool ok = false;
            const int code = wert == "-" ? -1 : wert.toInt(&ok);
            if (wert != "-" && (!ok || code < 0 || code > 255))
                return std::nullopt;
            stueck.codes.push_back(std::int16_t(code));
        }
    }
    return stueck;
}

QMimeData *StueckAlsMime(const KartenStueck &stueck)
{
    auto *daten = new QMimeData;
    daten->setData(QString::fromLatin1(KartenStueckMime), StueckDaten(stueck));
    daten->setText(StueckText(stueck));
    return daten;
}

std::optional<KartenStueck> StueckAusMime(const QMimeData *daten)
{
    if (!daten || !daten->hasFormat(QString::fromLatin1(KartenStueckMime)))
        return std::nullopt;
    return StueckLesen(daten->data(QString::fromLatin1(KartenStueckMime)));
}
