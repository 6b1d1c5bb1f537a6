/*
 * Drives undo and redo through a full main window, as a user would. Each test builds a fresh
 * window with a player that only counts the sounds it is asked to play. strich paints with the
 * mouse on the first page. datei writes the whole map to a file and returns its bytes, so states
 * before and after a change can be compared as text. feldBild and kachel compare what a field
 * shows on screen with the tile image itself. zustand packs the menu captions and the enabled
 * states of the undo and redo items and arrows into one string.
 */
#include "editierstand.h"
#include "aufnahmehilfe.h"
#include "feldbilder.h"
#include "kartendatei.h"
#include "kartendokument.h"
#include "modalfolge.h"
#include "soundplayer.h"
#include "spinedit.h"
#include "standardleiste.h"
#include "tzendaromain.h"

#include <QAction>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using M = ModalFolge;

// A sound player that only counts play calls, in an int owned by the test.
class ZaehlPlayer : public SoundPlayer
{
public:
    explicit ZaehlPlayer(int &gespielt) : m_gespielt(gespielt) {}
    void play(const QByteArray &) override { ++m_gespielt; }

private:
    // The referenced counter must outlive the player. gespielt is declared before w, so it is
    // destroyed after the window.
    int &m_gespielt;
};

} // namespace

// Undo and redo as the user reaches them: the "&Bearbeiten" items, the two
// arrows and the keys, and what Cancel, OK and closing do to the history.
class VerlaufbefehleTest : public QObject
{
    Q_OBJECT

    AufnahmeHilfe hilfe;
    int gespielt = 0;
    std::unique_ptr<TZendaroMain> w;
    QTemporaryDir ordner;

    QAction *rueckgaengig() const { return w->menue().RckgngigBefehl1; }
    QAction *wiederherstellen() const { return w->menue().Wiederherstellen1; }
    const TKarte &karte() const { return w->dokument()->karte(); }

    // Every call overwrites the same stand.map. An empty array comes back if the file cannot be
    // read, which would make two failed reads compare equal.
    QByteArray datei()
    {
        const QString pfad = ordner.filePath(QStringLiteral("stand.map"));
        DateiSchreiben(karte(), pfad, karte().KartenName);
        QFile gelesen(pfad);
        return gelesen.open(QIODevice::ReadOnly) ? gelesen.readAll() : QByteArray();
    }

    // A press on field 1 of page 1, a drag to field 3, the release.
    void strich(std::uint8_t code)
    {
        w->editierStand().setFeldtyp(code);
        QTest::mousePress(w->kartenAnsicht()->PaintBoxen[0], Qt::LeftButton, {}, QPoint(20, 20));
        // Eight moves, from x = 30 to 100 in steps of 10, all inside one stroke.
        for (int x = 30; x <= 100; x += 10)
            QTest::mouseMove(w->kartenAnsicht()->PaintBoxen[0], QPoint(x, 20));
        QTest::mouseRelease(w->kartenAnsicht()->PaintBoxen[0], Qt::LeftButton, {}, QPoint(100, 20));
    }

    // Fields are compared inside the line that marks the page's edge.
    QImage feldBild(int feld) const
    {
        const QRect innen = FeldRechteck(karte(), feld).adjusted(1, 1, -1, -1);
        // The page is grabbed as rendered, so this checks the repaint and not only the stored
        // code.
        return w->kartenAnsicht()->PaintBoxen[0]->grab().toImage().copy(innen).convertToFormat(QImage::Format_RGB32);
    }

    QImage kachel(std::uint8_t code) const
    {
        // Cropped with the same one-pixel inset as feldBild, so a painted field and its tile can
        // be compared pixel for pixel.
        const QImage &bild = karte().FeldBilder[BildNummer(code)];
        return bild.copy(bild.rect().adjusted(1, 1, -1, -1)).convertToFormat(QImage::Format_RGB32);
    }

    QString zustand() const
    {
        // The bools are formatted as 0 or 1. The start, for example, reads "&Rückgängig
        // 0|Wiederherstellen 0|0 0".
        return QStringLiteral("%1 %2|%3 %4|%5 %6")
            .arg(rueckgaengig()->text())
            .arg(rueckgaengig()->isEnabled())
            .arg(wiederherstellen()->text())
            .arg(wiederherstellen()->isEnabled())
            .arg(w->standardleiste()->ToolButton5->isEnabled())
            .arg(w->standardleiste()->ToolButton6->isEnabled());
    }

private slots:
    void init()
    {
        gespielt = 0;
        w = std::make_unique<TZendaroMain>(std::make_unique<ZaehlPlayer>(gespielt), hilfe);
        w->show();
        // Waits for the window to be active, because the key sequences further on must reach the
        // window's shortcuts.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }

    void cleanup() { w.reset(); }

    void menueUndPfeileFolgenDemVerlauf()
    {
        QCOMPARE(zustand(), QStringLiteral("&Rückgängig 0|Wiederherstellen 0|0 0"));
        QCOMPARE(rueckgaengig()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(wiederherstellen()->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));

        // The tile of field 2 on page 1 before the stroke, the value undo must bring back.
        const std::uint8_t vorher = karte().Felder[1][2];
        strich(51);
        QCOMPARE(w->dokument()->verlauf().count(), 1);
        // Eight moves, yet one history step and one sound: the sound comes from the press alone.
        QCOMPARE(gespielt, 1);
        QCOMPARE(zustand(), QStringLiteral("&Rückgängig: Malen 1|Wiederherstellen 0|1 0"));

        // The arrow takes the stroke back, shows the old tile and is silent.
        QTest::mouseClick(w->standardleiste()->ToolButton5, Qt::LeftButton);
        QCOMPARE(karte().Felder[1][2], vorher);
        QCOMPARE(feldBild(2), kachel(vorher));
        QCOMPARE(zustand(), QStringLiteral("&Rückgängig 0|Wiederherstellen: Malen 1|0 1"));
        QTest::mouseClick(w->standardleiste()->ToolButton6, Qt::LeftButton);
        QCOMPARE(feldBild(2), kachel(51));
        // The count is still 1, so the redo arrow played no sound either.
        QCOMPARE(gespielt, 1);

        // Undo and redo alternate, so each redo key (Ctrl+Shift+Z and Ctrl+Y) is pressed while
        // there is something to redo.
        const std::pair<QKeySequence, std::uint8_t> tasten[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_Z), vorher},
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), 51},
            {QKeySequence(Qt::CTRL | Qt::Key_Z), vorher},
            {QKeySequence(Qt::CTRL | Qt::Key_Y), 51},
        };
        for (const auto &[taste, code] : tasten) {
            QTest::keySequence(w.get(), taste);
            QCOMPARE(karte().Felder[1][2], code);
        }
    }

    // Cancel means cancel, with every control of the dialog changed first
    // (for New: dateiablauf_test).
    void abbrechenLaesstDieKarte()
    {
        const QByteArray vorher = datei();
        // The handler answers the properties dialog that the trigger opens. It changes the name,
        // the time limit and the size before cancelling.
        M folge{[](QWidget *d) {
            QTest::keyClicks(d->findChild<QLineEdit *>("Edit1"), QStringLiteral("Insel"));
            QTest::keyClick(d->findChild<SpinEdit *>("ZeitLimitEdit")->lineEdit(), Qt::Key_Up);
            d->findChild<QRadioButton *>("Btn16x176Felder")->click();
            M::abbrechen()(d);
        }};
        w->menue().Eigenschaften1->trigger();
        // Fails if the dialog never opened or was left unanswered.
        QVERIFY(folge.alleBeantwortet());
        QCOMPARE(datei(), vorher);
        QVERIFY(!w->KarteGeaendert());
        QVERIFY(!rueckgaengig()->isEnabled());
        // Page 5 stays hidden, so the size change was dropped as well.
        QVERIFY(!w->kartenAnsicht()->PaintBoxen[4]->isVisible());
    }

    // OK is one step, name, time limit and size together; taking it back
    // lays the four pages out again.
    void eigenschaftenOkIstEinSchritt()
    {
        const QByteArray vorher = datei();
        M folge{[](QWidget *d) {
            QTest::keyClicks(d->findChild<QLineEdit *>("Edit1"), QStringLiteral("Insel"));
            d->findChild<QRadioButton *>("Btn16x176Felder")->click();
            M::annehmen()(d);
        }};
        w->menue().Eigenschaften1->trigger();
        QVERIFY(folge.alleBeantwortet());
        QCOMPARE(karte().KartenName, QStringLiteral("Insel"));
        // Page 16 showing means the larger size was applied in the same step as the name.
        QVERIFY(w->kartenAnsicht()->PaintBoxen[15]->isVisible());
        QCOMPARE(rueckgaengig()->text(), QStringLiteral("&Rückgängig: Größe"));

        rueckgaengig()->trigger();
        QCOMPARE(datei(), vorher);
        QVERIFY(!w->kartenAnsicht()->PaintBoxen[4]->isVisible());
        // The page area is back to the 1280 × 880 layout of four pages.
        QCOMPARE(w->kartenAnsicht()->widget()->size(), QSize(1280, 880));
        // Undoing to the state before the dialog also clears the modified flag.
        QVERIFY(!w->KarteGeaendert());
        wiederherstellen()->trigger();
        QVERIFY(w->kartenAnsicht()->PaintBoxen[15]->isVisible());
        // Redo brings back the name together with the size, one step for both.
        QCOMPARE(karte().KartenName, QStringLiteral("Insel"));
    }
};

QTEST_MAIN(VerlaufbefehleTest)
#include "verlaufbefehle_test.moc"
