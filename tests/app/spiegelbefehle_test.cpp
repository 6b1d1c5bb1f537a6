/*
 * Checks that choosing a mirror mode from the menu reaches every place that depends on it, and
 * that it survives a round trip through the settings. Each data row builds its own bare widget,
 * menu bar, document, editing state, status bar and tool button, and wires them together with
 * SpiegelBefehleVerbinden. The row then triggers one menu item and checks the results. A second
 * pair of states, bound to separate Einstellungsliste objects, writes the mode to a temporary INI
 * file and reads it back.
 */
#include "editierstand.h"
#include "einstellung.h"
#include "hauptmenue.h"
#include "kartendokument.h"
#include "spiegelbefehle.h"
#include "statusleiste.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class SpiegelBefehleTest : public QObject
{
    Q_OBJECT

private slots:
    // A mode chosen from "Spiegelung" reaches the editing state, the status
    // bar, the tool bar button (which opens the same items) and "Symmetrisch
    // ergänzen", which then mirrors as one undo step; the mode comes back
    // from the settings by its name.
    void modeFromTheMenu_data()
    {
        QTest::addColumn<int>("modus");
        // One row per mode. The mode's int value is later used as the position of its item in the
        // menu's group, so the order of Spiegelungen() must match the order of the menu items.
        for (const Spiegelung modus : Spiegelungen())
            QTest::newRow(qPrintable(SpiegelungName(modus))) << int(modus);
    }

    void modeFromTheMenu()
    {
        QFETCH(int, modus);
        const auto spiegelung = Spiegelung(modus);
        const bool an = spiegelung != Spiegelung::Aus;
        QWidget fenster;
        QMenuBar leiste(&fenster);
        const HauptMenue menue = HauptMenueAnlegen(leiste, fenster, {});
        KartenDokument dokument;
        dokument.neu({QStringLiteral("Spiegel"), 60, 4});
        EditierStand stand;
        // The state starts on a mode other than the row's (Vierfach for the off row, Aus
        // otherwise), so the check that follows passes only if the trigger really changed the
        // mode.
        stand.setSpiegelung(an ? Spiegelung::Aus : Spiegelung::Vierfach);
        TStatusLeiste status;
        QToolButton knopf;
        SpiegelBefehleVerbinden(dokument, stand, menue, knopf, status);
        // The button offers the very same action objects as the submenu, not copies of them.
        QCOMPARE(knopf.menu()->actions(), menue.Spiegelung1->actions());

        QAction *punkt = menue.spiegelPunkte->actions().at(modus);
        punkt->trigger();
        QCOMPARE(stand.spiegelung(), spiegelung);
        for (QAction *anderer : menue.spiegelPunkte->actions())
            QCOMPARE(anderer->isChecked(), anderer == punkt);
        QCOMPARE(status.spiegelungText(), an ? QStringLiteral("Spiegelung: ") + SpiegelungName(spiegelung) : QString());
        QCOMPARE(menue.SymmetrischErgaenzen1->isEnabled(), an);
        QCOMPARE(knopf.toolTip(), QStringLiteral("Spiegelung: ") + SpiegelungName(spiegelung));
        // Equal cache keys mean the button took the chosen item's icon object itself.
        QCOMPARE(knopf.icon().cacheKey(), punkt->icon().cacheKey());

        // Water in the top left corner only: ergänzen must copy it.
        QVERIFY(dokument.felderSetzen(QStringLiteral("Malen"), std::vector<FeldCode>{{1, 1, 22}}));
        const auto vorher = dokument.karte().Felder;
        const int schritte = dokument.verlauf().count();
        menue.SymmetrischErgaenzen1->trigger();
        // With mirroring on, the fill is exactly one new history step; with it off, no step is
        // added and the fields stay as they were.
        QCOMPARE(dokument.verlauf().count(), schritte + (an ? 1 : 0));
        QCOMPARE(dokument.karte().Felder != vorher, an);
        // When mirroring is off, this undo takes back the painting instead and nothing is checked.
        dokument.verlauf().undo();
        if (an)
            QVERIFY(dokument.karte().Felder == vorher);

        QTemporaryDir ordner;
        QSettings speicher(ordner.filePath(QStringLiteral("z.ini")), QSettings::IniFormat);
        Einstellungsliste schreiber;
        SpiegelungEinstellungBinden(schreiber, stand);
        schreiber.schreiben(speicher);
        QCOMPARE(speicher.value(QStringLiteral("editor/spiegelung")).toString(), SpiegelungName(spiegelung));
        EditierStand gelesen;
        // The reader also starts away from the written mode (Punkt for the off row), so reading
        // has to change it.
        gelesen.setSpiegelung(an ? Spiegelung::Aus : Spiegelung::Punkt);
        Einstellungsliste leser;
        SpiegelungEinstellungBinden(leser, gelesen);
        leser.lesen(speicher);
        QCOMPARE(gelesen.spiegelung(), spiegelung);
        // An unknown name reads as off.
        speicher.setValue(QStringLiteral("editor/spiegelung"), QStringLiteral("schief"));
        // The unknown name replaces the row's mode, so even rows whose mode is Aus read it back as
        // Aus.
        leser.lesen(speicher);
        QCOMPARE(gelesen.spiegelung(), Spiegelung::Aus);
    }
};

QTEST_MAIN(SpiegelBefehleTest)
#include "spiegelbefehle_test.moc"
