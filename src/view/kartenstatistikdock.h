#pragma once

#include "kartenstatistik.h"

#include <QDockWidget>

class KartenDokument;
class QComboBox;
class QLabel;
class QTableWidget;

// "Kartenstatistik": the ground of the map per group, whole and per area,
// land regions, water bodies and whether the areas reach each other over
// land. It follows the document itself and recounts only while shown; a
// share that differs from the areas' mean by more than the threshold is
// highlighted, so an unfair area stands out.
class KartenStatistikDock : public QDockWidget
{
    Q_OBJECT

public:
    // Percentage points an area's share may differ from the mean unmarked.
    static constexpr double Schwelle = 5.0;

    // The document must outlive the dock.
    explicit KartenStatistikDock(const KartenDokument &dokument, QWidget *parent = nullptr);

    const KartenStatistik &statistik() const { return m_statistik; }
    // True where the table marks an area's share of a group.
    bool hervorgehoben(int bereich, FeldGruppe gruppe) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void aktualisieren();

    const KartenDokument &m_dokument;
    KartenStatistik m_statistik;
    QComboBox *BereicheCombo;
    QTableWidget *Tabelle;
    QLabel *FlaechenLabel;
};
