#include "fuellwerkzeug.h"

#include "editierstand.h"
#include "feldformen.h"
#include "maler.h"
#include "werkzeugsteuerung.h"

namespace {

// A fill's preview is worked out and drawn on every move of the pointer;
// beyond this many fields (four pages) it is left out.
constexpr std::size_t kVorschauFelder = 704;

std::vector<QPoint> flaeche(Werkzeugsteuerung &steuerung, const FeldEntwurf &entwurf, QPoint zelle)
{
    const EditierStand &stand = steuerung.stand();
    return FuellFlaeche(entwurf, FeldRaster(steuerung.karte()), zelle, stand.feldtyp(), stand.kantenAutomatisch());
}

} // namespace

FuellWerkzeug::FuellWerkzeug(Werkzeugsteuerung &steuerung)
    : Werkzeug({QStringLiteral("Fuellen"), QStringLiteral("Füllen"), QStringLiteral("&Füllen"),
                QKeySequence(Qt::Key_F), 10165},
               steuerung)
{
}

bool FuellWerkzeug::druecken(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    const std::vector<QPoint> bereich = flaeche(steuerung, FeldEntwurf(steuerung.karte()), zelle);
    if (bereich.empty())
        return false;
    steuerung.malen(bereich, Malart::Flaeche, QStringLiteral("Füllen"));
    steuerung.gemaltMelden();
    return false;
}

// Every field the fill would change.
std::vector<VorschauFeld> FuellWerkzeug::vorschau(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    FeldEntwurf entwurf(steuerung.karte());
    const std::vector<QPoint> zellen = flaeche(steuerung, entwurf, zelle);
    if (zellen.size() > kVorschauFelder) {
        steuerung.hinweisMelden(QStringLiteral("Füllen: %1 Felder – zu viele für die Vorschau").arg(zellen.size()));
        return {};
    }
    steuerung.maler().malen(entwurf, zellen, Malart::Flaeche);
    return VorschauVon(entwurf, FeldRaster(steuerung.karte()));
}
