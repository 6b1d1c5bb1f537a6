/*
 * Builds the main window's menu bar, two free-standing menus, and the HauptMenue that holds the
 * actions other code connects to. HauptMenueAnlegen fills the bar in a fixed order. Each menu
 * function adds its items through three small helpers that set the object name and attach a help
 * context as a property when one is given. Menus described as Eintrag trees are built recursively
 * by eintraegeAnlegen, and the tile submenus look up their tile codes in FeldKatalog by caption.
 */
#include "hauptmenue.h"

#include "bildsymbol.h"
#include "feldkatalog.h"
#include "helpcontexts.h"
#include "hilfekontext.h"
#include "spiegelung.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <cstring>

namespace {

namespace K = HilfeKontext;

// A help context of 0 leaves the property unset. An empty key sequence gives the action no
// shortcut.
QAction *punkt(QMenu *menue, const char *name, const QString &text, quint32 hilfe = 0, bool aktiv = true,
               const QKeySequence &taste = {})
{
    QAction *action = menue->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    if (hilfe)
        action->setProperty(HilfeKontextEigenschaft, hilfe);
    action->setEnabled(aktiv);
    action->setShortcut(taste);
    return action;
}

// A template so one helper serves both a QMenuBar for top-level menus and a QMenu for submenus.
// The help context goes on the menu's own action, the one shown inside its parent.
template<typename Eltern>
QMenu *untermenue(Eltern *eltern, const char *name, const QString &text, quint32 hilfe = 0)
{
    QMenu *menue = eltern->addMenu(text);
    menue->setObjectName(QString::fromLatin1(name));
    if (hilfe)
        menue->menuAction()->setProperty(HilfeKontextEigenschaft, hilfe);
    return menue;
}

// Separators also carry object names and help contexts. Unnamed ones get an empty name.
QAction *trenner(QMenu *menue, const char *name = "", quint32 hilfe = 0)
{
    QAction *linie = menue->addSeparator();
    linie->setObjectName(QString::fromLatin1(name));
    if (hilfe)
        linie->setProperty(HilfeKontextEigenschaft, hilfe);
    return linie;
}

// Menus without commands, kept in the design's form: "-" is a separator; an
// entry with sub-entries is a submenu. Entries without their own help context
// take the menu's.
struct Eintrag
{
    QString text;
    // A value of 0 makes eintraegeAnlegen use the enclosing menu's context instead.
    quint32 hilfe = 0;
    // Set to false, this adds the item disabled.
    bool aktiv = true;
    // A non-empty list turns the entry into a submenu whose title is text.
    std::vector<Eintrag> unter = {};
};

// Recursive: a submenu passes its resolved context down to its children. In einheitenMenue,
// "&Figuren" has context 0, so it and its eight figures take K::Einheiten from the top call.
// "&Ereignisse" names K::EinheitenEreignisse, so its four children take that instead.
void eintraegeAnlegen(QMenu *menue, const std::vector<Eintrag> &eintraege, quint32 standardHilfe)
{
    for (const Eintrag &e : eintraege) {
        const quint32 hilfe = e.hilfe ? e.hilfe : standardHilfe;
        // Sub-entries are checked first, so an entry with children becomes a submenu even if its
        // text is "-".
        if (!e.unter.empty()) {
            QMenu *unter = untermenue(menue, "", e.text, hilfe);
            eintraegeAnlegen(unter, e.unter, hilfe);
        } else if (e.text == QLatin1String("-")) {
            trenner(menue, "", hilfe);
        } else {
            punkt(menue, "", e.text, hilfe, e.aktiv);
        }
    }
}

// A "&Karte" submenu of tile items, each selecting the code the catalogue
// gives for its caption. "|" marks a column break.
void feldMenue(QMenu *karte, HauptMenue &m, const char *name, const char *text, quint32 hilfe,
               std::initializer_list<const char *> punkte)
{
    QMenu *menue = untermenue(karte, name, QString::fromUtf8(text), hilfe);
    // Carries a pending column break from a "|" forward to the next item that is actually added.
    bool umbruch = false;
    for (const char *beschriftung : punkte) {
        // Both markers add a separator. Only "|" sets the break flag, and a "-" clears any pending
        // one.
        if (std::strcmp(beschriftung, "-") == 0 || std::strcmp(beschriftung, "|") == 0) {
            trenner(menue);
            umbruch = *beschriftung == '|';
            continue;
        }
        // The whole catalogue is scanned for each caption, matching both the submenu text
        // (ampersand included) and the item caption. A caption with no catalogue entry adds
        // nothing, and a caption matching several entries adds one item per entry. For example,
        // "&Wiese" with "&nur Gras" needs an entry with exactly those two strings.
        for (const FeldTyp &typ : FeldKatalog()) {
            if (typ.menue && std::strcmp(typ.menue, text) == 0 && std::strcmp(typ.menuePunkt, beschriftung) == 0) {
                QAction *action = punkt(menue, "", QString::fromUtf8(beschriftung));
                action->setData(typ.code);
                // The break property goes only on the first item after a "|", and the flag is then
                // cleared. In the Wasser menu this puts "Meer unten rechts" at the top of a new
                // column.
                if (umbruch)
                    action->setProperty(SpaltenUmbruchEigenschaft, true);
                umbruch = false;
                // feldPunkte gathers every tile item of all tile submenus, in the order they
                // appear in the menu.
                m.feldPunkte.push_back(action);
            }
        }
    }
}

// The platform's key for a standard command; where it has none (Save As on a
// bare X11 desktop), the usual one.
void standardTaste(QAction *action, QKeySequence::StandardKey taste, const QKeySequence &ersatz)
{
    // The platform may bind several keys to one standard command. The fallback key is used only
    // when the platform's list is empty.
    const QList<QKeySequence> tasten = QKeySequence::keyBindings(taste);
    action->setShortcuts(tasten.isEmpty() ? QList<QKeySequence>{ersatz} : tasten);
}

void dateiMenue(QMenuBar &leiste, HauptMenue &m)
{
    QMenu *datei = untermenue(&leiste, "Datei1", QStringLiteral("&Datei"));
    m.NeueKarte1 = punkt(datei, "NeueKarte1", QStringLiteral("&Neue Karte..."));
    QMenu *neu = untermenue(datei, "Neu1", QStringLiteral("&Neu"));
    eintraegeAnlegen(neu, {{QStringLiteral("&Karte"), K::NeuKarte}, {QStringLiteral("Spiel ...")},
                           {QStringLiteral("&Objekt ...")}}, 0);
    // The "&Neu" submenu is built with its entries and then hidden. NeueKarte1 above is the
    // visible command for a new map.
    neu->menuAction()->setVisible(false);
    m.ffnen1 = punkt(datei, "ffnen1", QStringLiteral("&Öffnen ..."), K::Oeffnen);
    // Zuletzt1 is created empty here.
    m.Zuletzt1 = untermenue(datei, "Zuletzt1", QStringLiteral("&Zuletzt geöffnet"));
    trenner(datei, "N2");
    m.Speichern1 = punkt(datei, "Speichern1", QStringLiteral("&Speichern"), K::Speichern);
    m.Speichernunter1 = punkt(datei, "Speichernunter1", QStringLiteral("Speichern &unter ..."), K::SpeichernUnter);
    m.AlsBildExportieren1 = punkt(datei, "AlsBildExportieren1", QStringLiteral("Als Bild e&xportieren ..."),
                                  K::AlsBildExportieren);
    trenner(datei, "N1");
    m.Beenden1 = punkt(datei, "Beenden1", QStringLiteral("&Beenden"), K::Beenden);
    // Each of these commands takes the platform's key binding when one exists, and the usual Ctrl
    // combination otherwise.
    standardTaste(m.NeueKarte1, QKeySequence::New, Qt::CTRL | Qt::Key_N);
    standardTaste(m.ffnen1, QKeySequence::Open, Qt::CTRL | Qt::Key_O);
    standardTaste(m.Speichern1, QKeySequence::Save, Qt::CTRL | Qt::Key_S);
    standardTaste(m.Speichernunter1, QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    standardTaste(m.Beenden1, QKeySequence::Quit, Qt::CTRL | Qt::Key_Q);
}

// Undo and redo name their step once the main window knows the history.
void bearbeitenMenue(QMenuBar &leiste, HauptMenue &m)
{
    QMenu *bearbeiten = untermenue(&leiste, "Bearbeiten1", QStringLiteral("&Bearbeiten"));
    // Undo starts disabled, showing "<Befehl>" in its caption.
    m.RckgngigBefehl1 = punkt(bearbeiten, "RckgngigBefehl1", QStringLiteral("&Rückgängig <Befehl>"), K::Rueckgaengig,
                              false, QKeySequence(Qt::CTRL | Qt::Key_Z));
    m.Wiederherstellen1 = punkt(bearbeiten, "Wiederherstellen1", QStringLiteral("Wiederherstellen"), K::Wiederherstellen,
                                false);
    // Redo answers to both Ctrl+Y and Ctrl+Shift+Z.
    m.Wiederherstellen1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    trenner(bearbeiten, "N3");
    // The clipboard and delete commands all start disabled.
    m.Ausschneiden1 = punkt(bearbeiten, "Ausschneiden1", QStringLiteral("&Ausschneiden"), K::Ausschneiden, false, QKeySequence(Qt::CTRL | Qt::Key_X));
    m.Kopieren1 = punkt(bearbeiten, "Kopieren1", QStringLiteral("&Kopieren"), K::Kopieren, false, QKeySequence(Qt::CTRL | Qt::Key_C));
    m.Einfgen1 = punkt(bearbeiten, "Einfgen1", QStringLiteral("&Einfügen ..."), K::Einfuegen, false,
                       QKeySequence(Qt::CTRL | Qt::Key_V));
    m.Lschen1 = punkt(bearbeiten, "Lschen1", QStringLiteral("&Löschen"), K::Loeschen, false, QKeySequence(Qt::CTRL | Qt::Key_D));
    // The selection's help page tells how to flip and turn.
    trenner(bearbeiten, "N5", K::Auswahl);
    // The keys of other map editors' stamps, without a modifier.
    m.WaagerechtSpiegeln1 = punkt(bearbeiten, "WaagerechtSpiegeln1", QStringLiteral("&Waagerecht spiegeln"), K::Auswahl,
                                  false, QKeySequence(Qt::Key_X));
    // Flipping and turning use the bare letters X, Y and Z. These differ from Ctrl+X and Ctrl+Z,
    // which belong to Cut and Undo.
    m.SenkrechtSpiegeln1 = punkt(bearbeiten, "SenkrechtSpiegeln1", QStringLiteral("Se&nkrecht spiegeln"), K::Auswahl,
                                 false, QKeySequence(Qt::Key_Y));
    m.Drehen1 = punkt(bearbeiten, "Drehen1", QStringLiteral("&Drehen"), K::Auswahl, false, QKeySequence(Qt::Key_Z));
    trenner(bearbeiten, "N4");
    // Ersetzen is the only item in this menu that is enabled from the start.
    m.Ersetzen1 = punkt(bearbeiten, "Ersetzen1", QStringLiteral("Er&setzen ..."), K::Ersetzen, true, QKeySequence(Qt::CTRL | Qt::Key_H));
}

void einheitenMenue(QMenuBar &leiste)
{
    QMenu *einheiten = untermenue(&leiste, "Einheiten1", QStringLiteral("&Einheiten"));
    // "-" is the separator text that eintraegeAnlegen recognises.
    const QString t = QStringLiteral("-");
    // A separator that names a help context applies it only to its own line. Entries without a
    // context inherit K::Einheiten, passed as the top-level default below.
    eintraegeAnlegen(einheiten, {
        {QStringLiteral("&Gebäude"), 0, true, {
            {QStringLiteral("&Hof")}, {QStringLiteral("&Wirtshaus")}, {t},
            {QStringLiteral("W&achturm")}, {QStringLiteral("&Ritterburg")}, {QStringLiteral("&Grafenburg")}, {t},
            {QStringLiteral("Ha&fen")}, {QStringLiteral("Schloß (&Herzog)")}, {QStringLiteral("Schloß (&König)")}}},
        {t}, {QStringLiteral("G&rab")}, {QStringLiteral("&Skulptur")}, {QStringLiteral("S&traße")}, {t, K::EinheitenObjekte},
        {QStringLiteral("&Figuren"), 0, true, {
            {QStringLiteral("&Bauer")}, {QStringLiteral("&Drache")}, {QStringLiteral("Ri&tter")}, {QStringLiteral("&Hexe")},
            {QStringLiteral("&Räuber")}, {QStringLiteral("&Schaf")}, {QStringLiteral("Sch&iff")}, {QStringLiteral("&Zauberer")}}},
        {t, K::EinheitenFiguren},
        {QStringLiteral("&Ereignisse"), K::EinheitenEreignisse, true, {
            {QStringLiteral("&Explosion")}, {QStringLiteral("&Feuer")}, {QStringLiteral("&Hagel")}, {QStringLiteral("&Wirbelsturm")}}},
        {t, K::EinheitenFiguren},
        {QStringLiteral("&Benutzerdefiniert"), K::EinheitenBenutzerdefiniert, true,
         {{QStringLiteral("- nichts -"), K::EinheitenBenutzerdefiniert, false}}},
    }, K::Einheiten);
    // The whole Einheiten menu is built, then disabled and hidden.
    einheiten->menuAction()->setEnabled(false);
    einheiten->menuAction()->setVisible(false);
}

void spiegelungMenue(QMenu *karte, HauptMenue &m)
{
    m.Spiegelung1 = untermenue(karte, "Spiegelung1", QStringLiteral("Spie&gelung"), K::Spiegelung);
    // The group is parented to the submenu and, being exclusive by default, unchecks the other
    // modes when one is checked. Only Spiegelung::Aus starts checked.
    m.spiegelPunkte = new QActionGroup(m.Spiegelung1);
    for (const Spiegelung modus : Spiegelungen()) {
        // Each mode's name supplies the caption (with an ampersand before its first letter), the
        // object name suffix and the icon's resource path. The mode itself is stored as the
        // action's data.
        QAction *punkt = m.Spiegelung1->addAction(u'&' + SpiegelungName(modus));
        punkt->setObjectName(QStringLiteral("Spiegelung_") + SpiegelungName(modus));
        punkt->setIcon(BildSymbol(QStringLiteral(":/spiegelung/") + SpiegelungName(modus)));
        punkt->setData(int(modus));
        punkt->setCheckable(true);
        punkt->setChecked(modus == Spiegelung::Aus);
        m.spiegelPunkte->addAction(punkt);
    }
    // Symmetric completion starts disabled.
    m.SymmetrischErgaenzen1 =
        punkt(karte, "SymmetrischErgaenzen1", QStringLiteral("S&ymmetrisch ergänzen"), K::Spiegelung, false);
}

// The tools' actions, then the switches.
void werkzeugPunkte(QMenu *karte, HauptMenue &m, const QList<QAction *> &werkzeuge)
{
    trenner(karte, "N30", K::Pinsel);
    // The tool actions are added as the same QAction objects, so their checked and enabled state
    // is shared with every other place that shows them.
    karte->addActions(werkzeuge);
    trenner(karte, "N31", K::KantenAutomatisch);
    m.KantenAutomatisch1 = punkt(karte, "KantenAutomatisch1", QStringLiteral("&Kanten automatisch"), K::KantenAutomatisch);
    m.KantenAutomatisch1->setIcon(BildSymbol(QStringLiteral(":/toolbar/19")));
    m.KantenAutomatisch1->setCheckable(true);
    // Kanten automatisch starts checked. Zufall is checkable but starts unchecked.
    m.KantenAutomatisch1->setChecked(true);
    m.KantenReparieren1 = punkt(karte, "KantenReparieren1", QStringLiteral("Ka&nten reparieren"), K::KantenReparieren);
    m.Zufall1 = punkt(karte, "Zufall1", QStringLiteral("Z&ufall"), K::Zufall);
    m.Zufall1->setIcon(BildSymbol(QStringLiteral(":/toolbar/21")));
    m.Zufall1->setToolTip(QStringLiteral("Zufall: Wiese, Sand und Bäume in Varianten malen"));
    m.Zufall1->setCheckable(true);
    spiegelungMenue(karte, m);
}

void karteMenue(QMenuBar &leiste, HauptMenue &m, const QList<QAction *> &werkzeuge)
{
    QMenu *karte = untermenue(&leiste, "Karte2", QStringLiteral("&Karte"));
    // The text passed here must equal the catalogue's menue string exactly, ampersand included, or
    // no item will match.
    feldMenue(karte, m, "Wiese1", "&Wiese", K::Wiese,
              {"&nur Gras", "&mit Blumen", "mit &Steinen", "mit &Fels", "-", "&verschmutzt"});
    feldMenue(karte, m, "Bume1", "&Bäume", K::Landschaft, {"&klein", "&mittel", "&groß", "-", "&Gebüsch"});
    trenner(karte, "N20", K::Landschaft);
    feldMenue(karte, m, "Wasser1", "&Wasser", K::Landschaft,
              {"Ufer &oben", "Ufer &unten", "Ufer &links", "Ufer &rechts", "-",
               "Ufer oben links", "Ufer oben rechts", "Ufer unten links", "Ufer unten rechts", "|",
               "Meer unten rechts", "Meer unten links", "Meer oben rechts", "Meer oben links", "-",
               "&Pures Wasser", "&Insel", "&See"});
    trenner(karte, "N16", K::Landschaft);
    feldMenue(karte, m, "Sand1", "&Sand", K::Landschaft,
              {"&einfach", "mit &Steinen", "mit Fels", "&trostlos", "-", "tot&al abgekratzt", "&mit Kaktus", "-",
               "Sand oben Gras unten", "Sand unten Gras oben", "Sand links Gras rechts", "Sand rechts Gras links", "|",
               "Sand links oben", "Sand rechts oben", "Sand links unten", "Sand rechts unten", "-",
               "Gras links oben", "Gras rechts oben", "Gras links unten", "Gras rechts unten"});
    trenner(karte, "N11", K::Landschaft);
    // The user-defined submenu holds only a disabled placeholder item.
    QMenu *eigene = untermenue(karte, "Benutzerdefiniert2", QStringLiteral("&Benutzerdefiniert"));
    punkt(eigene, "", QStringLiteral("- nichts -"), K::BenutzerdefiniertNichts, false);
    trenner(karte, "N10", K::Landschaft);
    m.Eigenschaften1 = punkt(karte, "Eigenschaften1", QStringLiteral("&Eigenschaften"), K::Eigenschaften);
    m.Zufallskarte1 = punkt(karte, "Zufallskarte1", QStringLiteral("&Zufallskarte ..."), K::Zufallskarte);
    werkzeugPunkte(karte, m, werkzeuge);
}

// Makes an action checkable and ticked. It is used for the three bar toggles.
QAction *markierbar(QAction *action)
{
    action->setCheckable(true);
    action->setChecked(true);
    return action;
}

void ansichtMenue(QMenuBar &leiste, HauptMenue &m)
{
    QMenu *ansicht = untermenue(&leiste, "Ansicht1", QStringLiteral("&Ansicht"));
    m.Gestalter1 = punkt(ansicht, "Gestalter1", QStringLiteral("&Gestalter"), K::Gestalter);
    m.Gestalter1->setCheckable(true);
    m.Standardleiste1 = markierbar(punkt(ansicht, "Standardleiste1", QStringLiteral("&Standardleiste"), K::Standardleiste));
    m.Statusleiste1 = markierbar(punkt(ansicht, "Statusleiste1", QStringLiteral("S&tatusleiste"), K::Statusleiste));
    m.Werkzeugleiste1 = markierbar(punkt(ansicht, "Werkzeugleiste1", QStringLiteral("&Werkzeugleiste"), K::Werkzeugleiste));
    trenner(ansicht, "N24");
    m.Darstellungerneuern1 = punkt(ansicht, "Darstellungerneuern1", QStringLiteral("&Darstellung erneuern"), K::DarstellungErneuern);
    trenner(ansicht, "N25");
    // Ctrl+= is Ctrl++ on keyboards where "+" needs Shift.
    m.Vergroessern1 = punkt(ansicht, "Vergroessern1", QStringLiteral("&Vergrößern"), K::Zoom);
    m.Vergroessern1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m.Verkleinern1 = punkt(ansicht, "Verkleinern1", QStringLiteral("Verk&leinern"), K::Zoom, true, QKeySequence(Qt::CTRL | Qt::Key_Minus));
    m.Originalgroesse1 = punkt(ansicht, "Originalgroesse1", QStringLiteral("&Originalgröße"), K::Zoom, true, QKeySequence(Qt::CTRL | Qt::Key_0));
    m.GanzeKarte1 = punkt(ansicht, "GanzeKarte1", QStringLiteral("Ganze &Karte"), K::Zoom);
    trenner(ansicht, "N26");
    m.Raster1 = punkt(ansicht, "Raster1", QStringLiteral("&Raster"), K::Raster, true, QKeySequence(Qt::CTRL | Qt::Key_G));
    m.Raster1->setCheckable(true);
    m.Uebersicht1 = punkt(ansicht, "Uebersicht1", QStringLiteral("Ü&bersicht"), K::Uebersicht);
    m.Uebersicht1->setCheckable(true);
    m.Kantenfehler1 = punkt(ansicht, "Kantenfehler1", QStringLiteral("Kantenfehler &zeigen"), K::KantenfehlerZeigen);
    m.Kantenfehler1->setCheckable(true);
    // Spiegelfehler zeigen starts disabled.
    m.Spiegelfehler1 = punkt(ansicht, "Spiegelfehler1", QStringLiteral("S&piegelfehler zeigen"), K::Kartenstatistik, false);
    m.Spiegelfehler1->setCheckable(true);
    m.Kartenstatistik1 = punkt(ansicht, "Kartenstatistik1", QStringLiteral("Karte&nstatistik"), K::Kartenstatistik);
    m.Kartenstatistik1->setCheckable(true);
}

// Only "&Optionen" works; the other items are there to be seen and have help.
void extrasMenue(QMenuBar &leiste, HauptMenue &m)
{
    QMenu *extras = untermenue(&leiste, "Extras1", QStringLiteral("E&xtras"));
    eintraegeAnlegen(extras, {
        {QStringLiteral("&Neue Ressource"), K::NeueRessource, false},
        {QStringLiteral("&Makro"), 0, true, {{QStringLiteral("&Neu ..."), 0, false}, {QStringLiteral("&Bearbeiten ..."), 0, false}}},
        {QStringLiteral("&Tools"), 0, true, {
            {QStringLiteral("&Vistrel! SE"), K::VistrelSE, false}, {QStringLiteral("&Audiorecorder"), K::Audiorecorder, false},
            {QStringLiteral("&Medienwiedergabe"), K::Medienwiedergabe, false},
            {QStringLiteral("M&akrorecorder"), K::Makrorecorder, false}}},
        {QStringLiteral("-")},
    }, 0);
    // Optionen is added after the Eintrag list, so it follows the separator that ends that list.
    m.Optionen1 = punkt(extras, "Optionen1", QStringLiteral("&Optionen"), K::Optionen);
}

void hilfeMenue(QMenuBar &leiste, HauptMenue &m)
{
    // The help menu's object name is "N27" and its title is "&?".
    QMenu *hilfe = untermenue(&leiste, "N27", QStringLiteral("&?"));
    m.Hilfethemen1 = punkt(hilfe, "Hilfethemen1", QStringLiteral("&Hilfethemen"), K::Hilfethemen);
    m.Suchen1 = punkt(hilfe, "Suchen1", QStringLiteral("&Suchen..."), K::Suchen);
    punkt(hilfe, "Assistent1", QStringLiteral("&Assistent ..."), K::Assistent, false);
    m.Hilfeverwenden1 = punkt(hilfe, "Hilfeverwenden1", QStringLiteral("&Hilfe verwenden..."), K::HilfeVerwenden);
    // Tip des Tages is the only item in this menu without a help context.
    m.TipdesTages1 = punkt(hilfe, "TipdesTages1", QStringLiteral("&Tip des Tages..."));
    trenner(hilfe, "N28");
    m.Infober1 = punkt(hilfe, "Infober1", QStringLiteral("Inf&o über..."), K::InfoUeber);
}

void newMenue(QWidget &fenster, HauptMenue &m)
{
    // NewMenu1 and PopupMenu1 are owned by the window, not the bar. Apart from LumerantKarte1,
    // their items are not kept in HauptMenue.
    m.NewMenu1 = new QMenu(&fenster);
    m.NewMenu1->setObjectName(QStringLiteral("NewMenu1"));
    m.LumerantKarte1 = punkt(m.NewMenu1, "LumerantKarte1", QStringLiteral("&Karte ..."));
    punkt(m.NewMenu1, "Spiel1", QStringLiteral("&Spiel ..."), 0, false);
    punkt(m.NewMenu1, "Objekt4", QStringLiteral("&Objekt ..."), 0, false);
}

void popupMenue(QWidget &fenster, HauptMenue &m)
{
    m.PopupMenu1 = new QMenu(&fenster);
    m.PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu *neu = m.PopupMenu1->addMenu(QStringLiteral("&Neu"));
    punkt(neu, "", QStringLiteral("&Objekt"), 0, false);
    punkt(neu, "", QStringLiteral("&Skript"));
    trenner(m.PopupMenu1);
    QMenu *kopieren = m.PopupMenu1->addMenu(QStringLiteral("&Kopieren"));
    punkt(kopieren, "", QStringLiteral("&Objekt"));
    punkt(kopieren, "", QStringLiteral("&Skript"));
    // The Kopieren submenu is disabled as a whole even though its two items are enabled.
    kopieren->menuAction()->setEnabled(false);
    punkt(m.PopupMenu1, "", QStringLiteral("&Einfügen"), 0, false);
    QMenu *loeschen = m.PopupMenu1->addMenu(QStringLiteral("&Löschen"));
    punkt(loeschen, "", QStringLiteral("&Objekt"), 0, false);
    punkt(loeschen, "", QStringLiteral("&Skript"));
    trenner(m.PopupMenu1);
    punkt(m.PopupMenu1, "", QStringLiteral("&Eigenschaften"));
}

} // namespace

// The call order fixes the order of the bar: Datei, Bearbeiten, the hidden Einheiten, Karte,
// Ansicht, Extras, then "?". The returned struct holds pointers to actions owned by the Qt menus,
// so those pointers are valid only while the bar and window live.
HauptMenue HauptMenueAnlegen(QMenuBar &leiste, QWidget &fenster, const QList<QAction *> &werkzeuge)
{
    HauptMenue m;
    dateiMenue(leiste, m);
    bearbeitenMenue(leiste, m);
    einheitenMenue(leiste);
    karteMenue(leiste, m, werkzeuge);
    ansichtMenue(leiste, m);
    extrasMenue(leiste, m);
    hilfeMenue(leiste, m);
    newMenue(fenster, m);
    popupMenue(fenster, m);
    return m;
}
