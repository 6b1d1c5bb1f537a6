/*
 * Builds the fixed-height tool strip without a layout: each button and separator is placed at a
 * running x, m_x, which knopf and trenner advance by a button width or a gap. The order of
 * construction is therefore the left-to-right order on screen. Once the fixed buttons are placed,
 * the strip records where the tool options begin. werkzeugOptionenZeigen rebuilds that options
 * widget from scratch for each chosen tool.
 */
#include "standardleiste.h"

#include "bildsymbol.h"
#include "werkzeug.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QButtonGroup>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int kHoehe = 30;
constexpr QSize kKnopf(23, 22);
// Width of a separator gap, and also the options row's left margin.
constexpr int kLuecke = 8;
// Centres buttons vertically: (30 - 22) / 2 = 4, so every button starts 4 pixels down.
constexpr int kKnopfOben = (kHoehe - kKnopf.height()) / 2;

} // namespace

TStandardleiste::TStandardleiste(const QList<QAction *> &werkzeuge, QAction *kanten, QAction *zufall, QWidget *parent)
    : QFrame(parent), m_paletten(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(kHoehe);

    // Each knopf call takes the next 23-pixel slot: ToolButton1 at x 0, ToolButton2 at 23 and
    // ToolButton3 at 46. The separator then adds 8, so ToolButton5 lands at 77.
    ToolButton1 = knopf("ToolButton1", 0, "Neue Karte");
    // With this policy a right click emits customContextMenuRequested instead of showing a default
    // menu.
    ToolButton1->setContextMenuPolicy(Qt::CustomContextMenu);
    ToolButton2 = knopf("ToolButton2", 1, "Öffnen");
    ToolButton3 = knopf("ToolButton3", 2, "Speichern");
    trenner();
    ToolButton5 = knopf("ToolButton5", 3, "Rückgängig", false);
    ToolButton6 = knopf("ToolButton6", 4, "Wiederherstellen", false);
    trenner();
    ToolButton8 = knopf("ToolButton8", 5, "Ausschneiden", false);
    ToolButton9 = knopf("ToolButton9", 6, "Kopieren", false);
    ToolButton10 = knopf("ToolButton10", 7, "Einfügen", false);
    trenner();
    ToolButton12 = knopf("ToolButton12", 8, "Palette Grünland");
    ToolButton13 = knopf("ToolButton13", 9, "Palette Wüste");
    ToolButton14 = knopf("ToolButton14", 10, "Palette Küste/Meer");
    for (QToolButton *schalter : {ToolButton12, ToolButton13, ToolButton14}) {
        schalter->setCheckable(true);
        m_paletten->addButton(schalter);
    }
    // In an exclusive group, checking one switch unchecks the others; Grünland starts pressed.
    m_paletten->setExclusive(true);
    ToolButton12->setChecked(true);
    trenner();
    GestalterButton = knopf("GestalterButton", 11, "Landschafts-Box");
    GestalterButton->setCheckable(true);
    ToolButton17 = knopf("ToolButton17", 12, "Scripteditor starten");
    trenner();
    ToolButton19 = knopf("ToolButton19", 13, "Hilfe durchsuchen");
    ToolButton20 = knopf("ToolButton20", 14, "Hilfethemen");
    trenner();
    for (QAction *werkzeug : werkzeuge)
        knopfFuer(werkzeug);
    trenner();
    KantenButton = knopfFuer(kanten);
    ZufallButton = knopfFuer(zufall);
    trenner();
    // Picture 0 is only the starting icon; the mirror wiring replaces it with the current mode's
    // icon.
    SpiegelButton = knopf("SpiegelButton", 0, "Spiegelung");
    SpiegelButton->setPopupMode(QToolButton::InstantPopup);
    // No separator follows the last button, so the options sit right after it; their own left
    // margin supplies the gap.
    m_optionenX = m_x;
}

void TStandardleiste::werkzeugOptionenZeigen(Werkzeug &werkzeug)
{
    // Deleting the old widget also removes its child fields and their connections. On the first
    // call the pointer is null and the delete does nothing.
    delete m_optionen;
    m_optionen = nullptr;
    const WerkzeugOptionen optionen = werkzeug.optionen();
    // A tool without numbers or choices leaves m_optionen null and shows nothing.
    if (optionen.zahlen.empty() && optionen.wahlen.empty())
        return;
    m_optionen = new QWidget(this);
    m_optionen->setObjectName(QStringLiteral("WerkzeugOptionen"));
    auto *reihe = new QHBoxLayout(m_optionen);
    reihe->setContentsMargins(kLuecke, 0, 0, 0);
    reihe->setSpacing(2);
    for (const WerkzeugZahl &zahl : optionen.zahlen) {
        auto *feld = new QSpinBox(m_optionen);
        const auto [minimum, maximum] = zahl.einstellung.bereich().value();
        feld->setRange(minimum, maximum);
        feld->setValue(zahl.wert());
        feld->setToolTip(zahl.tipp);
        // The field takes focus only when clicked, never by tabbing.
        feld->setFocusPolicy(Qt::ClickFocus);
        feld->setFixedHeight(kKnopf.height());
        connect(feld, &QSpinBox::valueChanged, m_optionen, zahl.setzen);
        // Keeps the field in step when the tool's state changes elsewhere. With the field as
        // context, the link dies when the next tool's options replace it. QSpinBox emits
        // valueChanged only for a different value, so an unchanged value does not call setzen
        // again.
        connect(&werkzeug, &Werkzeug::statusGeaendert, feld, [feld, wert = zahl.wert] { feld->setValue(wert()); });
        reihe->addWidget(feld);
    }
    for (const WerkzeugWahl &wahl : optionen.wahlen)
        for (QAction *aktion : wahl.aktionen) {
            auto *knopf = new QToolButton(m_optionen);
            knopf->setDefaultAction(aktion);
            knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
            knopf->setAutoRaise(true);
            knopf->setFocusPolicy(Qt::NoFocus);
            knopf->setFixedHeight(kKnopf.height());
            reihe->addWidget(knopf);
        }
    // The strip has no layout to size or place this widget, so it is sized to its row and moved by
    // hand.
    m_optionen->adjustSize();
    m_optionen->move(m_optionenX, kKnopfOben);
    m_optionen->show();
}

QToolButton *TStandardleiste::knopfFuer(QAction *action)
{
    // The default action then supplies the icon, text, tooltip and enabled state, which overwrite
    // the empty name and picture 0.
    QToolButton *button = knopf("", 0, "");
    button->setDefaultAction(action);
    return button;
}

void TStandardleiste::spiegeln(QToolButton *knopf, QAction *action)
{
    // Only the click and the enabled state are linked, unlike setDefaultAction, so the button
    // keeps its own picture and tooltip.
    connect(knopf, &QToolButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::enabledChanged, knopf, &QToolButton::setEnabled);
    // enabledChanged fires only on a change, so the starting state is copied once here.
    knopf->setEnabled(action->isEnabled());
}

QToolButton *TStandardleiste::knopf(const char *name, int bild, const char *befehl, bool aktiv)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    // The picture comes from a resource numbered by `bild`, for example 3 gives ":/toolbar/3".
    button->setIcon(BildSymbol(QStringLiteral(":/toolbar/%1").arg(bild)));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(aktiv);
    // The pictures alone do not tell every command.
    button->setToolTip(QString::fromUtf8(befehl));
    button->setGeometry(QRect(QPoint(m_x, kKnopfOben), kKnopf));
    m_x += kKnopf.width();
    return button;
}

void TStandardleiste::paletteMarkieren(Palette palette)
{
    switch (palette) {
    case Palette::Gruenland:
        ToolButton12->setChecked(true);
        break;
    case Palette::Wueste:
        ToolButton13->setChecked(true);
        break;
    case Palette::KuesteMeer:
        ToolButton14->setChecked(true);
        break;
    // Keine leaves whichever switch is currently pressed.
    case Palette::Keine:
        break;
    }
}

// A gap between groups, with a thin line in its middle.
void TStandardleiste::trenner()
{
    auto *linie = new QFrame(this);
    linie->setFrameShape(QFrame::VLine);
    linie->setFrameShadow(QFrame::Sunken);
    // Centres the 2-pixel line in the 8-pixel gap: (8 - 2) / 2 = 3 pixels on either side.
    linie->setGeometry(m_x + (kLuecke - 2) / 2, kKnopfOben, 2, kKnopf.height());
    m_x += kLuecke;
}

void TStandardleiste::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // A dark line over a light one at the top (rows 0 and 1) and again at the bottom (rows 28 and
    // 29 for height 30) draws the etched edges.
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, height() - 2, width() - 1, height() - 2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}
