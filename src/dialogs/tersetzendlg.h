#pragma once

#include "ersetzen.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QRadioButton;

// "Ersetzen": which tile to look for (alone or with its look-alikes), what to
// put there, and where; shows how many fields that finds before OK. The dialog
// leaves the map alone: after OK its opener replaces.
class TErsetzenDlg : public QDialog
{
    Q_OBJECT

public:
    // Counts the fields a search finds, in the selection or the whole map.
    using Zaehler = std::function<int(ErsetzenSuche suche, bool nurAuswahl)>;

    // `code` is chosen as the tile to look for; "in der &Auswahl" is offered
    // only with a selection, and then chosen.
    TErsetzenDlg(Zaehler zaehlen, std::uint8_t code, bool hatAuswahl, QWidget *parent = nullptr);

    ErsetzenSuche Suche() const;
    std::uint8_t Neu() const;
    bool NurAuswahl() const;

private:
    void anzahlZeigen();

    Zaehler m_zaehlen;
    QComboBox *SuchenCombo;
    QComboBox *DurchCombo;
    QCheckBox *FamilieCheck;
    QRadioButton *AuswahlRadio;
    QRadioButton *KarteRadio;
    QLabel *AnzahlLabel;
    QDialogButtonBox *Knoepfe;
};
