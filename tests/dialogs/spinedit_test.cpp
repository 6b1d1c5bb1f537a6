/*
 * Unit tests for SpinEdit, a line edit with up and down arrow buttons for integers between a
 * minimum and a maximum. Each test builds its own box with (minimum, maximum, start value, parent)
 * and drives it through its line edit, its arrow buttons or setValue. QSignalSpy counts the
 * changed and beeped signals to check when the box reports edits or rejects input. Two helpers
 * simulate leaving the field and find the arrow buttons.
 */
#include "spinedit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class SpinEditTest : public QObject
{
    Q_OBJECT

private slots:
    void schrittePerKnopfUndTaste();
    void zeichenfilter();
    void nurLesen();
    void wertLesen_data();
    void wertLesen();
    void setzenBegrenzt();
    void verlassenBegrenzt();
};

namespace {

// Sends a focus-out event straight to the line edit, so the box reacts as if the user had left it,
// without needing a shown window or a real focus change.
void verlassen(SpinEdit &box)
{
    QFocusEvent ereignis(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box.lineEdit(), &ereignis);
}

// Finds an arrow button by its arrow type among all the box's child buttons. It returns nullptr if
// there is none, so a missing button would make the click fail.
QToolButton *knopf(SpinEdit &box, Qt::ArrowType richtung)
{
    for (QToolButton *k : box.findChildren<QToolButton *>())
        if (k->arrowType() == richtung)
            return k;
    return nullptr;
}

} // namespace

void SpinEditTest::schrittePerKnopfUndTaste()
{
    SpinEdit box(10, 200, 50, nullptr);
    box.resize(49, 22);
    QSignalSpy geaendert(&box, &SpinEdit::changed);

    QTest::mouseClick(knopf(box, Qt::UpArrow), Qt::LeftButton);
    QCOMPARE(box.value(), 51);
    QTest::mouseClick(knopf(box, Qt::DownArrow), Qt::LeftButton);
    QTest::mouseClick(knopf(box, Qt::DownArrow), Qt::LeftButton);
    QCOMPARE(box.value(), 49);
    QTest::keyClick(box.lineEdit(), Qt::Key_Up);
    QCOMPARE(box.value(), 50);
    QTest::keyClick(box.lineEdit(), Qt::Key_Down);
    QCOMPARE(box.value(), 49);
    // Five changes: one per step, three by button and two by key.
    QCOMPARE(geaendert.count(), 5);

    // At a limit the step is clamped away and the text stays.
    box.setValue(200);
    geaendert.clear();
    QTest::keyClick(box.lineEdit(), Qt::Key_Up);
    QCOMPARE(box.text(), QStringLiteral("200"));
    QCOMPARE(geaendert.count(), 0);

    // A typed value below the range steps from what was typed.
    box.lineEdit()->setText(QStringLiteral("5"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Up);
    // The typed 5 plus one step gives 6, and that is raised to the minimum of 10.
    QCOMPARE(box.value(), 10);
    box.lineEdit()->setText(QStringLiteral("abc"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Up);
    // Text that is no number reads as the minimum, 10, so one step gives 11.
    QCOMPARE(box.value(), 11);
}

void SpinEditTest::zeichenfilter()
{
    SpinEdit box(-5, 500, 0, nullptr);
    QSignalSpy piepser(&box, &SpinEdit::beeped);
    box.lineEdit()->clear();

    QTest::keyClicks(box.lineEdit(), QStringLiteral("-12"));
    QCOMPARE(box.text(), QStringLiteral("-12"));
    QTest::keyClicks(box.lineEdit(), QStringLiteral("x /%"));
    QCOMPARE(box.text(), QStringLiteral("-12"));
    // Each of the four rejected characters, including the space, beeps once, and none reaches the
    // text.
    QCOMPARE(piepser.count(), 4);

    // Signs and the separator may be typed anywhere; the value decides later.
    QTest::keyClicks(box.lineEdit(), QStringLiteral("+") + box.locale().decimalPoint());
    QCOMPARE(box.text(), QStringLiteral("-12+") + box.locale().decimalPoint());
    // The text no longer parses as a number, so the value falls back to the minimum.
    QCOMPARE(box.value(), -5);
    // Editing keys pass.
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    QCOMPARE(box.value(), -12);
    QCOMPARE(piepser.count(), 4);
}

void SpinEditTest::nurLesen()
{
    SpinEdit box(5, 500, 40, nullptr);
    box.resize(49, 22);
    box.setReadOnly(true);
    QSignalSpy piepser(&box, &SpinEdit::beeped);
    QSignalSpy geaendert(&box, &SpinEdit::changed);

    QTest::keyClick(box.lineEdit(), Qt::Key_Up);
    QTest::keyClick(box.lineEdit(), Qt::Key_Down);
    QTest::mouseClick(knopf(box, Qt::UpArrow), Qt::LeftButton);
    QTest::keyClicks(box.lineEdit(), QStringLiteral("7"));
    // Three beeps for four actions: the two keys and the button beep, while the typed character
    // adds none.
    QCOMPARE(piepser.count(), 3);
    QCOMPARE(box.text(), QStringLiteral("40"));
    QCOMPARE(geaendert.count(), 0);

    // The program still sets it.
    box.setValue(41);
    QCOMPARE(box.text(), QStringLiteral("41"));
}

void SpinEditTest::wertLesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wert");
    // Empty text, a lone sign, a fraction and a number too large for int all read as the minimum,
    // 10.
    QTest::newRow("leer") << QString() << 10;
    QTest::newRow("minus") << QStringLiteral("-") << 10;
    QTest::newRow("plus") << QStringLiteral("+") << 10;
    QTest::newRow("bruch") << QStringLiteral("1.5") << 10;
    QTest::newRow("zu gross fuer int") << QStringLiteral("99999999999") << 10;
    QTest::newRow("mit plus") << QStringLiteral("+17") << 17;
    // Typed values are read as typed, even outside the limits.
    QTest::newRow("unter min") << QStringLiteral("5") << 5;
    QTest::newRow("ueber max") << QStringLiteral("300") << 300;
}

void SpinEditTest::wertLesen()
{
    QFETCH(QString, text);
    QFETCH(int, wert);
    SpinEdit box(10, 200, 50, nullptr);
    box.lineEdit()->setText(text);
    QCOMPARE(box.value(), wert);
}

void SpinEditTest::setzenBegrenzt()
{
    SpinEdit box(10, 200, 500, nullptr);
    // The start value 500 is clamped to the maximum.
    QCOMPARE(box.text(), QStringLiteral("200"));
    QSignalSpy geaendert(&box, &SpinEdit::changed);
    box.setValue(0);
    QCOMPARE(box.text(), QStringLiteral("10"));
    box.setValue(-7);
    // Setting -7 clamps to 10 again, which is the current value, so no second change is reported.
    QCOMPARE(geaendert.count(), 1);
    box.setValue(123);
    QCOMPARE(box.value(), 123);
    QCOMPARE(geaendert.count(), 2);
}

void SpinEditTest::verlassenBegrenzt()
{
    SpinEdit box(10, 200, 50, nullptr);
    QSignalSpy geaendert(&box, &SpinEdit::changed);
    box.lineEdit()->setText(QStringLiteral("5"));
    verlassen(box);
    QCOMPARE(box.text(), QStringLiteral("10"));
    box.lineEdit()->setText(QStringLiteral("999"));
    verlassen(box);
    QCOMPARE(box.text(), QStringLiteral("200"));
    // Four changes: the two texts that were set and the two clamped rewrites on leaving.
    QCOMPARE(geaendert.count(), 4);

    // Text that is no number stays; it already reads as the minimum.
    box.lineEdit()->setText(QStringLiteral("-"));
    verlassen(box);
    QCOMPARE(box.text(), QStringLiteral("-"));
    box.lineEdit()->setText(QStringLiteral("77"));
    verlassen(box);
    QCOMPARE(box.text(), QStringLiteral("77"));
}

// Creates the application object and runs every private slot as a test. The moc include is needed
// because Q_OBJECT is declared in this source file.
QTEST_MAIN(SpinEditTest)
#include "spinedit_test.moc"
