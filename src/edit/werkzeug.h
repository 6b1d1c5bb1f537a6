#pragma once

#include "einstellung.h"

#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <QList>

#include <cstdint>
#include <functional>
#include <vector>

class FeldEntwurf;
class FeldRaster;
class QAction;
class Werkzeugsteuerung;

// A tile drawn over the map as a preview, in map pixels.
struct VorschauFeld
{
    QRect pixel;
    std::uint8_t code;
};

// Every field a draft changes, as a preview.
std::vector<VorschauFeld> VorschauVon(const FeldEntwurf &entwurf, const FeldRaster &raster);

// What the menu item, the tool button and the status bar show of a tool.
struct WerkzeugInfo
{
    // Names the tool for the program: the object name of its action.
    QString id;
    // "Pinsel": the status bar and the button's tooltip.
    QString name;
    // "&Pinsel": the item under "&Karte", with its access letter.
    QString menueText;
    QKeySequence taste;
    // The help context of the item (F1 on it); the tool's help page declares
    // the same number in its head.
    quint32 hilfe = 0;
};

// A number among a tool's options: a field on the tool bar within the
// range of its setting, which keeps it.
struct WerkzeugZahl
{
    Einstellung<int> einstellung;
    QString tipp;
    std::function<int()> wert;
    std::function<void(int)> setzen;
};

// One of a few choices among a tool's options: checkable, exclusive actions
// on the tool bar, each carrying as data the name its setting keeps.
struct WerkzeugWahl
{
    Einstellung<QString> einstellung;
    QList<QAction *> aktionen;
};

// What a tool shows on the tool bar while it is chosen (number fields, then
// choices) and keeps in the settings, and actions whose keys work whatever
// tool is chosen. An option declared here needs nothing in the window.
struct WerkzeugOptionen
{
    std::vector<WerkzeugZahl> zahlen;
    std::vector<WerkzeugWahl> wahlen;
    QList<QAction *> tasten;
};

// One painting tool. It is chosen through its action, which the menu and the
// tool bar show; it owns what it needs during a press and its options. The
// tool manager (Werkzeugsteuerung) hands it the pointer as cells of the whole
// map (FeldRaster) and offers what tools share: the document, the editing
// state, the painter, the outline and the preview.
//
// A new tool is a class like the ones in werkzeugliste.cpp, its help page and
// its icon, plus its line in WerkzeugeAnlegen(); the menu, the tool bar, the
// status bar and the help follow.
class Werkzeug : public QObject
{
    Q_OBJECT

public:
    // The tool is a child of the manager that hands it the pointer.
    Werkzeug(const WerkzeugInfo &info, Werkzeugsteuerung &steuerung);

    const WerkzeugInfo &info() const { return m_info; }
    // Checkable; triggering it chooses the tool.
    QAction *aktion() const { return m_aktion; }
    // What the status bar says while the tool is chosen.
    virtual QString statusText() const { return m_info.name; }
    virtual WerkzeugOptionen optionen() const { return {}; }

    // The painting button went down on `zelle`. True when a drag follows
    // (ziehen, then loslassen or abbrechen); false when the press did all.
    virtual bool druecken(Werkzeugsteuerung &steuerung, QPoint zelle) = 0;
    // With the button held the pointer moved to another cell.
    virtual void ziehen(Werkzeugsteuerung &steuerung, QPoint zelle);
    // The button came up; the last move has been handed in.
    virtual void loslassen(Werkzeugsteuerung &steuerung);
    // The press ends without finishing the tool (undo during a drag, another
    // tool, another map, Esc).
    virtual void abbrechen(Werkzeugsteuerung &steuerung);
    // The tiles a press on `zelle` (a field of the map) would lay, shown
    // under the resting pointer. None by default.
    virtual std::vector<VorschauFeld> vorschau(Werkzeugsteuerung &steuerung, QPoint zelle);
    // The outline the tool draws marks a selection (dashed), not an area
    // about to be painted.
    virtual bool markiertAuswahl() const { return false; }

signals:
    // An option changed what statusText() and the option fields show.
    void statusGeaendert();

private:
    WerkzeugInfo m_info;
    QAction *m_aktion;
};
