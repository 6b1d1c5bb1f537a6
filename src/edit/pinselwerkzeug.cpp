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

#include <tuple>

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
    connect(m_kleiner, &QAction::triggered, this, [this] { m_stand.setPinselGroesse(m_stand.pinselGroesse() - 1); });
    connect(m_groesser, &QAction::triggered, this, [this] { m_stand.setPinselGroesse(m_stand.pinselGroesse() + 1); });
    for (const auto &[aktion, form, tipp] :
         {std::tuple(m_eckig, PinselForm::Eckig, "Pinselform eckig: ein Quadrat von Feldern"),
          std::tuple(m_rund, PinselForm::Rund, "Pinselform rund: eine Scheibe von Feldern")}) {
        aktion->setCheckable(true);
        aktion->setToolTip(QString::fromUtf8(tipp));
        m_formen->addAction(aktion);
        connect(aktion, &QAction::triggered, this, [this, f = form] { m_stand.setPinselForm(f); });
    }
    const auto zeigen = [this] {
        (m_stand.pinselForm() == PinselForm::Rund ? m_rund : m_eckig)->setChecked(true);
        emit statusGeaendert();
    };
    zeigen();
    connect(&m_stand, &EditierStand::pinselGeaendert, this, zeigen);
}

// A brush of one field is round and square alike: its name says all.
QString PinselWerkzeug::statusText() const
{
    const int groesse = m_stand.pinselGroesse();
    if (groesse == 1)
        return info().name;
    return QStringLiteral("%1 %2 × %2, %3")
        .arg(info().name)
        .arg(groesse)
        .arg(m_stand.pinselForm() == PinselForm::Rund ? QStringLiteral("rund") : QStringLiteral("eckig"));
}

WerkzeugOptionen PinselWerkzeug::optionen() const
{
    WerkzeugZahl groesse{QStringLiteral("Pinselgröße in Feldern ([ kleiner, ] größer)"), MinPinselGroesse,
                         MaxPinselGroesse, [this] { return m_stand.pinselGroesse(); },
                         [this](int wert) { m_stand.setPinselGroesse(wert); }};
    return {{groesse}, {m_eckig, m_rund}, {m_kleiner, m_groesser}};
}

// Shift: a line from the field painted last, as if dragged there.
bool PinselWerkzeug::druecken(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    if (steuerung.tasten().testFlag(Qt::ShiftModifier) && m_letzte) {
        const std::vector<QPoint> weg = FeldLinie4(*m_letzte, zelle);
        steuerung.malen(PinselSpur(weg, m_stand.pinselGroesse(), m_stand.pinselForm()), Malart::Pinsel,
                        KartenDokument::malenText());
    } else {
        steuerung.malen(m_stand.pinselAbdruck(zelle), Malart::Pinsel, KartenDokument::malenText());
    }
    m_letzte = zelle;
    if (FeldRaster(steuerung.karte()).ort(zelle))
        steuerung.gemaltMelden();
    return true;
}

void PinselWerkzeug::ziehen(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    const std::vector<QPoint> weg = FeldLinie(m_letzte.value_or(zelle), zelle);
    steuerung.malen(PinselSpur(weg, m_stand.pinselGroesse(), m_stand.pinselForm()), Malart::Pinsel,
                    KartenDokument::malenText());
    m_letzte = zelle;
}

std::vector<VorschauFeld> PinselWerkzeug::vorschau(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    return PinselVorschau(steuerung, m_stand.pinselAbdruck(zelle));
}

// The painted fields and their mirror images show even where they keep
// their code; with the edge brush every field the solver changes shows too.
std::vector<VorschauFeld> PinselVorschau(Werkzeugsteuerung &steuerung, std::span<const QPoint> zellen)
{
    const FeldRaster raster(steuerung.karte());
    FeldEntwurf entwurf(steuerung.karte());
    steuerung.maler().malen(entwurf, zellen, Malart::Pinsel);
    std::vector<VorschauFeld> felder;
    QSet<QPoint> gezeigt;
    for (const QPoint zelle : zellen)
        for (const Spiegelbild &bild : SpiegelbilderVon(raster, zelle, steuerung.stand().spiegelung()))
            if (!gezeigt.contains(bild.zelle)) {
                gezeigt.insert(bild.zelle);
                felder.push_back({raster.pixel(bild.zelle), entwurf.code(*raster.ort(bild.zelle))});
            }
    for (const FeldCode &feld : entwurf.aenderungen()) {
        const QPoint zelle = raster.zelle({feld.seite, feld.feld});
        if (!gezeigt.contains(zelle))
            felder.push_back({raster.pixel(zelle), feld.code});
    }
    return felder;
}
