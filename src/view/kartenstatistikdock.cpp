/*
 * Builds and fills the statistics dock: the constructor lays out a choice of areas, a table with
 * one row for the whole map and one per area, a label of land and water figures and a row for the
 * symmetry faults, and wires the document's and the editing state's change signals to
 * aktualisieren. aktualisieren recounts the symmetry faults when the dock is shown or the faults
 * are marked, emits the fields to mark on every call, and only while shown calls tabelleFuellen,
 * which gathers the statistics for the areas bereichsArt picks and writes them into the cells. The
 * check box and the shared action mirror each other, so the marking state lives in the action
 * alone; showEvent catches up on changes skipped while hidden.
 */
#include "kartenstatistikdock.h"

#include "editierstand.h"
#include "kartendokument.h"
#include "spiegelfehler.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Background of a cell that hervorgehoben marks; every other cell gets the default brush.
const QColor kAuffaellig(0xff, 0xc8, 0xc8);

// Share of a group in percent of the area's fields, e.g. 44 of 176 fields gives 25.0; an area with
// no fields yields 0 instead of dividing by zero.
double Anteil(const GelaendeZahlen &z, FeldGruppe g)
{
    return z.felder > 0 ? 100.0 * z[g] / z.felder : 0.0;
}

// One decimal with a decimal comma, e.g. 25.0 becomes "25,0 %".
QString prozent(double p)
{
    return QString::number(p, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %");
}

// Word for the areas in the mirror label: quarters give "Viertel", every other kind "Hälften".
QString BereicheName(BereichsArt art)
{
    return art == BereichsArt::Viertel ? QStringLiteral("Viertel") : QStringLiteral("Hälften");
}

} // namespace

// The widgets are created and laid out first, then the signals are wired; the combo's item data
// holds each BereichsArt as an int, which bereichsArt reads back.
KartenStatistikDock::KartenStatistikDock(const KartenDokument &dokument, const EditierStand &stand,
                                         QAction &spiegelFehlerZeigen, QWidget *parent)
    : QDockWidget(QStringLiteral("Kartenstatistik"), parent), m_dokument(dokument), m_stand(stand),
      m_spiegelFehlerZeigen(spiegelFehlerZeigen)
{
    setObjectName(QStringLiteral("KartenStatistikDock"));
    auto *inhalt = new QWidget;
    BereicheCombo = new QComboBox;
    BereicheCombo->setObjectName(QStringLiteral("BereicheCombo"));
    BereicheCombo->addItem(QStringLiteral("je Seite"), int(BereichsArt::Seiten));
    BereicheCombo->addItem(QStringLiteral("Hälften"), int(BereichsArt::Haelften));
    BereicheCombo->addItem(QStringLiteral("Viertel"), int(BereichsArt::Viertel));
    // Areas as rows and the groups as columns: the width stays the same for
    // one page or sixteen, and the dock opens as wide as the table.
    Tabelle = new QTableWidget(0, AnzahlFeldGruppen + 1);
    Tabelle->setObjectName(QStringLiteral("StatistikTabelle"));
    // The figures are results only; an edited cell would be overwritten by the next recount
    // anyway.
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    QStringList spalten{QStringLiteral("Felder")};
    // Column 0 is the field count, columns 1 and on follow AlleFeldGruppen, the same order
    // tabelleFuellen writes in.
    for (FeldGruppe g : AlleFeldGruppen)
        spalten << QString::fromLatin1(GruppenSchluessel(g));
    Tabelle->setHorizontalHeaderLabels(spalten);
    FlaechenLabel = new QLabel;
    FlaechenLabel->setObjectName(QStringLiteral("FlaechenLabel"));
    // With a mirror mode on, its areas stand in place of the choice.
    SpiegelBereicheLabel = new QLabel;
    SpiegelBereicheLabel->setObjectName(QStringLiteral("SpiegelBereicheLabel"));
    auto *bereiche = new QHBoxLayout;
    bereiche->setContentsMargins(0, 0, 0, 0);
    bereiche->addWidget(BereicheCombo);
    bereiche->addWidget(SpiegelBereicheLabel);
    SpiegelFehlerLabel = new QLabel;
    SpiegelFehlerLabel->setObjectName(QStringLiteral("SpiegelFehlerLabel"));
    SpiegelFehlerZeigen = new QCheckBox(QStringLiteral("Spiegelfehler &zeigen"));
    SpiegelFehlerZeigen->setObjectName(QStringLiteral("SpiegelFehlerZeigen"));
    SpiegelZeile = new QWidget;
    auto *spiegel = new QHBoxLayout(SpiegelZeile);
    spiegel->setContentsMargins(0, 0, 0, 0);
    spiegel->addWidget(SpiegelFehlerLabel, 1);
    spiegel->addWidget(SpiegelFehlerZeigen);
    auto *formular = new QFormLayout;
    // A layout as the field gets no buddy of its own, and the letter needs one.
    auto *bereicheTitel = new QLabel(QStringLiteral("&Bereiche:"));
    bereicheTitel->setBuddy(BereicheCombo);
    formular->addRow(bereicheTitel, bereiche);
    auto *spalte = new QVBoxLayout(inhalt);
    spalte->addLayout(formular);
    spalte->addWidget(Tabelle, 1);
    spalte->addWidget(FlaechenLabel);
    spalte->addWidget(SpiegelZeile);
    setWidget(inhalt);

    // The box is a second face of the action: the state lives in the action.
    m_spiegelFehlerZeigen.setCheckable(true);
    // Starts in the action's state, since the action can already be checked when the dock is
    // built.
    SpiegelFehlerZeigen->setChecked(m_spiegelFehlerZeigen.isChecked());
    // Each side follows the other; setChecked emits toggled only on a real change, so the pair
    // does not loop.
    connect(SpiegelFehlerZeigen, &QCheckBox::toggled, &m_spiegelFehlerZeigen, &QAction::setChecked);
    connect(&m_spiegelFehlerZeigen, &QAction::toggled, SpiegelFehlerZeigen, &QCheckBox::setChecked);
    // A change of the marking needs a new list emitted, even while the dock is hidden.
    connect(&m_spiegelFehlerZeigen, &QAction::toggled, this, &KartenStatistikDock::aktualisieren);
    // The action only means something with a mirror mode, so it is enabled only while one is on;
    // this is set once now and again on each mode change.
    const auto schalterFreigeben = [this] { m_spiegelFehlerZeigen.setEnabled(m_stand.spiegelung() != Spiegelung::Aus); };
    schalterFreigeben();
    connect(&stand, &EditierStand::spiegelungGeaendert, this, schalterFreigeben);

    // Another choice of areas changes the rows, which tabelleFuellen rebuilds.
    connect(BereicheCombo, &QComboBox::currentIndexChanged, this, &KartenStatistikDock::aktualisieren);
    // Recounting a 16-page map takes well under a millisecond, so every
    // change is followed at once; hidden, only the marked faults are.
    const auto folgen = [this] {
        if (isVisible() || m_spiegelFehlerZeigen.isChecked())
            aktualisieren();
    };
    connect(&dokument, &KartenDokument::felderGeaendert, this, folgen);
    connect(&dokument, &KartenDokument::anordnungGeaendert, this, folgen);
    // A mode change alters both the areas and the faults; Qt runs this slot after
    // schalterFreigeben, which was connected earlier.
    connect(&stand, &EditierStand::spiegelungGeaendert, this, folgen);
}

void KartenStatistikDock::showEvent(QShowEvent *event)
{
    // Changes while hidden skipped the table, so showing the dock brings it up to date.
    QDockWidget::showEvent(event);
    aktualisieren();
}

BereichsArt KartenStatistikDock::bereichsArt() const
{
    // A mirror mode fixes the areas to the players' parts, whatever the combo says; the combo is
    // hidden then.
    const Spiegelung spiegelung = m_stand.spiegelung();
    if (spiegelung != Spiegelung::Aus)
        return BereicheDerSpiegelung(spiegelung);
    return BereichsArt(BereicheCombo->currentData().toInt());
}

QString KartenStatistikDock::BereichName(BereichsArt art, int bereich)
{
    switch (art) {
    case BereichsArt::Haelften:
        // Area 0 is the left or the upper half, 1 the other one.
        return bereich == 0 ? QStringLiteral("links") : QStringLiteral("rechts");
    case BereichsArt::HaelftenObenUnten:
        return bereich == 0 ? QStringLiteral("oben") : QStringLiteral("unten");
    case BereichsArt::Viertel:
        // Quarters count row by row: 0 oben links, 1 oben rechts, 2 unten links, 3 unten rechts.
        return QStringLiteral("%1 %2").arg(bereich < 2 ? QStringLiteral("oben") : QStringLiteral("unten"),
                                           bereich % 2 == 0 ? QStringLiteral("links") : QStringLiteral("rechts"));
    case BereichsArt::Seiten:
        break;
    }
    // Pages and any other kind are numbered from 1, so area 0 reads "Seite 1".
    return QStringLiteral("Seite %1").arg(bereich + 1);
}

bool KartenStatistikDock::hervorgehoben(int bereich, FeldGruppe gruppe) const
{
    // With one area or none there is no mean to differ from, so nothing is marked.
    if (m_statistik.bereiche.size() < 2)
        return false;
    double summe = 0;
    for (const GelaendeZahlen &b : m_statistik.bereiche)
        summe += Anteil(b, gruppe);
    const double mittel = summe / double(m_statistik.bereiche.size());
    // Marks only beyond the threshold: shares 32 and 18 have a mean of 25 and differ by 7, so both
    // are marked; 30 and 20 differ by exactly 5 and stay plain. bereich must be a valid index into
    // the areas.
    return std::abs(Anteil(m_statistik.bereiche[std::size_t(bereich)], gruppe) - mittel) > Schwelle;
}

// Shown, everything is recounted; hidden, only the faults the map marks.
void KartenStatistikDock::aktualisieren()
{
    const Spiegelung spiegelung = m_stand.spiegelung();
    // Checked without a mode marks nothing; both conditions are needed.
    const bool markieren = m_spiegelFehlerZeigen.isChecked() && spiegelung != Spiegelung::Aus;
    if (isVisible() || markieren)
        m_spiegelFehler = SpiegelFehler(m_dokument.karte(), spiegelung);
    // Emitted on every call, so switching the marking off sends an empty list.
    emit spiegelFehlerMarkiert(markieren ? m_spiegelFehler : std::vector<FeldOrt>());
    if (isVisible())
        tabelleFuellen();
}

void KartenStatistikDock::tabelleFuellen()
{
    const Spiegelung spiegelung = m_stand.spiegelung();
    const bool gespiegelt = spiegelung != Spiegelung::Aus;
    const BereichsArt art = bereichsArt();
    // Recounted on every fill, so the figures follow each change of the map.
    m_statistik = StatistikErheben(m_dokument.karte(), art);
    // The combo and the mirror label swap places: with a mode on, the areas cannot be chosen.
    BereicheCombo->setVisible(!gespiegelt);
    SpiegelBereicheLabel->setVisible(gespiegelt);
    SpiegelZeile->setVisible(gespiegelt);
    if (gespiegelt) {
        SpiegelBereicheLabel->setText(
            QStringLiteral("%1 der Spiegelung „%2“").arg(BereicheName(art), SpiegelungName(spiegelung)));
        // Uses the faults aktualisieren counted just before calling this.
        SpiegelFehlerLabel->setText(QStringLiteral("Spiegelfehler: %1").arg(m_spiegelFehler.size()));
    }
    const auto &bereiche = m_statistik.bereiche;
    // Row 0 is the whole map, rows 1 and on are the areas in the order StatistikErheben returns
    // them.
    const int zeilen = int(bereiche.size()) + 1;
    // Rows and their names change with the areas only; a stroke changes the
    // cells' text and shade and nothing is laid out again.
    if (Tabelle->rowCount() != zeilen || m_zeilenArt != art) {
        m_zeilenArt = art;
        Tabelle->setRowCount(zeilen);
        QStringList namen{QStringLiteral("Karte")};
        for (int zeile = 0; zeile < zeilen; ++zeile) {
            if (zeile > 0)
                namen << BereichName(art, zeile - 1);
            for (int spalte = 0; spalte <= AnzahlFeldGruppen; ++spalte) {
                // New cells start with sample texts so that resizeColumnsToContents below has
                // figures to measure; the real values are written by the loop after.
                auto *zelle = new QTableWidgetItem(spalte == 0 ? QStringLiteral("2816") : prozent(100));
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                Tabelle->setItem(zeile, spalte, zelle);
            }
        }
        Tabelle->setVerticalHeaderLabels(namen);
        // Wide enough for the widest figure, so no column grows later.
        Tabelle->resizeColumnsToContents();
    }
    // One repaint for all cells instead of a signal and an update per cell.
    const QSignalBlocker still(Tabelle->model());
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        // Row 0 reads the totals, row n reads area n - 1.
        const GelaendeZahlen &z = zeile == 0 ? m_statistik.gesamt : bereiche[std::size_t(zeile - 1)];
        Tabelle->item(zeile, 0)->setText(QString::number(z.felder));
        for (int g = 0; g < AnzahlFeldGruppen; ++g) {
            const FeldGruppe gruppe = AlleFeldGruppen[std::size_t(g)];
            QTableWidgetItem *zelle = Tabelle->item(zeile, g + 1);
            zelle->setText(prozent(Anteil(z, gruppe)));
            // Only area rows are compared with the mean; the whole-map row is never shaded.
            const bool auffaellig = zeile > 0 && hervorgehoben(zeile - 1, gruppe);
            zelle->setBackground(auffaellig ? QBrush(kAuffaellig) : QBrush());
        }
    }
    // The model's signals are blocked, so the view is told to repaint directly.
    Tabelle->viewport()->update();
    // Regions and connectivity come from the same count as the table.
    FlaechenLabel->setText(QStringLiteral("Landflächen: %1, die größte %2 Felder\nGewässer: %3, das größte %4 Felder\n"
                                          "Bereiche über Land verbunden: %5")
                               .arg(m_statistik.land.anzahl)
                               .arg(m_statistik.land.groesste)
                               .arg(m_statistik.wasser.anzahl)
                               .arg(m_statistik.wasser.groesste)
                               .arg(QLatin1String(m_statistik.verbunden ? "ja" : "nein")));
}
