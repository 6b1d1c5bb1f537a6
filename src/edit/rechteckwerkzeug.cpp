/*
 * Adds painting to the dragged outline. Each press and drag turns the outline into cells via
 * zellen(), paints them as an area into a throwaway draft, and shows the draft's changes. The
 * release paints the same cells into the document once. Subclasses override zellen() to cover
 * another shape within the same outline.
 */
#include "rechteckwerkzeug.h"

#include "feldformen.h"
#include "maler.h"
#include "pinselwerkzeug.h"
#include "werkzeugsteuerung.h"

#include <algorithm>

RechteckWerkzeug::RechteckWerkzeug(Werkzeugsteuerung &steuerung)
    : RahmenWerkzeug({QStringLiteral("Rechteck"), QStringLiteral("Rechteck"), QStringLiteral("&Rechteck"),
                      QKeySequence(Qt::Key_R), 10166},
                     steuerung)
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
    // The cells must be read from the outline before the next line clears it.
    const std::vector<QPoint> flaeche = zellen(raster, steuerung.rahmen());
    steuerung.setRahmen({}, false);
    steuerung.setVorschau({});
    steuerung.malen(flaeche, Malart::Flaeche, info().name);
    // Painting is reported only if at least one cell lies on a field, so an outline wholly off the
    // map reports nothing.
    if (std::any_of(flaeche.begin(), flaeche.end(), [&](QPoint z) { return raster.ort(z).has_value(); }))
        steuerung.gemaltMelden();
}

// Before a press: what a click would paint, as the brush shows it.
std::vector<VorschauFeld> RechteckWerkzeug::vorschau(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    // A single cell, not the brush's footprint, since the area ignores the brush size.
    const QPoint zellen[] = {zelle};
    return PinselVorschau(steuerung, zellen);
}

// What releasing the rectangle being dragged would change.
void RechteckWerkzeug::flaecheZeigen(Werkzeugsteuerung &steuerung) const
{
    const FeldRaster raster(steuerung.karte());
    FeldEntwurf entwurf(steuerung.karte());
    steuerung.maler().malen(entwurf, zellen(raster, steuerung.rahmen()), Malart::Flaeche);
    steuerung.setVorschau(VorschauVon(entwurf, raster));
}

std::vector<QPoint> RechteckWerkzeug::zellen(const FeldRaster &raster, QRect rahmen) const
{
    return RechteckZellen(raster, rahmen);
}
