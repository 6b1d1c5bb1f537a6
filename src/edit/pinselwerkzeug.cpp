#include "pinselwerkzeug.h"

#include "editierstand.h"
#include "feldformen.h"
#include "helpcontexts.h"
#include "kartendokument.h"
#include "maler.h"
#include "werkzeugsteuerung.h"

#include <QSet>

PinselWerkzeug::PinselWerkzeug(QObject *parent)
    : Werkzeug({QStringLiteral("Pinsel"), QStringLiteral("Pinsel"), QStringLiteral("&Pinsel"), 15,
                QKeySequence(Qt::Key_B), HilfeKontext::Pinsel},
               parent)
{
}

bool PinselWerkzeug::druecken(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    m_letzte = zelle;
    const QPoint zellen[] = {zelle};
    steuerung.malen(zellen, Malart::Pinsel, KartenDokument::malenText());
    if (FeldRaster(steuerung.karte()).ort(zelle))
        steuerung.gemaltMelden();
    return true;
}

void PinselWerkzeug::ziehen(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    steuerung.malen(FeldLinie(m_letzte, zelle), Malart::Pinsel, KartenDokument::malenText());
    m_letzte = zelle;
}

std::vector<VorschauFeld> PinselWerkzeug::vorschau(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    const QPoint zellen[] = {zelle};
    return PinselVorschau(steuerung, zellen);
}

// The painted fields show even where they keep their code; with the edge
// brush every field the solver changes shows too.
std::vector<VorschauFeld> PinselVorschau(Werkzeugsteuerung &steuerung, std::span<const QPoint> zellen)
{
    const FeldRaster raster(steuerung.karte());
    FeldEntwurf entwurf(steuerung.karte());
    steuerung.maler().malen(entwurf, zellen, Malart::Pinsel);
    std::vector<VorschauFeld> felder;
    QSet<QPoint> gezeigt;
    for (const QPoint zelle : zellen)
        if (const std::optional<FeldOrt> ort = raster.ort(zelle); ort && !gezeigt.contains(zelle)) {
            gezeigt.insert(zelle);
            felder.push_back({raster.pixel(zelle), entwurf.code(*ort)});
        }
    for (const FeldCode &feld : entwurf.aenderungen()) {
        const QPoint zelle = raster.zelle({feld.seite, feld.feld});
        if (!gezeigt.contains(zelle))
            felder.push_back({raster.pixel(zelle), feld.code});
    }
    return felder;
}
