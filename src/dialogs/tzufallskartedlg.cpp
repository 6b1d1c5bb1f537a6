/*
 * Builds the random-map dialog: a form of spin boxes, a switch and a mirror list beside a
 * fixed-size picture. Any change restarts a single-shot timer with a zero interval. Its timeout
 * generates a random map on a copy of the borrowed map and scales that map's picture into the box.
 * Each showing draws a new start value and redraws at once. Einstellungen and EinstellungenSetzen
 * convert between the controls and a ZufallskartenEinstellungen value, and Vorschau returns the
 * last picture drawn.
 */
#include "tzufallskartedlg.h"

#include "karte.h"
#include "kartenbild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QSpinBox>

#include <memory>

namespace {

// The picture's box: a 4 x 4 map at an eighth of its size.
constexpr int kVorschauBreite = 320;
// vorschauZeichnen fits the map's picture inside this box, keeping its proportions.
constexpr int kVorschauHoehe = 220;

// An empty `einheit` leaves the box without a suffix.
QSpinBox *zahlFeld(int von, int bis, const QString &einheit = {})
{
    auto *feld = new QSpinBox;
    feld->setRange(von, bis);
    feld->setSuffix(einheit);
    return feld;
}

} // namespace

TZufallskarteDlg::TZufallskarteDlg(const TKarte &karte, QWidget *parent) : QDialog(parent), m_karte(karte)
{
    using E = ZufallskartenEinstellungen;
    setWindowTitle(QStringLiteral("Zufallskarte"));
    // Window modality blocks only the window chain the dialog belongs to, not the whole
    // application.
    setWindowModality(Qt::WindowModal);

    SeitenEdit = zahlFeld(1, 16);
    WasserEdit = zahlFeld(0, E::MaxAnteil, QStringLiteral(" %"));
    SandEdit = zahlFeld(0, E::MaxAnteil, QStringLiteral(" %"));
    WaldEdit = zahlFeld(0, E::MaxAnteil, QStringLiteral(" %"));
    StrassenEdit = zahlFeld(0, E::MaxStrassen);
    VariantenCheck = new QCheckBox(QStringLiteral("&Varianten mischen"));
    // The spin box holds an int, so the start value's range is narrowed to int here and widened
    // back in Einstellungen.
    SaatEdit = zahlFeld(0, int(E::MaxSaat));
    SymmetrieEdit = new QComboBox;
    // Each mode's enum value is stored as item data; Einstellungen reads it back and
    // EinstellungenSetzen finds it with findData.
    for (Spiegelung spiegelung : Spiegelungen())
        SymmetrieEdit->addItem(SpiegelungName(spiegelung), int(spiegelung));
    auto *neuButton = new QPushButton(QStringLiteral("N&eu"));
    neuButton->setToolTip(QStringLiteral("Ein neuer Startwert ergibt eine neue Karte"));
    SeitenEdit->setObjectName(QStringLiteral("SeitenEdit"));
    WasserEdit->setObjectName(QStringLiteral("WasserEdit"));
    SandEdit->setObjectName(QStringLiteral("SandEdit"));
    WaldEdit->setObjectName(QStringLiteral("WaldEdit"));
    StrassenEdit->setObjectName(QStringLiteral("StrassenEdit"));
    VariantenCheck->setObjectName(QStringLiteral("VariantenCheck"));
    SaatEdit->setObjectName(QStringLiteral("SaatEdit"));
    SymmetrieEdit->setObjectName(QStringLiteral("SymmetrieEdit"));
    neuButton->setObjectName(QStringLiteral("NeuButton"));

    auto *saat = new QHBoxLayout;
    saat->addWidget(SaatEdit, 1);
    saat->addWidget(neuButton);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("&Seiten:"), SeitenEdit);
    formular->addRow(QStringLiteral("&Wasser:"), WasserEdit);
    formular->addRow(QStringLiteral("Sa&nd:"), SandEdit);
    formular->addRow(QStringLiteral("W&ald:"), WaldEdit);
    formular->addRow(QStringLiteral("St&raßen:"), StrassenEdit);
    formular->addRow(QString(), VariantenCheck);
    formular->addRow(QStringLiteral("S&ymmetrie:"), SymmetrieEdit);
    // Its field is a row of two: the label needs its buddy named, or it shows the "&".
    auto *saatLabel = new QLabel(QStringLiteral("S&tartwert:"));
    saatLabel->setBuddy(SaatEdit);
    formular->addRow(saatLabel, saat);

    VorschauBild = new QLabel;
    VorschauBild->setObjectName(QStringLiteral("VorschauBild"));
    VorschauBild->setFixedSize(kVorschauBreite, kVorschauHoehe);
    VorschauBild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VorschauBild->setFrameShape(QFrame::StyledPanel);

    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    // The texts are set explicitly, so the buttons read in German whatever translation Qt has
    // loaded.
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    knoepfe->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Hilfe"));

    auto *oben = new QHBoxLayout;
    oben->addLayout(formular);
    oben->addWidget(VorschauBild);
    auto *alles = new QVBoxLayout(this);
    alles->addLayout(oben);
    alles->addWidget(knoepfe);
    // With SetFixedSize the dialog takes its layout's size hint and cannot be resized.
    alles->setSizeConstraint(QLayout::SetFixedSize);

    // Fills in the settings of a value-initialised struct. This runs before the timer is
    // connected, so these changes queue no picture.
    EinstellungenSetzen({});

    // Changes come in bursts (a held arrow key): the picture is drawn once
    // the burst is over.
    m_vorschauTimer.setSingleShot(true);
    // A zero interval fires once the pending events have been handled. Every change before then
    // restarts the timer, so a queued run of changes draws one picture.
    m_vorschauTimer.setInterval(0);
    connect(&m_vorschauTimer, &QTimer::timeout, this, &TZufallskarteDlg::vorschauZeichnen);
    // qOverload<> selects start() without arguments; the new value carried by the signal is
    // dropped.
    for (QSpinBox *feld : {SeitenEdit, WasserEdit, SandEdit, WaldEdit, StrassenEdit, SaatEdit})
        connect(feld, &QSpinBox::valueChanged, &m_vorschauTimer, qOverload<>(&QTimer::start));
    connect(VariantenCheck, &QCheckBox::toggled, &m_vorschauTimer, qOverload<>(&QTimer::start));
    connect(SymmetrieEdit, &QComboBox::currentIndexChanged, &m_vorschauTimer, qOverload<>(&QTimer::start));
    connect(neuButton, &QPushButton::clicked, this, &TZufallskarteDlg::NeuButtonClick);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(knoepfe, &QDialogButtonBox::helpRequested, this, &TZufallskarteDlg::hilfeAngefordert);
    // F1 asks for help like the button does.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &TZufallskarteDlg::hilfeAngefordert);
}

ZufallskartenEinstellungen TZufallskarteDlg::Einstellungen() const
{
    // The values follow the order of the struct's fields; the start value is widened back to
    // uint32.
    return {SeitenEdit->value(),   WasserEdit->value(),         SandEdit->value(),
            WaldEdit->value(),     StrassenEdit->value(),       VariantenCheck->isChecked(),
            std::uint32_t(SaatEdit->value()), Spiegelung(SymmetrieEdit->currentData().toInt())};
}

void TZufallskarteDlg::EinstellungenSetzen(const ZufallskartenEinstellungen &e)
{
    SeitenEdit->setValue(e.seiten);
    WasserEdit->setValue(e.wasser);
    SandEdit->setValue(e.sand);
    WaldEdit->setValue(e.wald);
    StrassenEdit->setValue(e.strassen);
    VariantenCheck->setChecked(e.variantenMischen);
    SaatEdit->setValue(int(e.saat));
    // If the mode is not in the list, findData gives -1 and the list shows no entry.
    SymmetrieEdit->setCurrentIndex(SymmetrieEdit->findData(int(e.symmetrie)));
}

QImage TZufallskarteDlg::Vorschau() const
{
    // Before the first drawing the label holds no pixmap, and this gives an empty image.
    return VorschauBild->pixmap().toImage();
}

void TZufallskarteDlg::showEvent(QShowEvent *event)
{
    // The new start value queues a redraw through the timer. vorschauZeichnen stops that timer and
    // draws at once, so the picture is ready when the dialog appears and is drawn only once.
    NeuButtonClick();
    vorschauZeichnen();
    QDialog::showEvent(event);
}

void TZufallskarteDlg::NeuButtonClick()
{
    // bounded(n) returns values below n, so the start value lies between 0 and MaxSaat inclusive.
    SaatEdit->setValue(int(QRandomGenerator::global()->bounded(ZufallskartenEinstellungen::MaxSaat + 1)));
}

void TZufallskarteDlg::vorschauZeichnen()
{
    // Any redraw still queued is dropped, since this call already draws the current settings.
    m_vorschauTimer.stop();
    // A copy of the map for its tile images; the map itself stays as it is.
    auto probe = std::make_unique<TKarte>(m_karte);
    // The generated map lives only in this copy and is freed when the function returns.
    ZufallskarteErzeugen(*probe, Einstellungen());
    const BildMass mass = KartenBildMass(*probe);
    // The smaller ratio fits both sides. A picture of 1000 x 400 gives min(0.32, 0.55) = 0.32,
    // which draws 320 x 128 at the box's top left.
    const double massstab = std::min(double(kVorschauBreite) / double(mass.breite),
                                     double(kVorschauHoehe) / double(mass.hoehe));
    VorschauBild->setPixmap(QPixmap::fromImage(KartenBild(*probe, massstab)));
}
