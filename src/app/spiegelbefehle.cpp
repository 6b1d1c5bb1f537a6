/*
 * Wires the mirror mode between its menu items, the tool bar button, the status bar and the
 * "Symmetrisch ergänzen" command, and ties it to a stored setting. Each item carries its mode as
 * an int in its data, so triggering an item sets the editing state's mode. The state's change
 * signal runs a single display routine: it checks the matching item, copies that item's icon to
 * the button and enables completion only while a mode is on. The routine is also run once at
 * wiring, so the widgets match the starting mode.
 */
#include "spiegelbefehle.h"

#include "editierstand.h"
#include "einstellung.h"
#include "kartendokument.h"
#include "statusleiste.h"
#include "symmetrisch.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

void SpiegelBefehleVerbinden(KartenDokument &dokument, EditierStand &stand, const HauptMenue &menue,
                             QToolButton &knopf, TStatusLeiste &status)
{
    knopf.setMenu(menue.Spiegelung1);
    for (QAction *punkt : menue.spiegelPunkte->actions()) {
        QObject::connect(punkt, &QAction::triggered, &stand,
                         [punkt, &stand] { stand.setSpiegelung(Spiegelung(punkt->data().toInt())); });
    }
    // Captures the menu, button and status bar by reference, so they must live as long as the
    // state can emit its change signal.
    const auto zeigen = [&menue, &knopf, &status](Spiegelung spiegelung) {
        for (QAction *punkt : menue.spiegelPunkte->actions()) {
            const bool gewaehlt = Spiegelung(punkt->data().toInt()) == spiegelung;
            punkt->setChecked(gewaehlt);
            if (gewaehlt)
                knopf.setIcon(punkt->icon());
        }
        knopf.setToolTip(QStringLiteral("Spiegelung: %1").arg(SpiegelungName(spiegelung)));
        const bool an = spiegelung != Spiegelung::Aus;
        status.spiegelungZeigen(an ? SpiegelungName(spiegelung) : QString());
        menue.SymmetrischErgaenzen1->setEnabled(an);
    };
    // The status bar is the connection's context: Qt drops the link when the status bar is
    // destroyed.
    QObject::connect(&stand, &EditierStand::spiegelungGeaendert, &status, zeigen);
    zeigen(stand.spiegelung());

    QObject::connect(menue.SymmetrischErgaenzen1, &QAction::triggered, &dokument, [&dokument, &stand] {
        dokument.felderSetzen(QStringLiteral("Symmetrisch ergänzen"),
                              SymmetrischErgaenzt(dokument.karte(), stand.spiegelung()));
    });
}

void SpiegelungEinstellungBinden(Einstellungsliste &liste, EditierStand &stand)
{
    liste.binden<QString>({QStringLiteral("editor/spiegelung"), SpiegelungName(Spiegelung::Aus)},
                          [&stand] { return SpiegelungName(stand.spiegelung()); },
                          [&stand](const QString &name) {
                              // A stored name that matches no mode falls back to Aus rather than
                              // failing.
                              stand.setSpiegelung(SpiegelungZuName(name).value_or(Spiegelung::Aus));
                          });
}
