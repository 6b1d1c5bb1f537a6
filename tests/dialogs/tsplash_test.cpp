/*
 * Checks two small windows. The splash window must be a 304×227 frameless window that stays on top
 * and closes only on a complete left click on its picture. The about box must read the application
 * icon while it is being built: the icon is set to red before construction and cleared right
 * after, so the box's pixmap can only be red if it was copied during construction.
 */
#include "taboutbox.h"
#include "tsplash.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class TSplashTest : public QObject
{
    Q_OBJECT

private slots:
    void nurDasBildSchliesst();
    void infoZeigtDasProgrammsymbol();
};

void TSplashTest::nurDasBildSchliesst()
{
    TSplash splash;
    QCOMPARE(splash.size(), QSize(304, 227));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    auto *label = splash.findChild<QLabel *>("Label1");
    // A click on the text label leaves the splash open; only the picture reacts.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(splash.isVisible());
    auto *bild = splash.findChild<QLabel *>("Image1");
    // A right click on the picture does not count either; the left button is needed.
    QTest::mouseClick(bild, Qt::RightButton, {}, QPoint(20, 20));
    QVERIFY(splash.isVisible());
    // Pressed on the picture but let go beside it: no click.
    QTest::mousePress(bild, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(bild, Qt::LeftButton, {}, QPoint(-5, 20));
    QVERIFY(splash.isVisible());

    QTest::mouseClick(bild, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!splash.isVisible());
}

void TSplashTest::infoZeigtDasProgrammsymbol()
{
    QPixmap rot(32, 32);
    rot.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(rot));
    TAboutBox info(nullptr);
    QApplication::setWindowIcon(QIcon());
    // Copied at creation: a later change of the icon does not reach the box.
    const QPixmap symbol = info.findChild<QLabel *>("ProgramIcon")->pixmap();
    QCOMPARE(symbol.size(), QSize(32, 32));
    // Sampling the middle pixel checks that the colour came from the red icon, not just the size.
    QCOMPARE(symbol.toImage().pixel(16, 16), QColor(Qt::red).rgb());
    QCOMPARE(info.windowTitle(), QStringLiteral("Info"));
}

QTEST_MAIN(TSplashTest)
#include "tsplash_test.moc"
