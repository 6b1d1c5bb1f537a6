/*
 * Connects the Replace menu action to a dialog that counts matches live and then replaces tiles.
 * Each firing reads the map and the selection rectangle once, so every count and the final
 * replacement work on the same area.
 */
#include "ersetzenbefehl.h"

#include "editierstand.h"
#include "ersetzen.h"
#include "kartendokument.h"
#include "tersetzendlg.h"
#include "werkzeugsteuerung.h"

#include <QAction>

void ErsetzenBefehlVerbinden(KartenDokument &dokument, const Werkzeugsteuerung &werkzeuge, const EditierStand &stand,
                             const HauptMenue &menue, QWidget &fenster)
{
    QObject::connect(menue.Ersetzen1, &QAction::triggered, &fenster, [&dokument, &werkzeuge, &stand, &fenster] {
        const TKarte &karte = dokument.karte();
        const FeldRaster raster(karte);
        const QRect auswahl = werkzeuge.auswahl();
        const FeldEntwurf felder(karte);
        // The count callback reuses the FeldEntwurf and FeldRaster built before the dialog opens.
        // An empty QRect stands for the whole map.
        TErsetzenDlg dialog(
            [&](ErsetzenSuche suche, bool nurAuswahl) {
                return int(ErsetzenTreffer(felder, raster, suche, nurAuswahl ? auswahl : QRect()).size());
            },
            stand.feldtyp(), auswahl.isValid(), &fenster);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // A fresh FeldEntwurf receives the replacement, and its collected changes go to the
        // document in one felderSetzen call labelled "Ersetzen".
        FeldEntwurf entwurf(karte);
        Ersetzen(entwurf, raster, dialog.Suche(), dialog.Neu(), stand.kantenAutomatisch(),
                 dialog.NurAuswahl() ? auswahl : QRect());
        dokument.felderSetzen(QStringLiteral("Ersetzen"), entwurf.aenderungen());
    });
}
