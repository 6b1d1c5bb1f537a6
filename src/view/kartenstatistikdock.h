#pragma once

#include "feldort.h"
#include "kartenstatistik.h"

#include <QDockWidget>

#include <vector>

class EditierStand;
class KartenDokument;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

// "Kartenstatistik": the ground of the map per group, whole and per area,
// land regions, water bodies and whether the areas reach each other over
// land. It follows the document itself and recounts only while shown; a
// share that differs from the areas' mean by more than the threshold is
// highlighted, so an unfair area stands out. With a "Spiegelung" mode on,
// the areas are the players' parts of that mode and the fields off its
// symmetry are counted, and marked on the map on request.
class KartenStatistikDock : public QDockWidget
{
    Q_OBJECT

public:
    // Percentage points an area's share may differ from the mean unmarked.
    static constexpr double Schwelle = 5.0;

    // The document and the editing state must outlive the dock.
    KartenStatistikDock(const KartenDokument &dokument, const EditierStand &stand, QWidget *parent = nullptr);

    const KartenStatistik &statistik() const { return m_statistik; }
    // How the areas are cut now: by the mirror mode, else as chosen here.
    BereichsArt bereichsArt() const;
    // True where the table marks an area's share of a group.
    bool hervorgehoben(int bereich, FeldGruppe gruppe) const;
    // The fields off the mode's symmetry; empty without a mode.
    const std::vector<FeldOrt> &spiegelFehler() const { return m_spiegelFehler; }

signals:
    // The fields to mark on the map: the symmetry faults while the dock is
    // shown, a mode is on and "Spiegelfehler zeigen" is ticked, else none.
    void spiegelFehlerMarkiert(const std::vector<FeldOrt> &fehler);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void aktualisieren();
    void markierungMelden();

    const KartenDokument &m_dokument;
    const EditierStand &m_stand;
    KartenStatistik m_statistik;
    std::vector<FeldOrt> m_spiegelFehler;
    QComboBox *BereicheCombo;
    QLabel *SpiegelBereicheLabel;
    QTableWidget *Tabelle;
    QLabel *FlaechenLabel;
    QWidget *SpiegelZeile;
    QLabel *SpiegelFehlerLabel;
    QCheckBox *SpiegelFehlerZeigen;
};
