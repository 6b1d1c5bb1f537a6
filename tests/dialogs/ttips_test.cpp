/*
 * Drives the tip-of-the-day component through its modal window. ausfuehren registers a
 * ModalAntwort callback before calling Execute. When the TTipForm appears, the callback records it
 * in an Anblick snapshot and hands it to a handler that must close it. Afterwards the helper
 * checks that the callback really ran and returns Execute's result. The tests cover no tips, one
 * tip, random drawing between two tips through Next, and how closing by Ok or by the close box
 * affects the result and ShowAtStart.
 */
#include "ttipform.h"
#include "ttips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "modalantwort.h"

namespace {

// What the tip window showed when it opened.
struct Anblick
{
    QString titel;
    QString kopf;
    QString hilfe;
    QString tip;
    bool naechsterAktiv = false;
    bool beimStart = false;
    bool fokusAufSchliessen = false;
};

Anblick ansehen(const TTipForm &form)
{
    // Values fill Anblick in member order; fokusAufSchliessen is true only if Ok holds keyboard
    // focus when the window opens.
    return {form.windowTitle(),   form.TipHeader->text(),        form.TipHelp->text(),
            form.TipText->text(), form.Next->isEnabled(),        form.ShowAtStart->isChecked(),
            form.focusWidget() == form.Ok};
}

// Runs Execute; the window is looked at, handed to `handeln` and must be
// closed by it.
bool ausfuehren(TTips &tips, Anblick &anblick, const std::function<void(TTipForm &)> &handeln)
{
    ModalAntwort antwort([&](QWidget *modal) {
        auto *form = qobject_cast<TTipForm *>(modal);
        // Inside the callback lambda QVERIFY returns from the lambda only, so a wrong widget type
        // stops the look before handeln runs.
        QVERIFY(form);
        anblick = ansehen(*form);
        handeln(*form);
    });
    const bool ergebnis = tips.Execute();
    // QVERIFY expands to a plain return on failure, which cannot stand in a function returning
    // bool, so it is wrapped in a void lambda that runs at once.
    [&] { QVERIFY(antwort.answered()); }();
    return ergebnis;
}

void schliessen(TTipForm &form)
{
    QTest::mouseClick(form.Ok, Qt::LeftButton);
}

} // namespace

class TTipsTest : public QObject
{
    Q_OBJECT

private slots:
    void keineTips();
    void einTip();
    void zweiTips();
    void schliessenUndShowAtStart();
};

void TTipsTest::keineTips()
{
    TTips tips;
    tips.Title = QStringLiteral("Wussten Sie schon?");
    tips.Header = QStringLiteral("Tipp des Tages...");
    tips.TipHelp = QStringLiteral("Hilfezeile");
    QCOMPARE(tips.TipsCount(), 0);
    Anblick anblick;
    QVERIFY(ausfuehren(tips, anblick, schliessen));
    QCOMPARE(anblick.titel, QStringLiteral("Wussten Sie schon?"));
    QCOMPARE(anblick.kopf, QStringLiteral("Tipp des Tages..."));
    QCOMPARE(anblick.hilfe, QStringLiteral("Hilfezeile"));
    QCOMPARE(anblick.tip, QStringLiteral("There is no tip... I´m not in the mude."));
    QVERIFY(!anblick.naechsterAktiv);
    QVERIFY(anblick.fokusAufSchliessen);
    // tipNummer is static on TTipForm; with no tips it must stay at 0.
    QCOMPARE(TTipForm::tipNummer(), std::uint16_t(0));
    // The stand-in line belongs to the window, not to the component.
    QCOMPARE(tips.TipsCount(), 0);
}

void TTipsTest::einTip()
{
    TTips tips;
    tips.Tips = QStringList{QStringLiteral("Dieses Programm ist schon sehr alt.")};
    Anblick anblick;
    ausfuehren(tips, anblick, schliessen);
    QCOMPARE(anblick.tip, QStringLiteral("Dieses Programm ist schon sehr alt."));
    QVERIFY(!anblick.naechsterAktiv);
}

void TTipsTest::zweiTips()
{
    const QStringList zwei = {QStringLiteral("Dieses Programm ist schon sehr alt."),
                              QStringLiteral("Alter schützt vor Torheit nicht.")};
    TTips tips;
    tips.Tips = zwei;
    QCOMPARE(tips.TipsCount(), 2);
    Anblick anblick;
    QSet<QString> gezeigt;
    bool nummerPasst = true;
    ausfuehren(tips, anblick, [&](TTipForm &form) {
        gezeigt.insert(form.TipText->text());
        // The index reported by tipNummer must name the text actually shown, checked for the first
        // draw and for every later one.
        nummerPasst = form.TipText->text() == zwei.at(TTipForm::tipNummer());
        // Enter on the focused button draws as well; it does not close.
        form.Next->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.Next, Qt::Key_Return);
        // Return on the focused Next button must not close the window, although Ok is the button
        // focused at opening.
        QVERIFY(form.isVisible());
        // Each press draws anew; both tips come up soon enough.
        for (int i = 0; i < 64; ++i) {
            QTest::mouseClick(form.Next, Qt::LeftButton);
            gezeigt.insert(form.TipText->text());
            // Once one comparison fails, the && keeps nummerPasst false for the remaining presses.
            nummerPasst = nummerPasst && form.TipText->text() == zwei.at(TTipForm::tipNummer());
        }
        schliessen(form);
    });
    QVERIFY(anblick.naechsterAktiv);
    QVERIFY(zwei.contains(anblick.tip));
    QCOMPARE(gezeigt, QSet<QString>(zwei.begin(), zwei.end()));
    QVERIFY(nummerPasst);
}

void TTipsTest::schliessenUndShowAtStart()
{
    TTips tips;
    tips.Tips = QStringList{QStringLiteral("Ein Tip.")};
    Anblick anblick;

    // The close box is no OK, but the check box is still read back.
    const bool perSchliessfeld = ausfuehren(tips, anblick, [](TTipForm &form) {
        form.ShowAtStart->setChecked(true);
        form.close();
    });
    // Closing through the close box makes Execute return false.
    QVERIFY(!perSchliessfeld);
    // The window opened with the box unticked; the handler ticked it, and that state still reaches
    // tips.ShowAtStart.
    QVERIFY(!anblick.beimStart);
    QVERIFY(tips.ShowAtStart);

    const bool perKnopf = ausfuehren(tips, anblick, [](TTipForm &form) {
        form.ShowAtStart->setChecked(false);
        schliessen(form);
    });
    // The second run opens with the box ticked, because the first run stored true; unticking it
    // and pressing Ok returns true and stores false.
    QVERIFY(perKnopf);
    QVERIFY(anblick.beimStart);
    QVERIFY(!tips.ShowAtStart);
}

QTEST_MAIN(TTipsTest)
#include "ttips_test.moc"
