/*
 * Builds the "Ersetzen" dialog: two tile lists filled from the tile catalogue, a look-alike
 * switch, and a choice between the selection and the whole map. The caller's counting function is
 * asked again whenever the searched tile, the look-alike switch or the place changes. Its count
 * fills the label and decides whether OK can be pressed. Suche, Neu and NurAuswahl read the
 * controls' current state, so they still give the choice after the dialog has closed.
 */
#include "tersetzendlg.h"

#include "feldkatalog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// "Wiese – nur Gras": the tile's menu and item, without access letters; the
// street, which has no menu item, by its hint.
QString FeldText(const FeldTyp &typ)
{
    // A tile without a menu is named by its hint alone; the catalogue strings are read as UTF-8.
    if (!typ.menue)
        return QString::fromUtf8(typ.hinweis);
    // Removing every '&' drops the access-key markers, so "&Wiese" and "nur &Gras" give "Wiese –
    // nur Gras".
    return QStringLiteral("%1 – %2")
        .arg(QString::fromUtf8(typ.menue).remove(QLatin1Char('&')), QString::fromUtf8(typ.menuePunkt).remove(QLatin1Char('&')));
}

QComboBox *FeldAuswahl(std::uint8_t code)
{
    auto *combo = new QComboBox;
    // Each entry carries its tile code as item data, which Suche and Neu read back. Adding to an
    // empty list makes the first entry current, so that one stays chosen when no entry has `code`.
    // If several entries have it, the last one wins.
    for (const FeldTyp &typ : FeldKatalog()) {
        combo->addItem(FeldText(typ), typ.code);
        if (typ.code == code)
            combo->setCurrentIndex(combo->count() - 1);
    }
    return combo;
}

} // namespace

TErsetzenDlg::TErsetzenDlg(Zaehler zaehlen, std::uint8_t code, bool hatAuswahl, QWidget *parent)
    : QDialog(parent), m_zaehlen(std::move(zaehlen))
{
    setWindowTitle(QStringLiteral("Ersetzen"));
    // Both lists start on `code`, so the replacement tile begins equal to the searched one.
    SuchenCombo = FeldAuswahl(code);
    DurchCombo = FeldAuswahl(code);
    FamilieCheck = new QCheckBox(QStringLiteral("Ä&hnliche Felder mit (gleiches Bild)"));
    AuswahlRadio = new QRadioButton(QStringLiteral("in der &Auswahl"));
    KarteRadio = new QRadioButton(QStringLiteral("in der ganzen &Karte"));
    AnzahlLabel = new QLabel;
    SuchenCombo->setObjectName(QStringLiteral("SuchenCombo"));
    DurchCombo->setObjectName(QStringLiteral("DurchCombo"));
    FamilieCheck->setObjectName(QStringLiteral("FamilieCheck"));
    AuswahlRadio->setObjectName(QStringLiteral("AuswahlRadio"));
    KarteRadio->setObjectName(QStringLiteral("KarteRadio"));
    AnzahlLabel->setObjectName(QStringLiteral("AnzahlLabel"));
    // Through the layout both radio buttons become children of the dialog, so they exclude each
    // other. Without a selection only the whole map can be chosen, and NurAuswahl gives false.
    AuswahlRadio->setEnabled(hatAuswahl);
    (hatAuswahl ? AuswahlRadio : KarteRadio)->setChecked(true);

    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("&Suchen:"), SuchenCombo);
    formular->addRow(QString(), FamilieCheck);
    formular->addRow(QStringLiteral("Ersetzen &durch:"), DurchCombo);
    formular->addRow(QString(), AuswahlRadio);
    formular->addRow(QString(), KarteRadio);
    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(AnzahlLabel);
    spalte->addWidget(Knoepfe);

    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The replacement tile changes no count, so DurchCombo is not watched.
    connect(SuchenCombo, &QComboBox::currentIndexChanged, this, &TErsetzenDlg::anzahlZeigen);
    connect(FamilieCheck, &QCheckBox::toggled, this, &TErsetzenDlg::anzahlZeigen);
    // Checking KarteRadio also unchecks AuswahlRadio, so this one connection covers both buttons.
    connect(AuswahlRadio, &QRadioButton::toggled, this, &TErsetzenDlg::anzahlZeigen);
    // Counting once here sets the label and OK correctly before the first change.
    anzahlZeigen();
}

ErsetzenSuche TErsetzenDlg::Suche() const
{
    return {std::uint8_t(SuchenCombo->currentData().toInt()), FamilieCheck->isChecked()};
}

std::uint8_t TErsetzenDlg::Neu() const
{
    return std::uint8_t(DurchCombo->currentData().toInt());
}

bool TErsetzenDlg::NurAuswahl() const
{
    return AuswahlRadio->isChecked();
}

// Nothing found leaves nothing to replace, so OK waits for a search that finds.
void TErsetzenDlg::anzahlZeigen()
{
    // For example, 0 gives "Kein Feld gefunden" with OK disabled, and 3 gives "3 Felder werden
    // ersetzt".
    const int anzahl = m_zaehlen(Suche(), NurAuswahl());
    AnzahlLabel->setText(anzahl == 0   ? QStringLiteral("Kein Feld gefunden")
                         : anzahl == 1 ? QStringLiteral("1 Feld wird ersetzt")
                                       : QStringLiteral("%1 Felder werden ersetzt").arg(anzahl));
    Knoepfe->button(QDialogButtonBox::Ok)->setEnabled(anzahl > 0);
}
