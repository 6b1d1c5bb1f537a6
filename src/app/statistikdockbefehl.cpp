#include "statistikdockbefehl.h"

#include "kartenstatistikdock.h"

#include <QAction>
#include <QMainWindow>

void StatistikDockVerbinden(const KartenDokument &dokument, const HauptMenue &menue, QMainWindow &fenster)
{
    auto *dock = new KartenStatistikDock(dokument, &fenster);
    fenster.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    QObject::connect(menue.Kartenstatistik1, &QAction::toggled, dock, &QWidget::setVisible);
    QObject::connect(dock, &QDockWidget::visibilityChanged, menue.Kartenstatistik1, [dock, &menue] {
        menue.Kartenstatistik1->setChecked(dock->isVisible());
    });
}
