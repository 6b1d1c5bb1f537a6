/*
 * Creates the statistics dock on the right, hidden at start, and keeps the "Kartenstatistik"
 * item's check and the dock's visibility in step in both directions. Faults that the dock marks
 * are passed to the view.
 */
#include "statistikdockbefehl.h"

#include "kartenansicht.h"
#include "kartenstatistikdock.h"

#include <QAction>
#include <QMainWindow>

void StatistikDockVerbinden(const KartenDokument &dokument, const EditierStand &stand, const HauptMenue &menue,
                            KartenAnsicht &ansicht, QMainWindow &fenster)
{
    auto *dock = new KartenStatistikDock(dokument, stand, *menue.Spiegelfehler1, &fenster);
    fenster.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    QObject::connect(menue.Kartenstatistik1, &QAction::toggled, dock, &QWidget::setVisible);
    // Closing the dock with its own button emits visibilityChanged. Setting the check to a value
    // it already has emits no toggled signal, so the two connections cannot loop.
    QObject::connect(dock, &QDockWidget::visibilityChanged, menue.Kartenstatistik1, [dock, &menue] {
        menue.Kartenstatistik1->setChecked(dock->isVisible());
    });
    QObject::connect(dock, &KartenStatistikDock::spiegelFehlerMarkiert, &ansicht, &KartenAnsicht::setSpiegelFehler);
}
