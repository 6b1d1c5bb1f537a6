#include "editierstand.h"
#include "aufnahmehilfe.h"
#include "feldbilder.h"
#include "hilfekontext.h"
#include "kartendokument.h"
#include "palettenleiste.h"
#include "flaechenanordnen.h"
#include "soundplayer.h"
#include "standardleiste.h"
#include "statusleiste.h"
#include "toptionendlg.h"
#include "tzendaromain.h"
#include "werkzeugsteuerung.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <set>

namespace {

// Stands in for the sound output and keeps what it was asked to play.
class AufnahmePlayer : public SoundPlayer
{
public:
    explicit AufnahmePlayer(QList<QByteArray> &gespielt) : m_gespielt(gespielt) {}
    void play(const QByteArray &riff) override { m_gespielt << riff; }

private:
    QList<QByteArray> &m_gespielt;
};

QAction *feldPunkt(const TZendaroMain &w, const QString &menue, const QString &text)
{
    for (QAction *a : w.menue().feldPunkte) {
        auto *m = qobject_cast<QMenu *>(a->parent());
        if (a->text() == text && m && m->title() == menue)
            return a;
    }
    return nullptr;
}

QImage iconBild(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class ZendaroMainTest : public QObject
{
    Q_OBJECT

    QList<QByteArray> m_gespielt;
    AufnahmeHilfe m_hilfe;
    std::unique_ptr<TZendaroMain> w;

    TSeitenFlaeche *seite(int n) { return w->kartenAnsicht()->PaintBoxen[n - 1]; }
    QToolButton *knopf(const char *name) { return w->findChild<QToolButton *>(name); }
    // The tool bar button that shows `aktion`.
    QToolButton *werkzeugKnopf(QAction *aktion)
    {
        for (QToolButton *knopf : w->standardleiste()->findChildren<QToolButton *>())
            if (knopf->defaultAction() == aktion)
                return knopf;
        return nullptr;
    }

    // Rows that only read the menus share one window; every other test
    // starts with a fresh one.
    static bool nurLesend()
    {
        return QTest::currentTestFunction() == QLatin1String("addedCaptionsHaveTheirOwnAccessLetter");
    }

private slots:
    void init()
    {
        if (w && nurLesend())
            return;
        w.reset();
        m_gespielt.clear();
        w = std::make_unique<TZendaroMain>(std::make_unique<AufnahmePlayer>(m_gespielt), m_hilfe);
        w->move(0, 0);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    void cleanup()
    {
        if (!nurLesend())
            w.reset();
    }

    void cleanupTestCase() { w.reset(); }

    void startupState()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Unbenannt[*] – Lumerant! Zendaro"));
        QVERIFY(!w->isWindowModified());
        QCOMPARE(w->editierStand().feldtyp(), std::uint8_t(1));
        QCOMPARE(w->symbolPhase(), std::uint8_t(1));
        QVERIFY(!w->editierStand().gedrueckt());
        QVERIFY(!w->KarteGeaendert());
        QVERIFY(w->dokument()->dateiname().isEmpty());
        QVERIFY(w->kartenAnsicht()->AktuelleSeite >= 1 && w->kartenAnsicht()->AktuelleSeite <= 4);
        QCOMPARE(w->palettenLeiste()->VisiblePanel->currentWidget()->objectName(), QStringLiteral("Grünland"));
        QVERIFY(w->standardleiste()->ToolButton12->isChecked());
        QVERIFY(!w->standardleiste()->ToolButton13->isChecked());
        QVERIFY(!w->standardleiste()->ToolButton14->isChecked());
        QCOMPARE(w->standardleiste()->ToolButton12->geometry().topLeft().x(), 208);
        QCOMPARE(w->standardleiste()->ToolButton13->x(), 231);
        QCOMPARE(w->standardleiste()->ToolButton14->x(), 254);
        for (const char *erster : {"NurGrasButton", "EinfachSandButton", "PuresWasserButton"})
            QVERIFY2(knopf(erster)->isChecked(), erster);
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(seite(n)->isVisible(), n <= 4);
        QCOMPARE(w->kartenAnsicht()->widget()->size(), QSize(1280, 880));
        QCOMPARE(seite(4)->geometry(), QRect(640, 440, 640, 440));
        for (const QByteArray *klang : {&w->klang(KlangGruppe::Gras), &w->klang(KlangGruppe::Sand), &w->klang(KlangGruppe::Wasser)})
            QVERIFY(klang->startsWith("RIFF"));
        QVERIFY(w->timer2().isActive());
        QCOMPARE(w->timer2().interval(), 1000);
    }

    void pressOnFirstRowOrColumnChangesNothing()
    {
        const TKarte vorher = w->dokument()->karte();
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            // QTest moves a press at (0, 0) to the widget's centre, so the
            // events are sent by hand.
            for (QPoint p : {QPoint(0, 45), QPoint(45, 0), QPoint(0, 0)}) {
                QMouseEvent druck(QEvent::MouseButtonPress, p, seite(1)->mapToGlobal(p), b, b, {});
                QApplication::sendEvent(seite(1), &druck);
                QMouseEvent los(QEvent::MouseButtonRelease, p, seite(1)->mapToGlobal(p), b, {}, {});
                QApplication::sendEvent(seite(1), &los);
            }
        }
        QVERIFY(w->dokument()->karte().Felder == vorher.Felder);
        QVERIFY(!w->KarteGeaendert());
        QVERIFY(m_gespielt.isEmpty());
        QVERIFY(!w->menue().PopupMenu1->isVisible());
    }

    // Pointer positions to fields at every zoom: kartenansicht_test. Here the
    // window's part: pressed while the button is down, modified at once, and
    // the field repainted at once.
    void pressPaintsFieldUnderPointer()
    {
        const int page = 1;
        const QPoint pos(1, 1);
        const int feld = 1;
        // The plain brush: the edge brush would draw borders round the field.
        w->menue().KantenAutomatisch1->trigger();
        w->editierStand().setFeldtyp(51);
        auto erwartet = w->dokument()->karte().Felder;
        erwartet[page][feld] = 51;
        QTest::mousePress(seite(page), Qt::LeftButton, {}, pos);
        QCOMPARE(w->kartenAnsicht()->AktuelleSeite, page);
        QVERIFY(w->editierStand().gedrueckt());
        QVERIFY(w->KarteGeaendert());
        QTest::mouseRelease(seite(page), Qt::LeftButton, {}, pos);
        QVERIFY(!w->editierStand().gedrueckt());
        QVERIFY(w->dokument()->karte().Felder == erwartet);
        // The field shows the new tile at once (inside the page border line).
        const QImage bild = seite(page)->grab().toImage();
        const QRect r = FeldRechteck(w->dokument()->karte(), feld);
        QCOMPARE(bild.copy(r.adjusted(1, 1, -1, -1)).convertToFormat(QImage::Format_RGB32),
                 w->dokument()->karte().FeldBilder[BildNummer(51)].copy(1, 1, 38, 38).convertToFormat(QImage::Format_RGB32));
    }

    // The middle button, or the left one with Alt, picks the tile under the
    // pointer and shows it on its palette; the map stays as it was.
    void middleButtonAndAltPickTheTile()
    {
        w->dokument()->karteFuerBefehle().Felder[2][35] = 45;
        w->dokument()->karteFuerBefehle().Felder[1][1] = 61;
        const TKarte vorher = w->dokument()->karte();
        QTest::mousePress(seite(2), Qt::MiddleButton, {}, QPoint(85, 85));
        QCOMPARE(w->editierStand().feldtyp(), std::uint8_t(45));
        QCOMPARE(w->palettenLeiste()->gezeigtePalette(), Palette::KuesteMeer);
        QVERIFY(knopf("MeerObenRechtsButton")->isChecked());
        QVERIFY(w->standardleiste()->ToolButton14->isChecked() && !w->standardleiste()->ToolButton12->isChecked());
        QTest::mouseRelease(seite(2), Qt::MiddleButton, {}, QPoint(85, 85));
        QTest::mouseClick(seite(1), Qt::LeftButton, Qt::AltModifier, QPoint(5, 5));
        QCOMPARE(w->editierStand().feldtyp(), std::uint8_t(61));
        QVERIFY(knopf("SandFelsenButton")->isChecked());
        QVERIFY(w->dokument()->karte().Felder == vorher.Felder);
        QVERIFY(!w->KarteGeaendert());
        QVERIFY(m_gespielt.isEmpty());
    }

    // A stroke goes on into the page beside, painting every field the line
    // between two reported positions crosses: one step, one sound.
    void dragRunsOnIntoTheNextPage()
    {
        w->menue().KantenAutomatisch1->trigger();
        w->editierStand().setFeldtyp(22);
        const std::uint8_t dahinter = w->dokument()->karte().Felder[2][37];
        QTest::mousePress(seite(1), Qt::LeftButton, {}, QPoint(565, 100));
        QTest::mouseMove(seite(1), QPoint(760, 100));
        QTest::mouseRelease(seite(1), Qt::LeftButton, {}, QPoint(760, 100));
        const std::pair<int, int> gemalt[] = {{1, 47}, {1, 48}, {2, 33}, {2, 34}, {2, 35}, {2, 36}};
        for (auto [page, feld] : gemalt)
            QCOMPARE(int(w->dokument()->karte().Felder[page][feld]), 22);
        QCOMPARE(w->dokument()->karte().Felder[2][37], dahinter);
        QCOMPARE(m_gespielt.size(), 1);   // moves play no sound
        QCOMPARE(w->dokument()->verlauf().count(), 1);
    }

    // Each tool's key chooses it; the menu item and the tool bar button of the
    // active one show pressed and the status bar names it. No other command
    // of the window has a tool's key. Esc ends a selection.
    void toolsByKeyMenuAndBar()
    {
        const QList<QAction *> aktionen = w->werkzeuge()->aktionen();
        const QList<QAction *> karte = w->menuBar()->findChild<QMenu *>(QStringLiteral("Karte2"))->actions();
        QList<QAction *> alle = w->findChildren<QAction *>();
        for (QAction *aktion : aktionen)
            if (!alle.contains(aktion))
                alle << aktion;
        for (QAction *aktion : aktionen) {
            QVERIFY(karte.contains(aktion) && werkzeugKnopf(aktion));
            QVERIFY2(!aktion->icon().isNull() && !aktion->shortcut().isEmpty(), qPrintable(aktion->text()));
            const auto gleich = [aktion](const QAction *a) { return a->shortcut() == aktion->shortcut(); };
            QVERIFY2(std::count_if(alle.begin(), alle.end(), gleich) == 1, qPrintable(aktion->text()));
        }
        QVERIFY(werkzeugKnopf(aktionen[0])->isChecked() && w->standardleiste()->KantenButton->isChecked());
        // Ends on the first tool, so every key is pressed from another tool.
        for (auto aktion = aktionen.rbegin(); aktion != aktionen.rend(); ++aktion) {
            QTest::keySequence(w.get(), (*aktion)->shortcut());
            QCOMPARE(w->werkzeuge()->werkzeug().aktion(), *aktion);
            QVERIFY((*aktion)->isChecked() && werkzeugKnopf(*aktion)->isChecked());
            QVERIFY(w->statusLeiste()->aktuellText().contains(w->werkzeuge()->werkzeug().info().name));
        }
        QTest::mouseClick(werkzeugKnopf(w->werkzeuge()->aktion(u"Auswahl")), Qt::LeftButton);
        QCOMPARE(w->werkzeuge()->werkzeug().info().id, QStringLiteral("Auswahl"));
        QTest::mousePress(seite(1), Qt::LeftButton, {}, QPoint(45, 45));
        QTest::mouseMove(seite(1), QPoint(125, 85));
        QTest::mouseRelease(seite(1), Qt::LeftButton, {}, QPoint(125, 85));
        QCOMPARE(w->werkzeuge()->auswahl(), QRect(1, 1, 3, 2));
        QVERIFY(w->menue().Lschen1->isEnabled() && w->standardleiste()->ToolButton8->isEnabled());
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->werkzeuge()->hatAuswahl());
        QVERIFY(!w->menue().Lschen1->isEnabled() && !w->standardleiste()->ToolButton8->isEnabled());
        QVERIFY(!w->KarteGeaendert());
    }

    // The pipette as a tool: a left press takes the tile under it, the right
    // button still opens the page menu; its button names its key.
    void pipetteTool()
    {
        w->dokument()->karteFuerBefehle().Felder[1][2] = 100;
        QTest::keyClick(w.get(), Qt::Key_I);
        QCOMPARE(werkzeugKnopf(w->werkzeuge()->aktion(u"Pipette"))->toolTip(), QStringLiteral("Pipette (I)"));
        QTest::mouseClick(seite(1), Qt::LeftButton, {}, QPoint(45, 5));
        QCOMPARE(int(w->editierStand().feldtyp()), 100);
        QTest::mousePress(seite(1), Qt::RightButton, {}, QPoint(50, 60));
        QVERIFY(w->menue().PopupMenu1->isVisible());
        w->menue().PopupMenu1->hide();
        QTest::mouseRelease(seite(1), Qt::RightButton, {}, QPoint(50, 60));
        QVERIFY(!w->KarteGeaendert());
        QVERIFY(m_gespielt.isEmpty());
    }

    // Over a page the tile a click would lay shows translucent, with the
    // borders the edge brush would draw; it goes when the pointer leaves.
    void hoverPreview()
    {
        w->editierStand().setFeldtyp(22);
        const QImage vorher = seite(1)->grab().toImage();
        QTest::mouseMove(seite(1), QPoint(300, 200));
        QCOMPARE(w->werkzeuge()->vorschau().size(), std::size_t(9));
        QTRY_VERIFY(seite(1)->grab().toImage() != vorher);
        QEvent weg(QEvent::Leave);
        QApplication::sendEvent(seite(1), &weg);
        QVERIFY(w->werkzeuge()->vorschau().empty());
        QTRY_COMPARE(seite(1)->grab().toImage(), vorher);
        QVERIFY(!w->KarteGeaendert());
    }

    void rightPressOpensPageMenuAndLeavesMap()
    {
        const TKarte vorher = w->dokument()->karte();
        QTest::mousePress(seite(1), Qt::RightButton, {}, QPoint(50, 60));
        QVERIFY(w->menue().PopupMenu1->isVisible());
        QCOMPARE(w->menue().PopupMenu1->pos(), seite(1)->mapToGlobal(QPoint(50, 60)));
        w->menue().PopupMenu1->hide();
        QTest::mouseRelease(seite(1), Qt::RightButton, {}, QPoint(50, 60));
        QVERIFY(w->dokument()->karte().Felder == vorher.Felder);
        QVERIFY(!w->KarteGeaendert());
        QVERIFY(!w->editierStand().gedrueckt());
        QVERIFY(m_gespielt.isEmpty());
    }

    // Where a page is not a whole number of fields wide, the strip at its
    // right would name fields of the next row; it must store nothing.
    void uncoveredStripStoresNothing()
    {
        w->dokument()->karteFuerBefehle().SeitenBreite = 650;
        const TKarte vorher = w->dokument()->karte();
        w->editierStand().setFeldtyp(51);
        QTest::mousePress(seite(1), Qt::LeftButton, {}, QPoint(645, 10));
        QTest::mouseMove(seite(1), QPoint(648, 50));
        QVERIFY(w->dokument()->karte().Felder == vorher.Felder);
        QVERIFY(!w->KarteGeaendert());
        QVERIFY(m_gespielt.isEmpty());
        // Dragged on into the fields, the map changes and must count as
        // changed, or New and Open would drop it without asking.
        QTest::mouseMove(seite(1), QPoint(620, 50));
        QTest::mouseRelease(seite(1), Qt::LeftButton, {}, QPoint(620, 50));
        QCOMPARE(w->dokument()->karte().Felder[1][32], std::uint8_t(51));
        QVERIFY(w->KarteGeaendert());
    }

    // Each press of a double click plays the clip of the current tile's
    // group (which code is which group: soundplayer_test).
    void soundGroupOfTheCurrentTile()
    {
        const std::pair<std::uint8_t, const char *> gruppen[] = {{18, "GRAS_SOUND"}, {19, "WASSER_SOUND"}, {51, "SAND_SOUND"}};
        for (const auto &[code, klang] : gruppen) {
            QFile datei(QStringLiteral(":/wave/") + QLatin1String(klang));
            QVERIFY(datei.open(QIODevice::ReadOnly));
            m_gespielt.clear();
            w->editierStand().setFeldtyp(code);
            // Qt delivers the second press as a double-click event.
            QTest::mouseClick(seite(1), Qt::LeftButton, {}, QPoint(100, 100));
            QTest::mouseDClick(seite(1), Qt::LeftButton, {}, QPoint(100, 100));
            QCOMPARE(m_gespielt.size(), 2);
            QCOMPARE(m_gespielt.at(0), datei.readAll());
            QCOMPARE(m_gespielt.at(1), m_gespielt.at(0));
        }
    }

    // The pressed button always shows the current tile: a switch presses
    // its palette's first button, not the one pressed there before.
    // "Soundeffekte im Editor" silences the next press at once, and back.
    void soundSwitchReachesThePlayer()
    {
        auto *schalter = w->optionenDlg()->findChild<QCheckBox *>("CheckBox1");
        QVERIFY(schalter->isEnabled() && schalter->isChecked());
        for (bool an : {false, true}) {
            schalter->setChecked(an);
            const qsizetype vorher = m_gespielt.size();
            QTest::mouseClick(seite(1), Qt::LeftButton, {}, QPoint(100, 100));
            QCOMPARE(m_gespielt.size(), vorher + (an ? 1 : 0));
        }
    }

    void paletteSwitchesSelectTheFirstTile()
    {
        QTest::mouseClick(knopf("GrosserBaumButton"), Qt::LeftButton);
        QCOMPARE(w->editierStand().feldtyp(), std::uint8_t(7));
        QTest::mouseClick(w->standardleiste()->ToolButton14, Qt::LeftButton);
        QCOMPARE(w->palettenLeiste()->VisiblePanel->currentWidget()->objectName(), QStringLiteral("Küste/Meer"));
        QCOMPARE(w->editierStand().feldtyp(), std::uint8_t(22));
        QVERIFY(!w->standardleiste()->ToolButton12->isChecked());
        QTest::mouseClick(w->standardleiste()->ToolButton12, Qt::LeftButton);
        QCOMPARE(w->editierStand().feldtyp(), std::uint8_t(1));
        QVERIFY(knopf("NurGrasButton")->isChecked());
        QVERIFY(!knopf("GrosserBaumButton")->isChecked());

        QTest::mouseClick(w->standardleiste()->ToolButton13, Qt::LeftButton);
        QTest::mouseClick(knopf("SandObenButton"), Qt::LeftButton);
        QCOMPARE(w->editierStand().feldtyp(), std::uint8_t(63));
        QTest::mouseClick(w->standardleiste()->ToolButton12, Qt::LeftButton);
        QTest::mouseClick(w->standardleiste()->ToolButton13, Qt::LeftButton);
        QCOMPARE(w->palettenLeiste()->VisiblePanel->currentWidget()->objectName(), QStringLiteral("Wüste"));
        QCOMPARE(w->editierStand().feldtyp(), std::uint8_t(51));
        QVERIFY(knopf("EinfachSandButton")->isChecked());
        QVERIFY(!knopf("SandObenButton")->isChecked());
        QCOMPARE(w->palettenLeiste()->FeldText->text(), QStringLiteral("einfaches Sandfeld"));
        QCOMPARE(w->statusLeiste()->aktuellText(), QStringLiteral("einfaches Sandfeld (51) · Pinsel"));
        QTest::mousePress(seite(1), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w->dokument()->karte().Felder[1][1], std::uint8_t(51));
    }

    // Every tile the catalogue offers is reachable from a palette button or a
    // "&Karte" item, and both set the same code.
    void everyTileReachable()
    {
        std::set<int> erreicht;
        for (const FeldTyp &typ : FeldKatalog()) {
            if (typ.button) {
                QToolButton *b = knopf(typ.button);
                QVERIFY2(b, typ.button);
                w->palettenLeiste()->paletteZeigen(typ.palette);
                w->editierStand().setFeldtyp(0);
                QTest::mouseClick(b, Qt::LeftButton);
                QCOMPARE(w->editierStand().feldtyp(), typ.code);
                erreicht.insert(typ.code);
            }
            if (typ.menue) {
                QAction *a = feldPunkt(*w, QString::fromUtf8(typ.menue), QString::fromUtf8(typ.menuePunkt));
                QVERIFY2(a, typ.menuePunkt);
                w->editierStand().setFeldtyp(0);
                a->trigger();
                QCOMPARE(w->editierStand().feldtyp(), typ.code);
                erreicht.insert(typ.code);
            }
        }
        QCOMPARE(int(erreicht.size()), 43);
        QCOMPARE(int(w->menue().feldPunkte.size()), 42);
    }

    // A menu choice shows the tile's palette with its button pressed and the
    // matching switch down; a tile without a button presses none.
    void menuChoicePressesItsButton()
    {
        feldPunkt(*w, "&Wasser", "&See")->trigger();
        QCOMPARE(w->editierStand().feldtyp(), std::uint8_t(19));
        QCOMPARE(w->palettenLeiste()->VisiblePanel->currentWidget()->objectName(), QStringLiteral("Küste/Meer"));
        QVERIFY(knopf("SeeButton")->isChecked());
        QVERIFY(!knopf("PuresWasserButton")->isChecked());
        QVERIFY(w->standardleiste()->ToolButton14->isChecked());
        QVERIFY(!w->standardleiste()->ToolButton12->isChecked());
        const std::pair<const char *, const char *> sand[] = {{"Sand oben Gras unten", "SandObenButton"},
                                                              {"Sand rechts Gras links", "SandRechtsButton"}};
        for (auto [text, button] : sand) {
            feldPunkt(*w, "&Sand", text)->trigger();
            QVERIFY2(knopf(button)->isChecked(), button);
            QVERIFY(w->standardleiste()->ToolButton13->isChecked());
        }
        feldPunkt(*w, "&Wiese", "&verschmutzt")->trigger();
        QCOMPARE(w->editierStand().feldtyp(), std::uint8_t(104));
        QCOMPARE(w->palettenLeiste()->VisiblePanel->currentWidget()->objectName(), QStringLiteral("Wüste"));
        for (QToolButton *k : w->palettenLeiste()->VisiblePanel->currentWidget()->findChildren<QToolButton *>())
            QVERIFY2(!k->isChecked(), qPrintable(k->objectName()));
        QCOMPARE(w->statusLeiste()->aktuellText(), QStringLiteral("Wiese verschmutzt (104) · Pinsel"));
    }

    // Hovering names the field under the pointer, also on the page a drag
    // has reached from another; leaving the pages clears it.
    void statusBarFollowsThePointer()
    {
        // All four pages in sight: a page scrolled out of view is not under
        // the pointer.
        w->resize(1400, 1100);
        QTRY_VERIFY(w->kartenAnsicht()->viewport()->height() >= 880);
        w->dokument()->karteFuerBefehle().Felder[3][45] = 22;
        const QString feld45 = QStringLiteral("Seite 3 · Feld 45 (Zeile 3, Spalte 13) · einfaches Wasser-Feld (22)");
        // At every zoom the position over the same page pixel names the same
        // field.
        for (int prozent : {100, 50, 200}) {
            SeitenAnordnen(w->dokument()->karte(), w->kartenAnsicht()->PaintBoxen, *w->kartenAnsicht()->widget(), Massstab{prozent});
            const QPoint pos = Massstab{prozent}.aufFlaeche(QPoint(500, 90));
            w->kartenAnsicht()->ensureVisible(seite(3)->x() + pos.x(), seite(3)->y() + pos.y());
            // QTest sends no move without a button to a widget; this is one.
            QMouseEvent schweben(QEvent::MouseMove, pos, seite(3)->mapToGlobal(pos), Qt::NoButton, {}, {});
            QApplication::sendEvent(seite(3), &schweben);
            QCOMPARE(w->statusLeiste()->ortText(), feld45);
            QEvent weg(QEvent::Leave);
            QApplication::sendEvent(seite(3), &weg);
            QVERIFY(w->statusLeiste()->ortText().isEmpty());
        }
        SeitenAnordnen(w->dokument()->karte(), w->kartenAnsicht()->PaintBoxen, *w->kartenAnsicht()->widget());
        QVERIFY(!w->KarteGeaendert());

        w->AktuellenFeldtypSetzen(7);
        w->dokument()->karteFuerBefehle().Felder[1][16] = 2;
        QTest::mousePress(seite(1), Qt::LeftButton, {}, QPoint(600, 10));
        QCOMPARE(w->statusLeiste()->ortText(), QStringLiteral("Seite 1 · Feld 16 (Zeile 1, Spalte 16) · Baum (7)"));
        QTest::mouseMove(seite(1), QPoint(645, 50));
        QVERIFY(w->statusLeiste()->ortText().startsWith(QStringLiteral("Seite 2 · Feld 17 (Zeile 2, Spalte 1)")));
        QTest::mouseMove(seite(1), QPoint(610, 10));
        QTest::mouseRelease(seite(1), Qt::LeftButton, {}, QPoint(610, 10));
        // Undone under the resting pointer, the field's old tile shows.
        w->dokument()->verlauf().undo();
        QCOMPARE(w->statusLeiste()->ortText(), QStringLiteral("Seite 1 · Feld 16 (Zeile 1, Spalte 16) · Wiese nur Gras (2)"));
    }

    // Each command of the tool bar names itself, as the pictures alone do not.
    void everyToolBarButtonHasATooltip()
    {
        QSet<QString> tipps;
        const auto knoepfe = w->standardleiste()->findChildren<QToolButton *>();
        for (QToolButton *k : knoepfe) {
            QVERIFY2(!k->toolTip().isEmpty(), qPrintable(k->objectName()));
            tipps.insert(k->toolTip());
        }
        QCOMPARE(tipps.size(), knoepfe.size());
        QCOMPARE(w->standardleiste()->GestalterButton->toolTip(), QStringLiteral("Landschafts-Box"));
        QCOMPARE(w->standardleiste()->ToolButton17->toolTip(), QStringLiteral("Scripteditor starten"));
    }

    void iconRunsThroughFourFramesWhileMinimized()
    {
        QList<QImage> frames;
        for (int n = 1; n <= 4; ++n) {
            QImage bild(QStringLiteral(":/icon/ICON%1").arg(n));
            QVERIFY(!bild.isNull());
            frames << QIcon(QPixmap::fromImage(bild)).pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        }
        const qint64 vorher = QApplication::windowIcon().cacheKey();
        w->Timer2Timer();
        QCOMPARE(w->symbolPhase(), std::uint8_t(1));
        QCOMPARE(QApplication::windowIcon().cacheKey(), vorher);

        w->showMinimized();
        QTRY_VERIFY(w->isMinimized());
        QList<int> gesehen;
        for (int tick = 0; tick < 5; ++tick) {
            w->Timer2Timer();
            gesehen << int(frames.indexOf(iconBild(QApplication::windowIcon()))) + 1;
        }
        QCOMPARE(gesehen, (QList<int>{1, 2, 3, 4, 1}));
        QCOMPARE(w->symbolPhase(), std::uint8_t(2));

        w->showNormal();
        QTRY_VERIFY(!w->isMinimized());
        const qint64 zuletzt = QApplication::windowIcon().cacheKey();
        w->Timer2Timer();
        QCOMPARE(w->symbolPhase(), std::uint8_t(2));
        QCOMPARE(QApplication::windowIcon().cacheKey(), zuletzt);
    }

    void viewTogglesMoveBarsAndMarks()
    {
        const std::pair<QAction *, QWidget *> schalter[] = {
            {w->menue().Standardleiste1, w->standardleiste()},
            {w->menue().Werkzeugleiste1, w->palettenLeiste()},
            {w->menue().Statusleiste1, w->statusLeiste()},
        };
        for (auto [action, leiste] : schalter) {
            QVERIFY(action->isChecked());
            QVERIFY(leiste->isVisible());
            const int hoehe = w->kartenAnsicht()->height();
            action->trigger();
            QVERIFY(!action->isChecked());
            QVERIFY(!leiste->isVisible());
            // The page area takes the room.
            QTRY_VERIFY(w->kartenAnsicht()->height() > hoehe);
            action->trigger();
            QVERIFY(action->isChecked());
            QVERIFY(leiste->isVisible());
            QTRY_COMPARE(w->kartenAnsicht()->height(), hoehe);
        }
    }

    void redrawPaintsTheVisiblePages()
    {
        QCoreApplication::processEvents();
        w->kartenAnsicht()->AktuelleSeite = 0;
        w->menue().Darstellungerneuern1->trigger();
        QTRY_VERIFY(w->kartenAnsicht()->AktuelleSeite >= 1 && w->kartenAnsicht()->AktuelleSeite <= 4);
    }

    void menuBarLayout()
    {
        QStringList titel;
        for (QAction *a : w->menuBar()->actions())
            titel << a->text() + (a->isVisible() ? "" : " (hidden)") + (a->isEnabled() ? "" : " (disabled)");
        QCOMPARE(titel, (QStringList{"&Datei", "&Bearbeiten", "&Einheiten (hidden) (disabled)", "&Karte",
                                     "&Ansicht", "E&xtras", "&?"}));

        auto *rueckgaengig = w->findChild<QAction *>("RckgngigBefehl1");
        QCOMPARE(rueckgaengig->text(), QStringLiteral("&Rückgängig"));
        QVERIFY(!rueckgaengig->isEnabled());
        QCOMPARE(rueckgaengig->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(w->findChild<QAction *>("Lschen1")->shortcut(), QKeySequence("Ctrl+D"));
        QCOMPARE(w->findChild<QAction *>("Ersetzen1")->shortcut(), QKeySequence("Ctrl+H"));
        QCOMPARE(HilfeKontextVon(w->menue().ffnen1), 10102u);
        QCOMPARE(HilfeKontextVon(w->menue().Darstellungerneuern1), 10185u);
        QCOMPARE(HilfeKontextVon(w->findChild<QMenu *>("Wiese1")->menuAction()), 10161u);
        QCOMPARE(HilfeKontextVon(w->findChild<QAction *>("N16")), 10118u);
        QVERIFY(!w->findChild<QMenu *>("Neu1")->menuAction()->isVisible());
        // The landscape box can be reached from the start.
        QVERIFY(w->menue().Gestalter1->isEnabled());
        QVERIFY(w->standardleiste()->GestalterButton->isEnabled());
        QVERIFY(!w->findChild<QAction *>("Assistent1")->isEnabled());

        // The second column of "&Wasser" and "&Sand" starts after a line.
        for (auto [menue, erster] : {std::pair{"&Wasser", "Meer unten rechts"}, std::pair{"&Sand", "Sand links oben"}}) {
            QAction *a = feldPunkt(*w, menue, erster);
            QVERIFY(a->property(SpaltenUmbruchEigenschaft).toBool());
            const auto liste = qobject_cast<QMenu *>(a->parent())->actions();
            QVERIFY(liste.at(liste.indexOf(a) - 1)->isSeparator());
        }
    }

    // Every caption added to the design's menus has an access letter that no
    // other item of its menu uses.
    void addedCaptionsHaveTheirOwnAccessLetter_data()
    {
        QTest::addColumn<QString>("menue");
        QTest::addColumn<QString>("text");
        for (const char *t : {"&Pinsel", "&Füllen", "&Rechteck", "&Auswahl", "P&ipette", "&Kanten automatisch", "Ka&nten reparieren", "Z&ufall", "&Zufallskarte ..."})
            QTest::newRow(t) << "Karte2" << QString::fromUtf8(t);
        for (const char *t : {"&Vergrößern", "Verk&leinern", "&Originalgröße", "Ganze &Karte", "&Raster", "Ü&bersicht", "Kantenfehler &zeigen", "Karte&nstatistik"})
            QTest::newRow(t) << "Ansicht1" << QString::fromUtf8(t);
        for (const char *t : {"&Zuletzt geöffnet", "Als Bild e&xportieren ..."})
            QTest::newRow(t) << "Datei1" << QString::fromUtf8(t);
        QTest::newRow("Er&setzen ...") << "Bearbeiten1" << QStringLiteral("Er&setzen ...");
    }

    void addedCaptionsHaveTheirOwnAccessLetter()
    {
        QFETCH(QString, menue);
        QFETCH(QString, text);
        const auto buchstabe = [](const QString &t) {
            const qsizetype und = t.indexOf(u'&');
            return und >= 0 && und + 1 < t.size() ? t.at(und + 1).toLower() : QChar();
        };
        QVERIFY(!buchstabe(text).isNull());
        int gleich = 0;
        bool gefunden = false;
        for (QAction *a : w->findChild<QMenu *>(menue)->actions()) {
            gefunden = gefunden || a->text() == text;
            gleich += buchstabe(a->text()) == buchstabe(text) ? 1 : 0;
        }
        QVERIFY(gefunden);
        QCOMPARE(gleich, 1);
    }

    void newMenuOnRightClickOfFirstButton()
    {
        QStringList punkte;
        for (QAction *a : w->menue().NewMenu1->actions())
            punkte << a->text() + (a->isEnabled() ? "" : " (disabled)");
        QCOMPARE(punkte, (QStringList{"&Karte ...", "&Spiel ... (disabled)", "&Objekt ... (disabled)"}));
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, QPoint(5, 5), w->standardleiste()->ToolButton1->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w->standardleiste()->ToolButton1, &rechts);
        QVERIFY(w->menue().NewMenu1->isVisible());
        w->menue().NewMenu1->hide();
    }
};

QTEST_MAIN(ZendaroMainTest)
#include "zendaromain_test.moc"
