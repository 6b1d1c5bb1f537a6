#pragma once

#include "feldort.h"
#include "kartenstatistik.h"

#include <QDockWidget>

#include <vector>

class EditierStand;
class KartenDokument;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

// "Kartenstatistik": the ground of the map per group, whole and per area,
// land regions, water bodies and whether the areas reach each other over
// land. It follows the document itself and recounts only while shown; a
// share that differs from the areas' mean by more than the threshold is
// highlighted, so an unfair area stands out. The areas are rows named by
// where they lie, so the table keeps its width for any number of pages.
// With a "Spiegelung" mode on, the areas are the players' parts of that mode
// and the fields off its symmetry are counted, and marked on the map while
// the "Spiegelfehler zeigen" action is checked: the menu item and the dock's
// box share it.
class KartenStatistikDock : public QDockWidget
{
    Q_OBJECT

public:
    // Percentage points an area's share may differ from the mean unmarked.
    static constexpr double Schwelle = 5.0;

    // The document, the editing state and the action must outlive the dock;
    // the dock enables the action only while a mirror mode is on.
    KartenStatistikDock(const KartenDokument &dokument, const EditierStand &stand, QAction &spiegelFehlerZeigen,
                        QWidget *parent = nullptr);

    const KartenStatistik &statistik() const { return m_statistik; }
    // How the areas are cut now: by the mirror mode, else as chosen here.
    BereichsArt bereichsArt() const;
    // The row caption of an area: its side, its quarter or its page.
    static QString BereichName(BereichsArt art, int bereich);
    // True where the table marks an area's share of a group.
    bool hervorgehoben(int bereich, FeldGruppe gruppe) const;
    // The fields off the mode's symmetry; empty without a mode.
    const std::vector<FeldOrt> &spiegelFehler() const { return m_spiegelFehler; }

signals:
    // The fields to mark on the map: the symmetry faults while a mode is on
    // and "Spiegelfehler zeigen" is checked, shown dock or not, else none.
    void spiegelFehlerMarkiert(const std::vector<FeldOrt> &fehler);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void aktualisieren();
    void tabelleFuellen();

    const KartenDokument &m_dokument;
    const EditierStand &m_stand;
    QAction &m_spiegelFehlerZeigen;
    KartenStatistik m_statistik;
    std::vector<FeldOrt> m_spiegelFehler;
    // The areas the table's rows show.
    BereichsArt m_zeilenArt = BereichsArt::Seiten;
    QComboBox *BereicheCombo;
    QLabel *SpiegelBereicheLabel;
    QTableWidget *Tabelle;
    QLabel *FlaechenLabel;
    QWidget *SpiegelZeile;
    QLabel *SpiegelFehlerLabel;
    QCheckBox *SpiegelFehlerZeigen;
};
