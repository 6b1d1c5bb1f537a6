#include "kartenstatistikdock.h"

#include "editierstand.h"
#include "kartendokument.h"
#include "spiegelfehler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QColor kAuffaellig(0xff, 0xc8, 0xc8);

double Anteil(const GelaendeZahlen &z, FeldGruppe g)
{
    return z.felder > 0 ? 100.0 * z[g] / z.felder : 0.0;
}

QString BereicheName(BereichsArt art)
{
    return art == BereichsArt::Viertel ? QStringLiteral("Viertel") : QStringLiteral("Hälften");
}

} // namespace

KartenStatistikDock::KartenStatistikDock(const KartenDokument &dokument, const EditierStand &stand, QWidget *parent)
    : QDockWidget(QStringLiteral("Kartenstatistik"), parent), m_dokument(dokument), m_stand(stand)
{
    setObjectName(QStringLiteral("KartenStatistikDock"));
    auto *inhalt = new QWidget;
    BereicheCombo = new QComboBox;
    BereicheCombo->setObjectName(QStringLiteral("BereicheCombo"));
    BereicheCombo->addItem(QStringLiteral("je Seite"), int(BereichsArt::Seiten));
    BereicheCombo->addItem(QStringLiteral("Hälften"), int(BereichsArt::Haelften));
    BereicheCombo->addItem(QStringLiteral("Viertel"), int(BereichsArt::Viertel));
    Tabelle = new QTableWidget;
    Tabelle->setObjectName(QStringLiteral("StatistikTabelle"));
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FlaechenLabel = new QLabel;
    FlaechenLabel->setObjectName(QStringLiteral("FlaechenLabel"));
    FlaechenLabel->setWordWrap(true);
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

    connect(BereicheCombo, &QComboBox::currentIndexChanged, this, &KartenStatistikDock::aktualisieren);
    connect(SpiegelFehlerZeigen, &QCheckBox::toggled, this, &KartenStatistikDock::markierungMelden);
    // Recounting a 16-page map takes well under a millisecond, so every
    // change is followed at once; hidden, nothing is counted.
    const auto folgen = [this] {
        if (isVisible())
            aktualisieren();
    };
    connect(&dokument, &KartenDokument::felderGeaendert, this, folgen);
    connect(&dokument, &KartenDokument::anordnungGeaendert, this, folgen);
    connect(&stand, &EditierStand::spiegelungGeaendert, this, folgen);
}

void KartenStatistikDock::showEvent(QShowEvent *event)
{
    QDockWidget::showEvent(event);
    aktualisieren();
}

// Marks on the map belong to the dock that explains them: closed, it takes
// them along.
void KartenStatistikDock::hideEvent(QHideEvent *event)
{
    QDockWidget::hideEvent(event);
    markierungMelden();
}

BereichsArt KartenStatistikDock::bereichsArt() const
{
    const Spiegelung spiegelung = m_stand.spiegelung();
    if (spiegelung != Spiegelung::Aus)
        return BereicheDerSpiegelung(spiegelung);
    return BereichsArt(BereicheCombo->currentData().toInt());
}

void KartenStatistikDock::markierungMelden()
{
    const bool zeigen = isVisible() && SpiegelFehlerZeigen->isChecked();
    emit spiegelFehlerMarkiert(zeigen ? m_spiegelFehler : std::vector<FeldOrt>());
}

bool KartenStatistikDock::hervorgehoben(int bereich, FeldGruppe gruppe) const
{
    if (m_statistik.bereiche.size() < 2)
        return false;
    double summe = 0;
    for (const GelaendeZahlen &b : m_statistik.bereiche)
        summe += Anteil(b, gruppe);
    const double mittel = summe / double(m_statistik.bereiche.size());
    return std::abs(Anteil(m_statistik.bereiche[std::size_t(bereich)], gruppe) - mittel) > Schwelle;
}

void KartenStatistikDock::aktualisieren()
{
    const Spiegelung spiegelung = m_stand.spiegelung();
    const bool gespiegelt = spiegelung != Spiegelung::Aus;
    m_statistik = StatistikErheben(m_dokument.karte(), bereichsArt());
    m_spiegelFehler = SpiegelFehler(m_dokument.karte(), spiegelung);
    BereicheCombo->setVisible(!gespiegelt);
    SpiegelBereicheLabel->setVisible(gespiegelt);
    SpiegelZeile->setVisible(gespiegelt);
    if (gespiegelt) {
        SpiegelBereicheLabel->setText(QStringLiteral("%1 der Spiegelung „%2“")
                                          .arg(BereicheName(bereichsArt()), SpiegelungName(spiegelung)));
        SpiegelFehlerLabel->setText(QStringLiteral("Spiegelfehler: %1").arg(m_spiegelFehler.size()));
    }
    markierungMelden();
    const auto &bereiche = m_statistik.bereiche;
    Tabelle->setColumnCount(int(bereiche.size()) + 1);
    Tabelle->setRowCount(AnzahlFeldGruppen + 1);
    QStringList spalten{QStringLiteral("Karte")};
    for (std::size_t i = 0; i < bereiche.size(); ++i)
        spalten << QString::number(i + 1);
    Tabelle->setHorizontalHeaderLabels(spalten);
    QStringList zeilen{QStringLiteral("Felder")};
    for (FeldGruppe g : AlleFeldGruppen)
        zeilen << QString::fromLatin1(GruppenSchluessel(g));
    Tabelle->setVerticalHeaderLabels(zeilen);
    const auto setzen = [this](int zeile, int spalte, const QString &text, bool auffaellig) {
        auto *zelle = new QTableWidgetItem(text);
        zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (auffaellig)
            zelle->setBackground(kAuffaellig);
        Tabelle->setItem(zeile, spalte, zelle);
    };
    const auto prozent = [](double p) { return QString::number(p, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %"); };
    for (int spalte = 0; spalte <= int(bereiche.size()); ++spalte) {
        const GelaendeZahlen &z = spalte == 0 ? m_statistik.gesamt : bereiche[std::size_t(spalte - 1)];
        setzen(0, spalte, QString::number(z.felder), false);
        for (int zeile = 0; zeile < AnzahlFeldGruppen; ++zeile) {
            const FeldGruppe g = AlleFeldGruppen[std::size_t(zeile)];
            setzen(zeile + 1, spalte, prozent(Anteil(z, g)), spalte > 0 && hervorgehoben(spalte - 1, g));
        }
    }
    Tabelle->resizeColumnsToContents();
    FlaechenLabel->setText(QStringLiteral("Landflächen: %1, die größte %2 Felder\nGewässer: %3, das größte %4 Felder\n"
                                          "Bereiche über Land verbunden: %5")
                               .arg(m_statistik.land.anzahl)
                               .arg(m_statistik.land.groesste)
                               .arg(m_statistik.wasser.anzahl)
                               .arg(m_statistik.wasser.groesste)
                               .arg(QLatin1String(m_statistik.verbunden ? "ja" : "nein")));
}
