/*
 * Checks the replace dialog, which takes a counting callback, a starting code and a flag for
 * whether a selection exists. It asks the callback for a count on construction and on each change
 * of code, family box or range, and shows the result in a label. OK is enabled only while the
 * count is above zero.
 */
#include "tersetzendlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The count follows every choice and is asked of the opener with the
// search as chosen; OK needs something to replace.
class TErsetzenDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void countFollowsTheChoices()
    {
        QList<std::tuple<int, bool, bool>> fragen;
        TErsetzenDlg dialog(
            [&fragen](ErsetzenSuche suche, bool nurAuswahl) {
                fragen << std::tuple{int(suche.code), suche.familie, nurAuswahl};
                // Worked numbers: code 7 gives 1 for the selection without family, and 5 + 10 = 15
                // for family over the whole map; any other code gives 0, hence "Kein Feld
                // gefunden" and a disabled OK.
                return suche.code == 7 ? (suche.familie ? 5 : 1) + (nurAuswahl ? 0 : 10) : 0;
            },
            7, true);
        auto *label = dialog.findChild<QLabel *>("AnzahlLabel");
        QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        // The first query is made during construction, with the family box off and the selection
        // range on, because the third argument is true.
        QCOMPARE(fragen.last(), std::tuple(7, false, true));
        QCOMPARE(label->text(), QStringLiteral("1 Feld wird ersetzt"));
        QVERIFY(ok->isEnabled());

        dialog.findChild<QCheckBox *>("FamilieCheck")->setChecked(true);
        dialog.findChild<QRadioButton *>("KarteRadio")->setChecked(true);
        QCOMPARE(label->text(), QStringLiteral("15 Felder werden ersetzt"));
        QCOMPARE(dialog.Suche().familie, true);
        QVERIFY(!dialog.NurAuswahl());

        auto *suchen = dialog.findChild<QComboBox *>("SuchenCombo");
        suchen->setCurrentIndex(suchen->findData(22));
        QCOMPARE(label->text(), QStringLiteral("Kein Feld gefunden"));
        QVERIFY(!ok->isEnabled());

        auto *durch = dialog.findChild<QComboBox *>("DurchCombo");
        durch->setCurrentIndex(durch->findData(51));
        QCOMPARE(dialog.Neu(), std::uint8_t(51));
        QCOMPARE(durch->currentText(), QStringLiteral("Sand – einfach"));
    }

    void withoutSelectionTheWholeMap()
    {
        // With false as the third argument there is no selection, so its radio is greyed and the
        // whole map is searched.
        TErsetzenDlg dialog([](ErsetzenSuche, bool) { return 3; }, 1, false);
        QVERIFY(!dialog.findChild<QRadioButton *>("AuswahlRadio")->isEnabled());
        QVERIFY(!dialog.NurAuswahl());
        QCOMPARE(dialog.Suche().code, std::uint8_t(1));
    }
};

QTEST_MAIN(TErsetzenDlgTest)
#include "tersetzendlg_test.moc"
