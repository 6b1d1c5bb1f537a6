#pragma once

#include "ablagebefehle.h"
#include "maler.h"
#include "werkzeug.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <span>
#include <vector>

class EditierStand;
class Einstellungsliste;
class KartenDokument;
class QActionGroup;

// The tool manager: builds the tools and the group of their actions, takes
// the pointer in map pixels (the whole picture of the shown pages), without
// widgets, and hands it as cells to the chosen tool; the view draws the
// preview and outline it asks for. The map changes only through the
// document, one undo step per use of a tool.
class Werkzeugsteuerung : public QObject
{
    Q_OBJECT

public:
    // The document and the editing state must outlive the tools.
    Werkzeugsteuerung(KartenDokument &dokument, EditierStand &stand, QObject *parent = nullptr);
    ~Werkzeugsteuerung() override;

    // The tools in the order of the menu and the tool bar.
    const std::vector<Werkzeug *> &werkzeuge() const { return m_werkzeuge; }
    // Their actions, one checked at a time, for the menu and the tool bar.
    QList<QAction *> aktionen() const;
    // The action of the tool with this id (WerkzeugInfo::id); none if unknown.
    QAction *aktion(QStringView id) const;
    Werkzeug &werkzeug() const { return *m_werkzeug; }
    // Binds the settings of the tools' options.
    void einstellungenBinden(Einstellungsliste &liste) const;

    // The pointer: a press of the painting button, moves with or without it
    // held, its release, and leaving the pages; `tasten` are the modifier
    // keys held at the time.
    void druecken(QPoint kartenPixel, Qt::KeyboardModifiers tasten = {});
    void bewegen(QPoint kartenPixel, Qt::KeyboardModifiers tasten = {});
    void loslassen(QPoint kartenPixel);
    void verlassen();
    // Picks the code under the pointer as the current tile, whatever the tool.
    void pipette(QPoint kartenPixel);

    // The selection in cells; empty when there is none.
    QRect auswahl() const { return m_auswahlFertig ? m_rahmen : QRect(); }
    bool hatAuswahl() const { return auswahl().isValid(); }
    bool fuegtEin() const { return m_ablage.fuegtEin(); }
    void ausschneiden() { m_ablage.ausschneiden(karte(), auswahl()); }
    void kopieren() const { m_ablage.kopieren(karte(), auswahl()); }
    void loeschen() { m_ablage.loeschen(karte(), auswahl()); }
    // Takes a piece from the clipboard; it follows the pointer until a press
    // lays it down. False when the clipboard holds none.
    bool einfuegen();
    // Esc: drops a paste, a selection or a rectangle being dragged.
    bool verwerfen();
    // X, Y and Z: turns the piece being pasted, otherwise the selected fields
    // as one step (the selection follows them).
    void abbilden(Abbildung abbildung);
    bool kannAbbilden() const { return fuegtEin() || hatAuswahl(); }
    // Undo and redo end a press first: the fields painted afterwards make a
    // step of their own.
    void rueckgaengig();
    void wiederherstellen();
    // The map was replaced or resized: what pointed into it is gone.
    void zuruecksetzen();

    // What the view draws over the pages.
    const std::vector<VorschauFeld> &vorschau() const { return m_vorschau; }
    // The outline of the rectangle being dragged or of the selection, in map
    // pixels; empty when there is none.
    QRect rahmenPixel() const;
    bool rahmenIstAuswahl() const { return m_werkzeug->markiertAuswahl(); }

    // For the tools.
    const TKarte &karte() const;
    Qt::KeyboardModifiers tasten() const { return m_tasten; }
    EditierStand &stand() { return m_stand; }
    Maler &maler() { return m_maler; }
    // Paints the cells as a step named `befehl`; a step of a stroke joins
    // the stroke's.
    void malen(std::span<const QPoint> zellen, Malart art, const QString &befehl);
    // The outline, in cells; `fertig` marks a finished selection.
    QRect rahmen() const { return m_rahmen; }
    void setRahmen(QRect zellen, bool fertig);
    // Shows tiles over the map (map pixels) until the next call.
    void setVorschau(std::vector<VorschauFeld> vorschau);
    // A press painted with the current tile: its group sound plays.
    void gemaltMelden() { emit gemalt(); }
    void hinweisMelden(const QString &text) { emit hinweis(text); }

signals:
    void gemalt();
    void werkzeugGewechselt(Werkzeug *werkzeug);
    // Size in fields of the selection while it is dragged and after; empty
    // when there is none.
    void auswahlGroesse(QSize felder);
    // A paste began or ended.
    void einfuegenGewechselt(bool fuegtEin);
    // This part of the map, in map pixels, must be drawn again.
    void ueberlagerungGeaendert(QRect kartenPixel);
    // A passing word for the status bar, such as why a preview is missing.
    void hinweis(const QString &text);

private:
    void waehlen(Werkzeug *werkzeug);
    void hoverZeigen(QPoint zelle);
    QRect rahmenBereich() const;
    // Ends a press without finishing its tool: a rectangle being dragged is
    // dropped, a stroke ends where it is.
    void druckAbbrechen();
    void druckEnde();

    KartenDokument &m_dokument;
    EditierStand &m_stand;
    Maler m_maler;
    AblageBefehle m_ablage;
    std::vector<Werkzeug *> m_werkzeuge;
    QActionGroup *m_gruppe;
    Werkzeug *m_werkzeug;
    // The cell the pointer was last handed to the tool in during a press.
    QPoint m_zelle;
    QRect m_rahmen;
    bool m_auswahlFertig = false;
    std::optional<QPoint> m_zeiger;
    Qt::KeyboardModifiers m_tasten;
    std::vector<VorschauFeld> m_vorschau;
};
