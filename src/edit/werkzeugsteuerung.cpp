/*
 * Routes pointer input in map pixels to the chosen tool as cells, wraps each tool press in the
 * editing state's begin and end, and tracks the preview tiles and the outline the view must
 * redraw. A press either lays a pending paste or starts the tool. Moves reach the tool only when
 * the cell changes, and a release replays its position as a move before finishing. Choosing a
 * tool, undo, redo, Esc, reset and mirroring a selection first end any running press through
 * druckAbbrechen, which calls the tool's abbrechen before the state changes under it.
 */
#include "werkzeugsteuerung.h"

#include "editierstand.h"
#include "kartendokument.h"
#include "pipettenwerkzeug.h"
#include "werkzeugliste.h"

#include <QAction>
#include <QActionGroup>

namespace {

QRect umfang(const std::vector<VorschauFeld> &felder)
{
    // Empty input gives a null rectangle, which callers test with isValid before emitting.
    QRect bereich;
    for (const VorschauFeld &feld : felder)
        bereich |= feld.pixel;
    return bereich;
}

} // namespace

// Members initialize in declaration order, which this list follows: the painter before the
// clipboard commands that take it, and the tool list before its first entry becomes current, which
// needs the list to be non-empty.
Werkzeugsteuerung::Werkzeugsteuerung(KartenDokument &dokument, EditierStand &stand, QObject *parent)
    : QObject(parent), m_dokument(dokument), m_stand(stand), m_maler(dokument, stand), m_ablage(m_maler, m_stand),
      m_werkzeuge(WerkzeugeAnlegen(*this)), m_gruppe(new QActionGroup(this)), m_werkzeug(m_werkzeuge.front())
{
    for (Werkzeug *werkzeug : m_werkzeuge) {
        m_gruppe->addAction(werkzeug->aktion());
        // Triggering goes through waehlen, so a running press of the previous tool is cancelled.
        connect(werkzeug->aktion(), &QAction::triggered, this, [this, werkzeug] { waehlen(werkzeug); });
    }
    // Checked directly, not through waehlen: m_werkzeug already points at this tool and no change
    // signal is wanted.
    m_werkzeug->aktion()->setChecked(true);
}

Werkzeugsteuerung::~Werkzeugsteuerung() = default;

QList<QAction *> Werkzeugsteuerung::aktionen() const
{
    return m_gruppe->actions();
}

QAction *Werkzeugsteuerung::aktion(QStringView id) const
{
    for (Werkzeug *werkzeug : m_werkzeuge)
        if (werkzeug->info().id == id)
            return werkzeug->aktion();
    return nullptr;
}

void Werkzeugsteuerung::einstellungenBinden(Einstellungsliste &liste) const
{
    for (const Werkzeug *werkzeug : m_werkzeuge) {
        // The lambdas below capture copies, since this options value is a temporary that ends with
        // the iteration.
        const WerkzeugOptionen optionen = werkzeug->optionen();
        for (const WerkzeugZahl &zahl : optionen.zahlen)
            liste.binden<int>(zahl.einstellung, zahl.wert, [setzen = zahl.setzen](const int &wert) { setzen(wert); });
        // A choice reads as the data of its checked action, or an empty string when none is
        // checked; loading a name triggers each action whose data matches, so the action's own
        // handlers run as if it were clicked.
        for (const WerkzeugWahl &wahl : optionen.wahlen)
            liste.binden<QString>(
                wahl.einstellung,
                [aktionen = wahl.aktionen] {
                    for (const QAction *aktion : aktionen)
                        if (aktion->isChecked())
                            return aktion->data().toString();
                    return QString();
                },
                [aktionen = wahl.aktionen](const QString &name) {
                    for (QAction *aktion : aktionen)
                        if (aktion->data().toString() == name)
                            aktion->trigger();
                });
    }
}

const TKarte &Werkzeugsteuerung::karte() const
{
    return m_dokument.karte();
}

void Werkzeugsteuerung::waehlen(Werkzeug *werkzeug)
{
    // Checked first so the group shows the choice even when it is already current, in which case
    // nothing else changes.
    werkzeug->aktion()->setChecked(true);
    if (werkzeug == m_werkzeug)
        return;
    // The press is cancelled and the outline cleared while m_werkzeug still points at the old
    // tool, since both call into the current tool.
    druckAbbrechen();
    setRahmen({}, false);
    m_werkzeug = werkzeug;
    emit werkzeugGewechselt(werkzeug);
}

void Werkzeugsteuerung::druecken(QPoint kartenPixel, Qt::KeyboardModifiers tasten)
{
    m_tasten = tasten;
    const QPoint zelle = FeldRaster(karte()).zelleBei(kartenPixel);
    m_zeiger = kartenPixel;
    setVorschau({});
    // A pending paste takes the press and lays the piece; the tool never sees this press.
    if (m_ablage.fuegtEin()) {
        m_ablage.ablegen(karte(), zelle);
        emit einfuegenGewechselt(false);
        return;
    }
    // Recording the press cell makes the first move reach ziehen only once the pointer leaves it.
    m_zelle = zelle;
    m_stand.druckBeginnen();
    // A tool returning false did all its work on the press, so the press ends at once.
    if (!m_werkzeug->druecken(*this, zelle))
        druckEnde();
}

// The next press is a step of its own and draws other variants.
void Werkzeugsteuerung::druckEnde()
{
    m_stand.druckBeenden();
    m_maler.neueVarianten();
}

void Werkzeugsteuerung::bewegen(QPoint kartenPixel, Qt::KeyboardModifiers tasten)
{
    m_tasten = tasten;
    const FeldRaster raster(karte());
    const QPoint zelle = raster.zelleBei(kartenPixel);
    m_zeiger = kartenPixel;
    // Without a press only the hover preview follows the pointer; on a page's border it is cleared
    // instead.
    if (!m_stand.gedrueckt()) {
        if (raster.amSeitenrand(kartenPixel))
            setVorschau({});
        else
            hoverZeigen(zelle);
        return;
    }
    // During a press, border positions and moves inside the same cell are dropped, so two moves
    // within one cell give a single ziehen.
    if (raster.amSeitenrand(kartenPixel) || zelle == m_zelle)
        return;
    m_werkzeug->ziehen(*this, zelle);
    m_zelle = zelle;
}

void Werkzeugsteuerung::loslassen(QPoint kartenPixel)
{
    if (!m_stand.gedrueckt())
        return;
    // Replays the release point as a move so the tool has the last cell before loslassen.
    bewegen(kartenPixel, m_tasten);
    m_werkzeug->loslassen(*this);
    druckEnde();
}

void Werkzeugsteuerung::verlassen()
{
    m_zeiger.reset();
    // During a press the preview is left as it is.
    if (!m_stand.gedrueckt())
        setVorschau({});
}

void Werkzeugsteuerung::pipette(QPoint kartenPixel)
{
    PipettenWerkzeug::aufnehmen(m_stand, karte(), FeldRaster(karte()).zelleBei(kartenPixel));
}

bool Werkzeugsteuerung::einfuegen()
{
    // Nothing changes when the clipboard yields no piece; otherwise the press ends and the piece
    // is shown at the last pointer position, if the pointer is over the pages.
    if (!m_ablage.einfuegen())
        return false;
    druckAbbrechen();
    if (m_zeiger)
        hoverZeigen(FeldRaster(karte()).zelleBei(*m_zeiger));
    emit einfuegenGewechselt(true);
    return true;
}

bool Werkzeugsteuerung::verwerfen()
{
    // A paste is dropped before an outline; each call drops only one of them.
    if (m_ablage.fuegtEin()) {
        m_ablage.verwerfen();
        setVorschau({});
        emit einfuegenGewechselt(false);
        return true;
    }
    if (m_rahmen.isValid()) {
        druckAbbrechen();
        setRahmen({}, false);
        setVorschau({});
        return true;
    }
    return false;
}

void Werkzeugsteuerung::abbilden(Abbildung abbildung)
{
    if (m_ablage.fuegtEin()) {
        m_ablage.stueckAbbilden(abbildung);
        if (m_zeiger)
            hoverZeigen(FeldRaster(karte()).zelleBei(*m_zeiger));
    } else if (hatAuswahl()) {
        druckAbbrechen();
        // The selection becomes the rectangle the mirrored fields now cover, marked finished.
        setRahmen(m_ablage.auswahlAbbilden(karte(), auswahl(), abbildung), true);
    }
}

void Werkzeugsteuerung::rueckgaengig()
{
    druckAbbrechen();
    m_dokument.verlauf().undo();
}

void Werkzeugsteuerung::wiederherstellen()
{
    druckAbbrechen();
    m_dokument.verlauf().redo();
}

void Werkzeugsteuerung::druckAbbrechen()
{
    if (!m_stand.gedrueckt())
        return;
    m_werkzeug->abbrechen(*this);
    druckEnde();
}

void Werkzeugsteuerung::zuruecksetzen()
{
    druckAbbrechen();
    // Cancel the press, then drop any paste and forget the pointer, preview and outline, as they
    // refer to the old map.
    if (m_ablage.fuegtEin()) {
        m_ablage.verwerfen();
        emit einfuegenGewechselt(false);
    }
    m_zeiger.reset();
    setVorschau({});
    setRahmen({}, false);
}

QRect Werkzeugsteuerung::rahmenPixel() const
{
    if (!m_rahmen.isValid())
        return {};
    const FeldRaster raster(karte());
    // The outline spans from the top-left cell's rectangle to the bottom-right cell's.
    return raster.pixel(m_rahmen.topLeft()) | raster.pixel(m_rahmen.bottomRight());
}

void Werkzeugsteuerung::malen(std::span<const QPoint> zellen, Malart art, const QString &befehl)
{
    // A fresh draft on the current map collects the painter's changes, which are then entered as
    // one step named befehl.
    FeldEntwurf entwurf(karte());
    m_maler.malen(entwurf, zellen, art);
    m_maler.eintragen(entwurf, befehl);
}

void Werkzeugsteuerung::hoverZeigen(QPoint zelle)
{
    const FeldRaster raster(karte());
    // A pending paste's preview wins over the tool's; the tool is asked only for cells that have a
    // place on a page.
    if (m_ablage.fuegtEin())
        setVorschau(m_ablage.vorschau(karte(), zelle));
    else
        setVorschau(raster.ort(zelle) ? m_werkzeug->vorschau(*this, zelle) : std::vector<VorschauFeld>());
}

void Werkzeugsteuerung::setVorschau(std::vector<VorschauFeld> vorschau)
{
    // Repainting the union of old and new extents also erases tiles that vanish; nothing is
    // emitted when both are empty.
    const QRect bereich = umfang(m_vorschau) | umfang(vorschau);
    m_vorschau = std::move(vorschau);
    if (bereich.isValid())
        emit ueberlagerungGeaendert(bereich);
}

QRect Werkzeugsteuerung::rahmenBereich() const
{
    // The outline's pen reaches a pixel beyond the cells.
    const QRect pixel = rahmenPixel();
    return pixel.isValid() ? pixel.adjusted(-2, -2, 2, 2) : QRect();
}

void Werkzeugsteuerung::setRahmen(QRect zellen, bool fertig)
{
    // Taken before m_rahmen changes, so the redrawn area covers where the outline was as well as
    // where it is.
    const QRect vorher = rahmenBereich();
    const bool warDa = m_rahmen.isValid();
    m_rahmen = zellen & QRect(QPoint(0, 0), FeldRaster(karte()).groesse());
    // The rectangle is clipped to the map's cells; a finished flag on an empty result is dropped.
    m_auswahlFertig = fertig && m_rahmen.isValid();
    const QRect bereich = vorher | rahmenBereich();
    if (bereich.isValid())
        emit ueberlagerungGeaendert(bereich);
    // Only a selecting tool reports a size, and only when an outline existed before or after, so
    // clearing an absent one stays silent.
    if (rahmenIstAuswahl() && (warDa || m_rahmen.isValid()))
        emit auswahlGroesse(m_rahmen.isValid() ? m_rahmen.size() : QSize());
}
