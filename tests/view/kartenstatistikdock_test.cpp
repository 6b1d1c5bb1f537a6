#include "kartendokument.h"
#include "kartenstatistikdock.h"

#include <QLabel>
#include <QTest>

// The dock follows the document while shown, and marks the share of an area
// that stands out from the others.
class KartenStatistikDockTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheMapAndMarksTheOddArea()
    {
        KartenDokument dokument;
        dokument.neu({QStringLiteral("Test"), 50, 4});
        KartenStatistikDock dock(dokument);
        dock.show();
        QCOMPARE(dock.statistik().bereiche.size(), std::size_t(4));
        QCOMPARE(dock.statistik().gesamt[FeldGruppe::Wiese], 704);

        // Twenty fields of water on page 2: 11 % there, under 3 % on average.
        std::vector<FeldCode> wasser;
        for (int feld = 1; feld <= 20; ++feld)
            wasser.push_back({2, feld, 22});
        dokument.felderSetzen(QStringLiteral("Malen"), wasser);
        QCOMPARE(dock.statistik().gesamt[FeldGruppe::Wasser], 20);
        QVERIFY(dock.hervorgehoben(1, FeldGruppe::Wasser));
        QVERIFY(!dock.hervorgehoben(0, FeldGruppe::Wasser));
        QVERIFY(!dock.hervorgehoben(1, FeldGruppe::Sand));
        QVERIFY(dock.findChild<QLabel *>("FlaechenLabel")->text().contains(QStringLiteral("Gewässer: 1")));

        // Hidden, it counts nothing; shown again, it catches up.
        dock.hide();
        dokument.verlauf().undo();
        QCOMPARE(dock.statistik().gesamt[FeldGruppe::Wasser], 20);
        dock.show();
        QCOMPARE(dock.statistik().gesamt[FeldGruppe::Wasser], 0);
    }
};

QTEST_MAIN(KartenStatistikDockTest)
#include "kartenstatistikdock_test.moc"
