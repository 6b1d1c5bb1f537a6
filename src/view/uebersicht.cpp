/*
 * Keeps an offscreen picture of all visible pages, scaled so the map's longer edge fits into
 * kKante pixels, and paints it with a red frame around the main view's part. neuAufbauen sets the
 * scale and window size, bildZeichnen redraws every page, and seiteZeichnen redraws one rectangle
 * of one page. felderNeuZeichnen joins the changed fields per page and redraws only those. While
 * the window is hidden or already out of date, changes only set m_veraltet, and showEvent rebuilds
 * the picture. Left clicks and drags are turned back into map pixels and emitted as mitteGewaehlt.
 */
#include "uebersicht.h"

#include "kartendokument.h"
#include "flaechenanordnen.h"
#include "seitenanordnung.h"
#include "seitezeichnen.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

// The longer edge of the whole map in the overview, in screen pixels.
constexpr int kKante = 240;

} // namespace

TUebersicht::TUebersicht(const KartenDokument &dokument, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_karte(dokument.karte())
{
    // Both connections have the window as context, so they are dropped when it is destroyed.
    connect(&dokument, &KartenDokument::anordnungGeaendert, this, &TUebersicht::neuAufbauen);
    connect(&dokument, &KartenDokument::felderGeaendert, this,
            [this](const std::vector<FeldOrt> &felder) { felderNeuZeichnen(felder); });
    setWindowTitle(QStringLiteral("Übersicht"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    neuAufbauen();
}

void TUebersicht::neuAufbauen()
{
    const QSize umfang = KartenUmfang(m_karte);
    const int groesste = std::max(umfang.width(), umfang.height());
    // Percent scale clamped to 1..100: a map 2560 pixels wide gives 240 * 100 / 2560 = 9 %. A map
    // smaller than kKante stays at 100 % and is never enlarged, and an empty map also gets 100.
    m_massstab.prozent = groesste > 0 ? std::clamp(kKante * 100 / groesste, 1, 100) : 100;
    // At least 1 x 1, so even an empty map gives a non-empty widget and picture.
    setFixedSize(m_massstab.aufFlaeche(QRect(QPoint(0, 0), umfang)).size().expandedTo(QSize(1, 1)));
    m_veraltet = true;
    if (isVisible())
        bildZeichnen();
}

// Hidden, the window draws nothing: the picture is made when it shows.
void TUebersicht::bildZeichnen()
{
    m_veraltet = false;
    m_bild = QImage(size(), QImage::Format_RGB32);
    m_bild.fill(palette().color(QPalette::Window));
    // Anything outside the visible pages keeps the window colour from the fill.
    for (int seite = 1; seite <= SichtbareSeiten(m_karte); ++seite)
        seiteZeichnen(seite, QRect(0, 0, m_karte.SeitenBreite, m_karte.SeitenHoehe));
    update();
}

// Draws a rectangle of a page (page pixels) into the picture.
void TUebersicht::seiteZeichnen(int seite, const QRect &seitenRechteck)
{
    // A page's origin in map pixels is its grid cell times the page size.
    const QPoint zelle = SeitenZelle(seite);
    const SeitenAbbildung abbildung{m_massstab, QPoint(zelle.x() * m_karte.SeitenBreite,
                                                       zelle.y() * m_karte.SeitenHoehe)};
    const QPoint ursprung = m_massstab.aufFlaeche(abbildung.ursprung);
    const QRect seitenFlaeche = abbildung.flaechenRechteck(QRect(0, 0, m_karte.SeitenBreite, m_karte.SeitenHoehe));
    // The redrawn area is clipped to the page's own area on the surface.
    const QRect bereich = abbildung.flaechenRechteck(seitenRechteck) & seitenFlaeche;
    QPainter painter(&m_bild);
    // The painter and the update work relative to the page's origin on the surface, so the update
    // rectangle is shifted back by the same offset.
    painter.translate(ursprung);
    painter.setClipRect(bereich);
    SeiteZeichnen(m_karte, seite, painter, bereich, abbildung, m_feldBilder);
    update(bereich.translated(ursprung));
}

// One rectangle per page round its changed fields: a painter per field
// would cost more than the drawing.
void TUebersicht::felderNeuZeichnen(std::span<const FeldOrt> felder)
{
    // Once the picture is stale, only a full rebuild makes it right, so partial drawing is skipped
    // until showEvent or neuAufbauen.
    if (m_veraltet || !isVisible()) {
        m_veraltet = true;
        return;
    }
    // Indexed by page number with index 0 unused; a default, invalid QRect marks a page without
    // changes, and uniting into it gives the field's rectangle.
    std::array<QRect, MaxSeiten + 1> bereiche;
    for (const FeldOrt &ort : felder)
        if (ort.seite >= 1 && ort.seite <= SichtbareSeiten(m_karte))
            bereiche[std::size_t(ort.seite)] |= FeldRechteck(m_karte, ort.feld);
    for (int seite = 1; seite <= SichtbareSeiten(m_karte); ++seite)
        if (bereiche[std::size_t(seite)].isValid())
            seiteZeichnen(seite, bereiche[std::size_t(seite)]);
}

void TUebersicht::sichtbarSetzen(const QRect &kartenRechteck)
{
    // An unchanged rectangle causes no repaint.
    if (kartenRechteck == m_sichtbar)
        return;
    m_sichtbar = kartenRechteck;
    update();
}

void TUebersicht::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_bild);
    // The frame is drawn only where it overlaps the window; adjusting by -1 keeps the right and
    // bottom lines of the 1-pixel pen inside the rectangle.
    const QRect rahmen = m_massstab.aufFlaeche(m_sichtbar) & rect();
    if (rahmen.isEmpty())
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawRect(rahmen.adjusted(0, 0, -1, -1));
}

void TUebersicht::mousePressEvent(QMouseEvent *event)
{
    // Both the press and a drag with the left button held emit the chosen centre, so dragging
    // keeps moving the main view.
    if (event->button() == Qt::LeftButton)
        emit mitteGewaehlt(m_massstab.aufKarte(event->position().toPoint()));
}

void TUebersicht::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        emit mitteGewaehlt(m_massstab.aufKarte(event->position().toPoint()));
}

void TUebersicht::showEvent(QShowEvent *event)
{
    // A picture that went stale while hidden is built before the window shows.
    if (m_veraltet)
        bildZeichnen();
    QWidget::showEvent(event);
}

void TUebersicht::hideEvent(QHideEvent *event)
{
    // A spontaneous hide (the main window minimised) is no closing.
    if (!event->spontaneous())
        emit versteckt();
    QWidget::hideEvent(event);
}
