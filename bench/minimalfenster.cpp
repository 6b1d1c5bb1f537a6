// The floor for a start: a bare Qt Widgets main window with a menu and a
// status bar, which bench/startzeit.sh starts beside the editor.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Minimalfenster"));
    fenster.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Beenden"), &app, &QApplication::quit);
    fenster.statusBar()->showMessage(QStringLiteral("Bereit"));
    fenster.resize(640, 480);
    fenster.show();
    return app.exec();
}
