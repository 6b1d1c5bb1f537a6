/*
 * Wires the tool control and the main menu's edit actions together in one call, capturing the tool
 * bar and the status bar by reference, so both must outlive these connections. The tool display
 * keeps a single connection to the chosen tool's status signal in a shared handle, and drops it on
 * each change so only the current tool writes to the status bar. Selection size and paste state
 * enable cut, copy, delete, flip and turn; the clipboard watcher enables paste.
 */
#include "werkzeugbefehle.h"

#include "editierstand.h"
#include "standardleiste.h"
#include "statusleiste.h"
#include "werkzeugsteuerung.h"
#include "zwischenablage.h"

#include <QAction>
#include <QShortcut>

#include <array>
#include <memory>
#include <utility>

void WerkzeugBefehleVerbinden(Werkzeugsteuerung &werkzeuge, EditierStand &stand, const HauptMenue &menue,
                              TStandardleiste &leiste, TStatusLeiste &status, QWidget &fenster)
{
    Werkzeugsteuerung *w = &werkzeuge;
    // The status bar names the chosen tool with its options.
    auto optionen = std::make_shared<QMetaObject::Connection>();
    // The shared handle lets the connected copy and the direct call below reach the same previous
    // connection; on the first call it holds no connection, so the disconnect does nothing.
    const auto werkzeugZeigen = [&leiste, &status, optionen](Werkzeug *werkzeug) {
        leiste.werkzeugOptionenZeigen(*werkzeug);
        QObject::disconnect(*optionen);
        status.werkzeugZeigen(werkzeug->statusText());
        *optionen = QObject::connect(werkzeug, &Werkzeug::statusGeaendert, &status,
                                     [&status, werkzeug] { status.werkzeugZeigen(werkzeug->statusText()); });
    };
    QObject::connect(w, &Werkzeugsteuerung::werkzeugGewechselt, &status, werkzeugZeigen);
    // Called once directly so the tool chosen before any change signal is already shown.
    werkzeugZeigen(&w->werkzeug());
    for (Werkzeug *werkzeug : w->werkzeuge())
        fenster.addActions(werkzeug->optionen().tasten);
    QObject::connect(menue.KantenAutomatisch1, &QAction::toggled, &stand, &EditierStand::setKantenAutomatisch);
    QObject::connect(menue.Zufall1, &QAction::toggled, &stand, &EditierStand::setZufall);
    QObject::connect(w, &Werkzeugsteuerung::hinweis, &status,
                     [&status](const QString &text) { status.showMessage(text, 3000); });

    // Cut, copy and delete need a selection; paste needs a piece of a map in
    // the clipboard.
    QObject::connect(menue.Ausschneiden1, &QAction::triggered, w, &Werkzeugsteuerung::ausschneiden);
    QObject::connect(menue.Kopieren1, &QAction::triggered, w, &Werkzeugsteuerung::kopieren);
    QObject::connect(menue.Einfgen1, &QAction::triggered, w, &Werkzeugsteuerung::einfuegen);
    QObject::connect(menue.Lschen1, &QAction::triggered, w, &Werkzeugsteuerung::loeschen);
    // A negative width or height is shown as zero, while the items follow hatAuswahl and not the
    // size.
    QObject::connect(w, &Werkzeugsteuerung::auswahlGroesse, &status, [w, menue, &status](QSize felder) {
        status.setAuswahlGroesse(std::max(felder.width(), 0), std::max(felder.height(), 0));
        for (QAction *action : {menue.Ausschneiden1, menue.Kopieren1, menue.Lschen1})
            action->setEnabled(w->hatAuswahl());
    });
    // Flip and turn work on a piece being pasted, else on the selection.
    const std::array<std::pair<QAction *, Abbildung>, 3> abbildungen = {{
        {menue.WaagerechtSpiegeln1, Abbildung::Waagerecht},
        {menue.SenkrechtSpiegeln1, Abbildung::Senkrecht},
        {menue.Drehen1, Abbildung::Drehung},
    }};
    // Each action gets its own lambda holding a copy of its Abbildung.
    for (const auto &[action, abbildung] : abbildungen)
        QObject::connect(action, &QAction::triggered, w, [w, abbildung = abbildung] { w->abbilden(abbildung); });
    const auto abbildbar = [w, abbildungen] {
        for (const auto &eintrag : abbildungen)
            eintrag.first->setEnabled(w->kannAbbilden());
    };
    // Both signals re-check kannAbbilden for all three items; Drehen1 only serves as the context
    // that ends the connection.
    QObject::connect(w, &Werkzeugsteuerung::auswahlGroesse, menue.Drehen1, abbildbar);
    QObject::connect(w, &Werkzeugsteuerung::einfuegenGewechselt, menue.Drehen1, abbildbar);
    auto *ablage = new Zwischenablage(w);
    QObject::connect(ablage, &Zwischenablage::stueckGewechselt, menue.Einfgen1, &QAction::setEnabled);
    // Set once from the current clipboard, since the signal reports only later changes.
    menue.Einfgen1->setEnabled(Zwischenablage::hatStueck());

    // The shortcut is made a child of fenster with the default window context, so Esc works
    // anywhere in that window.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), &fenster);
    QObject::connect(esc, &QShortcut::activated, w, &Werkzeugsteuerung::verwerfen);
}
