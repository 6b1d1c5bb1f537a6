/*
 * Builds the palette strip and keeps it in step with the current tile. The constructor lays out
 * the paged container, the tile name and the tile picture, and builds one page per palette through
 * seiteAnlegen, which places a checkable button for each catalog tile of that palette at the
 * tile's own x position, registers it by code and emits feldtypGewaehlt on a click. The pages must
 * be added in kSeiten's order, since gezeigtePalette and paletteZeigen translate between page
 * index and palette through it. feldtypZeigen goes the other way, from a tile chosen elsewhere to
 * the shown page and pressed button.
 */
#include "palettenleiste.h"

#include "bildsymbol.h"
#include "einstellung.h"
#include "feldkatalog.h"
#include "feldname.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

namespace {

constexpr int kHoehe = 25;
// Each button's area; its x comes from the catalog, its y is 0.
constexpr QSize kButtonGroesse(23, 22);
// As large as the strip allows inside its border.
constexpr int kBildKante = kHoehe - 2;

// Pages in the order of the paged container and of the tool bar switches.
constexpr Palette kSeiten[] = {Palette::Gruenland, Palette::Wueste, Palette::KuesteMeer};

} // namespace

TPalettenLeiste::TPalettenLeiste(QWidget *parent)
    : QFrame(parent), VisiblePanel(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("HolderPanel"));
    VisiblePanel->setObjectName(QStringLiteral("VisiblePanel"));
    setFixedHeight(kHoehe);
    setFrameShape(QFrame::NoFrame);
    auto *rand = new QHBoxLayout(this);
    // A 1-pixel margin on each side, which is why the picture edge is kHoehe - 2, i.e. 25 - 2 =
    // 23.
    rand->setContentsMargins(1, 1, 1, 1);
    rand->setSpacing(6);
    rand->addWidget(VisiblePanel, 1);
    FeldText = new QLabel(this);
    FeldText->setObjectName(QStringLiteral("FeldText"));
    rand->addWidget(FeldText);
    FeldBild = new QLabel(this);
    FeldBild->setObjectName(QStringLiteral("FeldBild"));
    FeldBild->setFixedSize(kBildKante, kBildKante);
    rand->addWidget(FeldBild);
    rand->addSpacing(3);

    // The lists are the x positions of the separator lines between groups of buttons.
    VisiblePanel->addWidget(seiteAnlegen(Palette::Gruenland, QStringLiteral("Grünland"), {102, 204}));
    VisiblePanel->addWidget(seiteAnlegen(Palette::Wueste, QStringLiteral("Wüste"), {102, 204, 306, 408}));
    VisiblePanel->addWidget(seiteAnlegen(Palette::KuesteMeer, QStringLiteral("Küste/Meer"), {30, 132, 234, 336}));
    // Page 0, Grünland, shows until a stored setting or a chosen tile shows another.
    VisiblePanel->setCurrentIndex(0);
}

QWidget *TPalettenLeiste::seiteAnlegen(Palette palette, const QString &titel, std::initializer_list<int> trennlinien)
{
    auto *seite = new QWidget;
    seite->setObjectName(titel);
    seite->setWindowTitle(titel);
    // Parented to the page, so feldtypZeigen finds it on the current page with findChild.
    auto *gruppe = new QButtonGroup(seite);
    gruppe->setExclusive(true);
    // Walks the whole catalog for each page; tiles of other palettes, or of none, get no button
    // here.
    for (const FeldTyp &typ : FeldKatalog()) {
        if (typ.palette != palette)
            continue;
        auto *button = new QToolButton(seite);
        button->setObjectName(QString::fromUtf8(typ.button));
        button->setToolTip(FeldName(typ.code));
        button->setIcon(BildSymbol(QStringLiteral(":/palette/%1").arg(typ.code)));
        button->setIconSize(QSize(16, 16));
        button->setAutoRaise(true);
        button->setCheckable(true);
        // No focus, so a click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(QRect(QPoint(typ.buttonX, 0), kButtonGroesse));
        // The first button of each page starts pressed: its tile is the one
        // the tool bar switch selects.
        button->setChecked(typ.code == ErsterFeldtyp(palette));
        gruppe->addButton(button);
        // Kept so that feldtypZeigen can press a tile's button by its code.
        m_knoepfe[typ.code] = button;
        const std::uint8_t code = typ.code;
        // The code is copied into the lambda; clicked fires on every click, even on the pressed
        // button, so choosing the same tile again still emits.
        connect(button, &QToolButton::clicked, this, [this, code] { emit feldtypGewaehlt(code); });
    }
    for (int x : trennlinien) {
        auto *linie = new QFrame(seite);
        linie->setFrameShape(QFrame::VLine);
        linie->setFrameShadow(QFrame::Sunken);
        // 2 pixels wide and as tall as a button, at the given x in the page.
        linie->setGeometry(x, 0, 2, kButtonGroesse.height());
    }
    return seite;
}

void TPalettenLeiste::paletteZeigen(Palette palette)
{
    // A palette not in kSeiten, such as Keine, leaves the shown page unchanged.
    for (int i = 0; i < int(std::size(kSeiten)); ++i) {
        if (kSeiten[i] == palette)
            VisiblePanel->setCurrentIndex(i);
    }
}

Palette TPalettenLeiste::gezeigtePalette() const
{
    // The container holds the three pages added in the constructor, so the index stays within
    // kSeiten.
    return kSeiten[VisiblePanel->currentIndex()];
}

void TPalettenLeiste::einstellungenBinden(Einstellungsliste &liste)
{
    // The stored value is the page index, so its meaning follows kSeiten's order.
    liste.binden<int>({QStringLiteral("editor/palette"), 0, 0, int(std::size(kSeiten)) - 1},
                      [this] { return VisiblePanel->currentIndex(); },
                      [this](const int &seite) { VisiblePanel->setCurrentIndex(seite); });
}

void TPalettenLeiste::feldtypZeigen(std::uint8_t code, const QImage &bild)
{
    const FeldTyp *typ = FeldTypZuCode(code);
    // A tile with a palette switches to that page first, so its pressed button is on the visible
    // page.
    if (typ && typ->palette != Palette::Keine) {
        paletteZeigen(typ->palette);
        m_knoepfe.at(code)->setChecked(true);
    } else {
        // An exclusive group keeps one button pressed; lifting it for a
        // moment lets the last one go.
        auto *gruppe = VisiblePanel->currentWidget()->findChild<QButtonGroup *>();
        if (QAbstractButton *gedrueckt = gruppe->checkedButton()) {
            gruppe->setExclusive(false);
            gedrueckt->setChecked(false);
            gruppe->setExclusive(true);
        }
    }
    FeldText->setText(FeldName(code));
    // Squeezed to a 23 by 23 square whatever the image's proportions, with smooth scaling.
    FeldBild->setPixmap(QPixmap::fromImage(bild.scaled(kBildKante, kBildKante, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
