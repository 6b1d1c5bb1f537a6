/*
 * Draws a map's shown pages, laid out in their square arrangement, into one picture, and also
 * draws single pages. KartenBildMass works out sizes and BildGroessePruefen checks them before any
 * image is allocated. At scale 1, KartenBild first tries an 8-bit picture made by copying tile
 * rows indexed into one shared colour table. It falls back to painting each page's 32-bit
 * SeitenBild when the tiles need more than 256 colours. Other scales always paint in 32 bits and
 * then scale.
 */
#include "kartenbild.h"

#include "feldbilder.h"
#include "seitenanordnung.h"

#include <QHash>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <optional>

namespace {

const QRgb kGrau = qRgb(0xc0, 0xc0, 0xc0);
const QRgb kWeiss = qRgb(0xff, 0xff, 0xff);

// Columns and rows of the page square that the shown pages occupy.
QSize Zellen(const TKarte &karte)
{
    QSize zellen(0, 0);
    // Each shown page's cell widens the box to column+1 by row+1. For example, pages at cells
    // (0,0) and (1,1) give 2 × 2.
    for (int seite = 1; seite <= SichtbareSeiten(karte); ++seite)
        zellen = zellen.expandedTo(QSize(SeitenZelle(seite).x() + 1, SeitenZelle(seite).y() + 1));
    return zellen;
}

QPoint SeitenUrsprung(const TKarte &karte, int seite)
{
    const QPoint zelle = SeitenZelle(seite);
    return {zelle.x() * karte.SeitenBreite, zelle.y() * karte.SeitenHoehe};
}

std::int64_t Skaliert(std::int64_t laenge, double massstab)
{
    // Rounded as QSize * qreal does, but never below one pixel.
    return laenge == 0 ? 0 : std::max<std::int64_t>(1, std::llround(static_cast<double>(laenge) * massstab));
}

// Smoothed below scale 1, pixels repeated above, so that tiles stay sharp.
QImage Skalieren(const QImage &bild, BildMass mass, double massstab)
{
    const Qt::TransformationMode modus = massstab < 1.0 ? Qt::SmoothTransformation : Qt::FastTransformation;
    return bild.scaled(int(mass.breite), int(mass.hoehe), Qt::IgnoreAspectRatio, modus);
}

// The tile images as 8-bit indices into one colour table that also holds the
// white of uncovered page parts and the grey of empty cells.
struct IndexKacheln
{
    QList<QRgb> farben;
    std::array<QImage, AnzahlFeldBilder> bilder;
};

// The tiles are cut from sheets that share one 256-colour palette, so their
// colours fit one table; sheets with more colours give nothing.
std::optional<IndexKacheln> IndexKachelnBauen(const TKarte &karte)
{
    IndexKacheln k;
    QHash<QRgb, uchar> index;
    // Returns a colour's existing index, or appends the colour as the next one. A 257th distinct
    // colour yields nothing, and that makes the whole build fail.
    auto indexVon = [&](QRgb farbe) -> std::optional<uchar> {
        if (const auto it = index.constFind(farbe); it != index.cend())
            return *it;
        if (k.farben.size() == 256)
            return std::nullopt;
        const auto neu = static_cast<uchar>(k.farben.size());
        k.farben.append(farbe);
        index.insert(farbe, neu);
        return neu;
    };
    // Grey is added first and white second, so they get indices 0 and 1, which bild.fill(0) and
    // IndexFuellen(…, 1) rely on.
    indexVon(kGrau);
    indexVon(kWeiss);
    for (std::size_t i = 0; i < k.bilder.size(); ++i) {
        // A missing tile image stays null in the table. Drawing then copies nothing for it,
        // because its width and height are 0.
        if (karte.FeldBilder[i].isNull())
            continue;
        const QImage rgb = karte.FeldBilder[i].convertToFormat(QImage::Format_RGB32);
        QImage &bild = k.bilder[i];
        bild = QImage(rgb.size(), QImage::Format_Indexed8);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto *quelle = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            uchar *ziel = bild.scanLine(y);
            for (int x = 0; x < rgb.width(); ++x) {
                const std::optional<uchar> i8 = indexVon(quelle[x]);
                if (!i8)
                    return std::nullopt;
                ziel[x] = *i8;
            }
        }
    }
    return k;
}

// Fills a rectangle of an 8-bit picture, clipped to the picture, with one index.
void IndexFuellen(QImage &bild, QRect rechteck, uchar wert)
{
    // Clipping first keeps memset inside the picture. An empty intersection makes the loop run
    // zero times.
    rechteck &= bild.rect();
    for (int y = rechteck.top(); y <= rechteck.bottom(); ++y)
        std::memset(bild.scanLine(y) + rechteck.left(), wert, std::size_t(rechteck.width()));
}

// Draws one page into an 8-bit picture at `ursprung`, field by field on the
// squares SeitenBild uses: a tile's top-left square of the field size,
// clipped to the page, over white.
void SeiteIndiziertZeichnen(const TKarte &karte, int seite, const IndexKacheln &kacheln, QImage &bild,
                            QPoint ursprung)
{
    const QRect seitenRechteck(ursprung, QSize(std::max(karte.SeitenBreite, 0), std::max(karte.SeitenHoehe, 0)));
    IndexFuellen(bild, seitenRechteck, 1);
    const std::int32_t c = karte.FeldGroesse;
    // Without a field size or a valid page number, only the white page is left.
    if (c == 0 || seite < 1 || seite > MaxSeiten)
        return;
    const QRect grenze = seitenRechteck & bild.rect();
    const std::int32_t felder = std::min(karte.AnzahlFelder, MaxFelder);
    for (std::int32_t i = 1; i <= felder; ++i) {
        const QRect quadrat = FeldRechteck(karte, i);
        // A null square ends the fields, and a square starting at or below the page bottom cannot
        // show, so the loop stops there.
        if (quadrat.isNull() || quadrat.y() >= karte.SeitenHoehe)
            break;
        const QPoint platz = quadrat.topLeft();
        const QImage &kachel = kacheln.bilder[BildNummer(karte.Felder[seite][i])];
        // The copied square is the tile's top-left part of at most the field size, clipped to the
        // page and the picture. For example, a 40-pixel tile in 32-pixel fields copies 32 × 32.
        const QRect feld = QRect(ursprung + platz, QSize(std::min(c, kachel.width()), std::min(c, kachel.height())))
                           & grenze;
        for (int zeile = 0; zeile < feld.height(); ++zeile)
            std::memcpy(bild.scanLine(feld.top() + zeile) + feld.left(),
                        kachel.constScanLine(feld.top() - ursprung.y() - platz.y() + zeile)
                            + (feld.left() - ursprung.x() - platz.x()),
                        std::size_t(feld.width()));
    }
}

} // namespace

BildMass KartenBildMass(const TKarte &karte, double massstab)
{
    const QSize zellen = Zellen(karte);
    const BildMass ungeskaliert{std::int64_t(zellen.width()) * std::max(karte.SeitenBreite, 0),
                                std::int64_t(zellen.height()) * std::max(karte.SeitenHoehe, 0)};
    // At scale 1 the exact sizes are returned; otherwise each side is rounded by Skaliert. For
    // example, a 2 × 2 arrangement of 640 × 480 pages gives 1280 × 960, or 640 × 480 at scale 0.5.
    if (massstab == 1.0)
        return ungeskaliert;
    return {Skaliert(ungeskaliert.breite, massstab), Skaliert(ungeskaliert.hoehe, massstab)};
}

BildZuGross::BildZuGross(BildMass mass, std::int64_t grenze)
    : AppError(QStringLiteral("Das Bild wäre %1 × %2 Pixel groß, das sind mehr als die erlaubten %3 Pixel")
                   .arg(QString::number(mass.breite), QString::number(mass.hoehe), QString::number(grenze)))
{
}

void BildGroessePruefen(const TKarte &karte, double massstab)
{
    if (!MassstabGueltig(massstab))
        throw AppError(QStringLiteral("Der Maßstab %1 liegt nicht zwischen %2 und %3")
                           .arg(QString::number(massstab), QString::number(MinMassstab), QString::number(MaxMassstab)));
    const BildMass geskaliert = KartenBildMass(karte, massstab);
    const BildMass ungeskaliert = KartenBildMass(karte);
    // Both the scaled picture and the scale-1 picture it is made from get built, so the larger of
    // the two must fit.
    const BildMass groesser = geskaliert.pixel() > ungeskaliert.pixel() ? geskaliert : ungeskaliert;
    if (groesser.pixel() > MaxBildPixel)
        throw BildZuGross(groesser);
}

QImage KartenBild32(const TKarte &karte)
{
    BildGroessePruefen(karte);
    const BildMass mass = KartenBildMass(karte);
    QImage bild(int(mass.breite), int(mass.hoehe), QImage::Format_RGB32);
    bild.fill(kGrau);
    QPainter painter(&bild);
    for (int seite = 1; seite <= SichtbareSeiten(karte); ++seite)
        painter.drawImage(SeitenUrsprung(karte, seite), SeitenBild(karte, seite));
    return bild;
}

QImage KartenBildIndiziert(const TKarte &karte)
{
    BildGroessePruefen(karte);
    // The tiles are indexed before the picture is allocated, so a palette overflow returns null
    // without allocating the full picture.
    const std::optional<IndexKacheln> kacheln = IndexKachelnBauen(karte);
    if (!kacheln)
        return {};
    const BildMass mass = KartenBildMass(karte);
    QImage bild(int(mass.breite), int(mass.hoehe), QImage::Format_Indexed8);
    bild.setColorTable(kacheln->farben);
    bild.fill(0);
    for (int seite = 1; seite <= SichtbareSeiten(karte); ++seite)
        SeiteIndiziertZeichnen(karte, seite, *kacheln, bild, SeitenUrsprung(karte, seite));
    return bild;
}

QImage KartenBild(const TKarte &karte, double massstab)
{
    BildGroessePruefen(karte, massstab);
    if (massstab == 1.0) {
        QImage bild = KartenBildIndiziert(karte);
        // A null indexed picture means the tiles hold more than 256 colours, so the 32-bit path
        // draws the same map.
        return bild.isNull() ? KartenBild32(karte) : bild;
    }
    const BildMass mass = KartenBildMass(karte, massstab);
    return Skalieren(KartenBild32(karte), mass, massstab);
}

QImage KartenVorschau(const TKarte &karte, int laengereSeite)
{
    const BildMass voll = KartenBildMass(karte);
    if (voll.pixel() > MaxVorschauPixel)
        throw BildZuGross(voll, MaxVorschauPixel);
    if (voll.pixel() == 0 || laengereSeite <= 0)
        throw AppError(QStringLiteral("Die Karte hat kein Bild"));
    QImage bild = KartenBildIndiziert(karte);
    if (bild.isNull())
        bild = KartenBild32(karte);
    // Shrinking is smoothed, while enlarging or keeping the size repeats pixels. KeepAspectRatio
    // fits the picture into a laengereSeite square, so 1280 × 960 at 200 gives 200 × 150.
    const Qt::TransformationMode modus =
        laengereSeite < std::max(voll.breite, voll.hoehe) ? Qt::SmoothTransformation : Qt::FastTransformation;
    return bild.scaled(laengereSeite, laengereSeite, Qt::KeepAspectRatio, modus);
}

QImage SeitenBild(const TKarte &karte, int seite, double massstab)
{
    const BildMass ungeskaliert{std::max(karte.SeitenBreite, 0), std::max(karte.SeitenHoehe, 0)};
    const BildMass geskaliert{Skaliert(ungeskaliert.breite, massstab), Skaliert(ungeskaliert.hoehe, massstab)};
    // The scale-1 page is drawn first and the scaled one is derived from it, so both must stay
    // within the bound.
    for (const BildMass &mass : {ungeskaliert, geskaliert}) {
        if (mass.pixel() > MaxBildPixel)
            throw BildZuGross(mass);
    }
    const QImage bild = SeitenBild(karte, seite);
    return massstab == 1.0 ? bild : Skalieren(bild, geskaliert, massstab);
}

QImage SeitenBild(const TKarte &karte, int seite)
{
    QImage bild(std::max(karte.SeitenBreite, 0), std::max(karte.SeitenHoehe, 0), QImage::Format_RGB32);
    bild.fill(Qt::white);
    // On a zero-sized image, with no field size, or with a page outside 1..MaxSeiten, the white
    // page is returned as it is.
    if (bild.isNull() || karte.FeldGroesse == 0 || seite < 1 || seite > MaxSeiten)
        return bild;
    QPainter painter(&bild);
    // Source mode makes each tile's pixels replace what lies under them instead of being blended
    // over it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const std::int32_t felder = std::min(karte.AnzahlFelder, MaxFelder);
    for (std::int32_t i = 1; i <= felder; ++i) {
        const QRect feld = FeldRechteck(karte, i);
        if (feld.isNull())
            break;
        FeldZeichnen(karte, karte.Felder[seite][i], painter, feld.x(), feld.y(), karte.FeldGroesse);
    }
    return bild;
}
