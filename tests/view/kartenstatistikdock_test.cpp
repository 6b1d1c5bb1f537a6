#include "editierstand.h"
#include "kartendokument.h"
#include "kartenstatistikdock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(BereichsArt)
Q_DECLARE_METATYPE(Spiegelung)

// The dock follows the document and the mirror mode while shown, marks the
// share of an area that stands out from the others and hands the symmetry
// faults to whoever marks them on the map.
class KartenStatistikDockTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheMapAndMarksTheOddArea()
    {
        KartenDokument dokument;
        dokument.neu({QStringLiteral("Test"), 50, 4});
        EditierStand stand;
        KartenStatistikDock dock(dokument, stand);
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

    // A mirror mode decides the areas over the dock's own choice, which
    // comes back when the mode is switched off.
    void areasFollowTheMirrorMode_data()
    {
        QTest::addColumn<Spiegelung>("spiegelung");
        QTest::addColumn<int>("gewaehlt");   // index in the combo box
        QTest::addColumn<BereichsArt>("art");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("aus: Viertel gewählt") << Spiegelung::Aus << 2 << BereichsArt::Viertel << 4;
        QTest::newRow("links-rechts") << Spiegelung::LinksRechts << 2 << BereichsArt::Haelften << 2;
        QTest::newRow("oben-unten") << Spiegelung::ObenUnten << 0 << BereichsArt::HaelftenObenUnten << 2;
        QTest::newRow("vierfach") << Spiegelung::Vierfach << 0 << BereichsArt::Viertel << 4;
        QTest::newRow("punkt") << Spiegelung::Punkt << 2 << BereichsArt::Haelften << 2;
    }

    void areasFollowTheMirrorMode()
    {
        QFETCH(Spiegelung, spiegelung);
        QFETCH(int, gewaehlt);
        QFETCH(BereichsArt, art);
        QFETCH(int, anzahl);
        KartenDokument dokument;
        dokument.neu({QStringLiteral("Test"), 0, 4});
        EditierStand stand;
        KartenStatistikDock dock(dokument, stand);
        auto *combo = dock.findChild<QComboBox *>("BereicheCombo");
        combo->setCurrentIndex(gewaehlt);
        dock.show();
        stand.setSpiegelung(spiegelung);
        QCOMPARE(dock.bereichsArt(), art);
        QCOMPARE(int(dock.statistik().bereiche.size()), anzahl);
        QCOMPARE(combo->isVisible(), spiegelung == Spiegelung::Aus);

        stand.setSpiegelung(Spiegelung::Aus);
        QCOMPARE(dock.bereichsArt(), BereichsArt(combo->itemData(gewaehlt).toInt()));
        QVERIFY(combo->isVisible());
    }

    // The faults are counted while a mode is on and handed on for marking
    // only while "Spiegelfehler zeigen" is ticked and the dock is shown.
    void symmetryFaultsCountedAndMarkedOnRequest()
    {
        KartenDokument dokument;
        dokument.neu({QStringLiteral("Test"), 0, 4});
        EditierStand stand;
        KartenStatistikDock dock(dokument, stand);
        QSignalSpy markiert(&dock, &KartenStatistikDock::spiegelFehlerMarkiert);
        const auto zuletzt = [&] { return markiert.last().at(0).value<std::vector<FeldOrt>>(); };
        dock.show();
        stand.setSpiegelung(Spiegelung::Vierfach);
        auto *label = dock.findChild<QLabel *>("SpiegelFehlerLabel");
        auto *zeigen = dock.findChild<QCheckBox *>("SpiegelFehlerZeigen");
        QVERIFY(zeigen->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Spiegelfehler: 0"));

        // Water in the first field of page 1: it and its three images differ.
        const FeldCode wasser[] = {{1, 1, 22}};
        dokument.felderSetzen(QStringLiteral("Malen"), wasser);
        QCOMPARE(label->text(), QStringLiteral("Spiegelfehler: 4"));
        QVERIFY(zuletzt().empty());
        zeigen->setChecked(true);
        QCOMPARE(zuletzt(), dock.spiegelFehler());
        QCOMPARE(zuletzt().size(), std::size_t(4));
        QCOMPARE(zuletzt().front(), (FeldOrt{1, 1}));

        dokument.verlauf().undo();
        QVERIFY(zuletzt().empty());
        dokument.verlauf().redo();
        QCOMPARE(zuletzt().size(), std::size_t(4));
        dock.hide();
        QVERIFY(zuletzt().empty());
        dock.show();
        QCOMPARE(zuletzt().size(), std::size_t(4));
        stand.setSpiegelung(Spiegelung::Aus);
        QVERIFY(zuletzt().empty());
        QVERIFY(!zeigen->isVisible());
    }
};

QTEST_MAIN(KartenStatistikDockTest)
#include "kartenstatistikdock_test.moc"
