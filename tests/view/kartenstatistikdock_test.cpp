#include "editierstand.h"
#include "kartendokument.h"
#include "kartenstatistikdock.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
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
        QAction zeigen;
        KartenStatistikDock dock(dokument, stand, zeigen);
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
        // Areas are rows, groups columns; the odd share is shaded.
        auto *tabelle = dock.findChild<QTableWidget *>("StatistikTabelle");
        QCOMPARE(tabelle->rowCount(), 5);
        QCOMPARE(tabelle->columnCount(), AnzahlFeldGruppen + 1);
        QCOMPARE(tabelle->verticalHeaderItem(2)->text(), QStringLiteral("Seite 2"));
        const int wasserSpalte = 1 + int(FeldGruppe::Wasser);
        QCOMPARE(tabelle->horizontalHeaderItem(wasserSpalte)->text(), QStringLiteral("wasser"));
        QCOMPARE(tabelle->item(2, wasserSpalte)->text(), QStringLiteral("11,4 %"));
        QVERIFY(tabelle->item(2, wasserSpalte)->background().style() != Qt::NoBrush);
        QVERIFY(tabelle->item(1, wasserSpalte)->background().style() == Qt::NoBrush);
        QVERIFY(dock.findChild<QLabel *>("FlaechenLabel")->text().contains(QStringLiteral("Gewässer: 1")));

        // Hidden, it counts nothing; shown again, it catches up.
        dock.hide();
        dokument.verlauf().undo();
        QCOMPARE(dock.statistik().gesamt[FeldGruppe::Wasser], 20);
        dock.show();
        QCOMPARE(dock.statistik().gesamt[FeldGruppe::Wasser], 0);
    }

    // A mirror mode decides the areas, and their names, over the dock's own
    // choice, which comes back when the mode is switched off.
    void areasFollowTheMirrorMode_data()
    {
        QTest::addColumn<Spiegelung>("spiegelung");
        QTest::addColumn<int>("gewaehlt");   // index in the combo box
        QTest::addColumn<BereichsArt>("art");
        QTest::addColumn<QStringList>("namen");
        const QStringList haelften{"Karte", "links", "rechts"};
        const QStringList viertel{"Karte", "oben links", "oben rechts", "unten links", "unten rechts"};
        QTest::newRow("aus: Viertel gewählt") << Spiegelung::Aus << 2 << BereichsArt::Viertel << viertel;
        QTest::newRow("links-rechts") << Spiegelung::LinksRechts << 2 << BereichsArt::Haelften << haelften;
        QTest::newRow("oben-unten") << Spiegelung::ObenUnten << 0 << BereichsArt::HaelftenObenUnten
                                    << QStringList{"Karte", "oben", "unten"};
        QTest::newRow("vierfach") << Spiegelung::Vierfach << 0 << BereichsArt::Viertel << viertel;
        QTest::newRow("punkt") << Spiegelung::Punkt << 2 << BereichsArt::Haelften << haelften;
    }

    void areasFollowTheMirrorMode()
    {
        QFETCH(Spiegelung, spiegelung);
        QFETCH(int, gewaehlt);
        QFETCH(BereichsArt, art);
        QFETCH(QStringList, namen);
        KartenDokument dokument;
        dokument.neu({QStringLiteral("Test"), 0, 4});
        EditierStand stand;
        QAction zeigen;
        KartenStatistikDock dock(dokument, stand, zeigen);
        auto *combo = dock.findChild<QComboBox *>("BereicheCombo");
        combo->setCurrentIndex(gewaehlt);
        dock.show();
        stand.setSpiegelung(spiegelung);
        QCOMPARE(dock.bereichsArt(), art);
        auto *tabelle = dock.findChild<QTableWidget *>("StatistikTabelle");
        QStringList zeilen;
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile)
            zeilen << tabelle->verticalHeaderItem(zeile)->text();
        QCOMPARE(zeilen, namen);
        QCOMPARE(int(dock.statistik().bereiche.size()) + 1, namen.size());
        QCOMPARE(combo->isVisible(), spiegelung == Spiegelung::Aus);

        stand.setSpiegelung(Spiegelung::Aus);
        QCOMPARE(dock.bereichsArt(), BereichsArt(combo->itemData(gewaehlt).toInt()));
        QVERIFY(combo->isVisible());
    }

    // The faults are counted while a mode is on and handed on for marking
    // while "Spiegelfehler zeigen" is checked: one action, the menu item,
    // with the dock's box as its second face, enabled only with a mode on.
    // The marks follow the map even with the dock closed.
    void symmetryFaultsCountedAndMarkedOnRequest()
    {
        KartenDokument dokument;
        dokument.neu({QStringLiteral("Test"), 0, 4});
        EditierStand stand;
        QAction zeigenAktion;
        KartenStatistikDock dock(dokument, stand, zeigenAktion);
        QSignalSpy markiert(&dock, &KartenStatistikDock::spiegelFehlerMarkiert);
        const auto zuletzt = [&] { return markiert.last().at(0).value<std::vector<FeldOrt>>(); };
        QVERIFY(!zeigenAktion.isEnabled());
        dock.show();
        stand.setSpiegelung(Spiegelung::Vierfach);
        QVERIFY(zeigenAktion.isEnabled());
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
        QVERIFY(zeigenAktion.isChecked());
        QCOMPARE(zuletzt(), dock.spiegelFehler());
        QCOMPARE(zuletzt().size(), std::size_t(4));
        QCOMPARE(zuletzt().front(), (FeldOrt{1, 1}));

        dock.hide();
        dokument.verlauf().undo();
        QVERIFY(zuletzt().empty());
        dokument.verlauf().redo();
        QCOMPARE(zuletzt().size(), std::size_t(4));
        zeigenAktion.setChecked(false);
        QVERIFY(!zeigen->isChecked());
        QVERIFY(zuletzt().empty());
        zeigenAktion.trigger();
        QVERIFY(zeigen->isChecked());
        QCOMPARE(zuletzt().size(), std::size_t(4));
        stand.setSpiegelung(Spiegelung::Aus);
        QVERIFY(zuletzt().empty());
        QVERIFY(!zeigenAktion.isEnabled());
        dock.show();
        QVERIFY(!zeigen->isVisible());
    }
};

QTEST_MAIN(KartenStatistikDockTest)
#include "kartenstatistikdock_test.moc"
