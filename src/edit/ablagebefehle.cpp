#include "ablagebefehle.h"

#include "feldformen.h"
#include "kantenpinsel.h"
#include "maler.h"
#include "zwischenablage.h"

void AblageBefehle::kopieren(const TKarte &karte, QRect auswahl) const
{
    if (auswahl.isValid())
        Zwischenablage::ablegen(StueckKopieren(FeldEntwurf(karte), FeldRaster(karte), auswahl));
}

void AblageBefehle::ausschneiden(const TKarte &karte, QRect auswahl)
{
    kopieren(karte, auswahl);
    leeren(karte, auswahl, QStringLiteral("Ausschneiden"));
}

void AblageBefehle::loeschen(const TKarte &karte, QRect auswahl)
{
    leeren(karte, auswahl, QStringLiteral("Löschen"));
}

// Plain meadow, without borders: what was cut leaves nothing behind.
void AblageBefehle::leeren(const TKarte &karte, QRect auswahl, const QString &befehl)
{
    if (!auswahl.isValid())
        return;
    const FeldRaster raster(karte);
    FeldEntwurf entwurf(karte);
    PinselMalen(entwurf, raster, RechteckZellen(raster, auswahl), 1, false);
    m_maler.eintragen(entwurf, befehl);
}

bool AblageBefehle::einfuegen()
{
    m_stueck = Zwischenablage::stueck();
    return m_stueck.has_value();
}

std::vector<VorschauFeld> AblageBefehle::vorschau(const FeldRaster &raster, QPoint zelle) const
{
    std::vector<VorschauFeld> felder;
    if (!m_stueck)
        return felder;
    for (int y = 0; y < m_stueck->groesse.height(); ++y)
        for (int x = 0; x < m_stueck->groesse.width(); ++x) {
            const QPoint ziel = zelle + QPoint(x, y);
            const std::int16_t code = m_stueck->code({x, y});
            if (code >= 0 && raster.ort(ziel))
                felder.push_back({raster.pixel(ziel), std::uint8_t(code)});
        }
    return felder;
}

void AblageBefehle::ablegen(const TKarte &karte, QPoint zelle)
{
    if (!m_stueck)
        return;
    FeldEntwurf entwurf(karte);
    StueckEinfuegen(entwurf, FeldRaster(karte), *m_stueck, zelle);
    m_stueck.reset();
    m_maler.eintragen(entwurf, QStringLiteral("Einfügen"));
}
