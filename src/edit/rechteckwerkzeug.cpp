#include "rechteckwerkzeug.h"

#include "feldformen.h"
#include "helpcontexts.h"
#include "maler.h"
#include "pinselwerkzeug.h"
#include "werkzeugsteuerung.h"

#include <algorithm>

RechteckWerkzeug::RechteckWerkzeug(QObject *parent)
    : RahmenWerkzeug({QStringLiteral("Rechteck"), QStringLiteral("Rechteck"), QStringLiteral("&Rechteck"), 17,
                      QKeySequence(Qt::Key_R), HilfeKontext::Rechteck},
                     parent)
{
}

bool RechteckWerkzeug::druecken(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    RahmenWerkzeug::druecken(steuerung, zelle);
    flaecheZeigen(steuerung);
    return true;
}

void RechteckWerkzeug::ziehen(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    RahmenWerkzeug::ziehen(steuerung, zelle);
    flaecheZeigen(steuerung);
}

void RechteckWerkzeug::loslassen(Werkzeugsteuerung &steuerung)
{
    const FeldRaster raster(steuerung.karte());
    const std::vector<QPoint> zellen = RechteckZellen(raster, steuerung.rahmen());
    steuerung.setRahmen({}, false);
    steuerung.setVorschau({});
    steuerung.malen(zellen, Malart::Flaeche, QStringLiteral("Rechteck"));
    if (std::any_of(zellen.begin(), zellen.end(), [&](QPoint z) { return raster.ort(z).has_value(); }))
        steuerung.gemaltMelden();
}

// Before a press: what a click would paint, as the brush shows it.
std::vector<VorschauFeld> RechteckWerkzeug::vorschau(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    const QPoint zellen[] = {zelle};
    return PinselVorschau(steuerung, zellen);
}

// What releasing the rectangle being dragged would change.
void RechteckWerkzeug::flaecheZeigen(Werkzeugsteuerung &steuerung)
{
    const FeldRaster raster(steuerung.karte());
    FeldEntwurf entwurf(steuerung.karte());
    steuerung.maler().malen(entwurf, RechteckZellen(raster, steuerung.rahmen()), Malart::Flaeche);
    steuerung.setVorschau(VorschauVon(entwurf, raster));
}
