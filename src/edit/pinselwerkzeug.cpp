/*
 * Holds the brush tool and the preview the line and rectangle tools share. The constructor wires
 * the size-step and shape actions straight into the editing state's brush, and a listener on
 * pinselGeaendert keeps the checked shape and the status in step, whatever changed the brush. A
 * press paints the footprint, or with Shift a track from the last cell. Each drag paints the track
 * from the last cell to the new one, so fast moves leave no gaps. m_letzte carries that cell
 * across calls and presses. PinselVorschau paints into a throwaway draft to show what a press
 * would lay.
 */
#include "pinselwerkzeug.h"

#include "editierstand.h"
#include "feldformen.h"
#include "helpcontexts.h"
#include "kartendokument.h"
#include "maler.h"
#include "werkzeugsteuerung.h"

#include <QAction>
#include <QActionGroup>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace {

// The brush as the tool bar and the keys change it: within its range.
void GroesseSetzen(EditierStand &stand, int groesse)
{
    Pinsel pinsel = stand.pinsel();
    // A step past either end keeps the size at that end; for example, "[" at the minimum leaves it
    // unchanged.
    pinsel.groesse = std::clamp(groesse, MinPinselGroesse, MaxPinselGroesse);
    // The brush is read as a copy, so the changed copy must be written back as a whole.
    stand.setPinsel(pinsel);
}

} // namespace

PinselWerkzeug::PinselWerkzeug(Werkzeugsteuerung &steuerung)
    : Werkzeug({QStringLiteral("Pinsel"), QStringLiteral("Pinsel"), QStringLiteral("&Pinsel"),
                QKeySequence(Qt::Key_B), HilfeKontext::Pinsel},
               steuerung),
      m_stand(steuerung.stand()), m_kleiner(new QAction(QStringLiteral("Pinsel &kleiner"), this)),
      m_groesser(new QAction(QStringLiteral("Pinsel &größer"), this)),
      m_eckig(new QAction(QStringLiteral("&eckig"), this)), m_rund(new QAction(QStringLiteral("&rund"), this)),
      m_formen(new QActionGroup(this))
{
    m_kleiner->setShortcut(QKeySequence(Qt::Key_BracketLeft));
    m_groesser->setShortcut(QKeySequence(Qt::Key_BracketRight));
    connect(m_kleiner, &QAction::triggered, this, [this] { GroesseSetzen(m_stand, m_stand.pinsel().groesse - 1); });
    connect(m_groesser, &QAction::triggered, this, [this] { GroesseSetzen(m_stand, m_stand.pinsel().groesse + 1); });
    // Both shapes are set up alike. The QActionGroup, exclusive by default, lets only one stay
    // checked.
    for (const auto &[aktion, form, name, tipp] :
         {std::tuple(m_eckig, PinselForm::Eckig, "eckig", "Pinselform eckig: ein Quadrat von Feldern"),
          std::tuple(m_rund, PinselForm::Rund, "rund", "Pinselform rund: eine Scheibe von Feldern")}) {
        aktion->setCheckable(true);
        // These are the same words the shape option below uses, with "eckig" as its default.
        aktion->setData(QString::fromLatin1(name));
        aktion->setToolTip(QString::fromUtf8(tipp));
        m_formen->addAction(aktion);
        // The shape is copied into the lambda because the list it comes from ends with the loop.
        connect(aktion, &QAction::triggered, this, [this, f = form] {
            Pinsel pinsel = m_stand.pinsel();
            pinsel.form = f;
            m_stand.setPinsel(pinsel);
        });
    }
    const auto zeigen = [this] {
        (m_stand.pinsel().form == PinselForm::Rund ? m_rund : m_eckig)->setChecked(true);
        emit statusGeaendert();
    };
    // Run once now so the shape that starts out is checked, then again on each brush change.
    zeigen();
    connect(&m_stand, &EditierStand::pinselGeaendert, this, zeigen);
}

// A brush of one field is round and square alike: its name says all.
QString PinselWerkzeug::statusText() const
{
    const Pinsel &pinsel = m_stand.pinsel();
    if (pinsel.groesse == 1)
        return info().name;
    // For example, size 3 round gives the name followed by "3 × 3, rund"; %2 is filled twice.
    return QStringLiteral("%1 %2 × %2, %3")
        .arg(info().name)
        .arg(pinsel.groesse)
        .arg(pinsel.form == PinselForm::Rund ? QStringLiteral("rund") : QStringLiteral("eckig"));
}

WerkzeugOptionen PinselWerkzeug::optionen() const
{
    WerkzeugZahl groesse{{QStringLiteral("editor/pinselgroesse"), MinPinselGroesse, MinPinselGroesse, MaxPinselGroesse},
                         QStringLiteral("Pinselgröße in Feldern ([ kleiner, ] größer)"),
                         [this] { return m_stand.pinsel().groesse; },
                         [this](int wert) { GroesseSetzen(m_stand, wert); }};
    WerkzeugWahl form{{QStringLiteral("editor/pinselform"), QStringLiteral("eckig")}, {m_eckig, m_rund}};
    // The size number, the shape choice, and the two step actions.
    return {{groesse}, {form}, {m_kleiner, m_groesser}};
}

// Shift: a line from the field painted last, as if dragged there.
bool PinselWerkzeug::druecken(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    // Shift only draws a line once some cell has been painted. Before that, it paints the plain
    // footprint.
    if (steuerung.tasten().testFlag(Qt::ShiftModifier) && m_letzte) {
        const std::vector<QPoint> weg = FeldLinie4(*m_letzte, zelle);
        steuerung.malen(m_stand.pinsel().spur(weg), Malart::Pinsel, KartenDokument::malenText());
    } else {
        steuerung.malen(m_stand.pinsel().abdruck(zelle), Malart::Pinsel, KartenDokument::malenText());
    }
    m_letzte = zelle;
    // Reported only when the pressed cell itself is a field, whatever a Shift line crossed.
    if (FeldRaster(steuerung.karte()).ort(zelle))
        steuerung.gemaltMelden();
    return true;
}

void PinselWerkzeug::ziehen(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    // With no earlier cell, the line is the one cell itself. Drags use FeldLinie, while the Shift
    // press uses FeldLinie4.
    const std::vector<QPoint> weg = FeldLinie(m_letzte.value_or(zelle), zelle);
    steuerung.malen(m_stand.pinsel().spur(weg), Malart::Pinsel, KartenDokument::malenText());
    m_letzte = zelle;
}

std::vector<VorschauFeld> PinselWerkzeug::vorschau(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    return PinselVorschau(steuerung, m_stand.pinsel().abdruck(zelle));
}

// The painted fields and their mirror images show even where they keep
// their code; with the edge brush every field the solver changes shows too.
std::vector<VorschauFeld> PinselVorschau(Werkzeugsteuerung &steuerung, std::span<const QPoint> zellen)
{
    const FeldRaster raster(steuerung.karte());
    FeldEntwurf entwurf(steuerung.karte());
    // A fresh draft of the map, so the preview never touches the document.
    steuerung.maler().malen(entwurf, zellen, Malart::Pinsel);
    std::vector<VorschauFeld> felder;
    QSet<QPoint> gezeigt;
    // Each painted cell and its mirror images are listed once, showing the draft's code even where
    // it did not change.
    for (const QPoint zelle : zellen)
        for (const Spiegelbild &bild : SpiegelbilderVon(raster, zelle, steuerung.stand().spiegelung()))
            if (!gezeigt.contains(bild.zelle)) {
                gezeigt.insert(bild.zelle);
                felder.push_back({raster.pixel(bild.zelle), entwurf.code(*raster.ort(bild.zelle))});
            }
    // Then every field the painter changed beyond those, such as the borders laid round them.
    for (const FeldCode &feld : entwurf.aenderungen()) {
        const QPoint zelle = raster.zelle({feld.seite, feld.feld});
        if (!gezeigt.contains(zelle))
            felder.push_back({raster.pixel(zelle), feld.code});
    }
    return felder;
}
