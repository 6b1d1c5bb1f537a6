/*
 * Carries out the clipboard and turning commands through a draft. Each command builds a
 * FeldEntwurf from the const map, changes it with the brush and piece functions, and hands it to
 * the painter as one named step. A pasted piece is held in m_stueck from einfuegen until ablegen
 * or verwerfen. While it is held, vorschau lays it on a throwaway draft to show the change. The
 * editing state gives the automatic-edges switch and the mirror mode at the moment of each call.
 */
#include "ablagebefehle.h"

#include "editierstand.h"
#include "feldformen.h"
#include "kantenpinsel.h"
#include "maler.h"
#include "zwischenablage.h"

#include <algorithm>

namespace {

QString schrittName(Abbildung abbildung)
{
    // A turn falls out of the switch to the name returned after it.
    switch (abbildung) {
    case Abbildung::Waagerecht:
        return QStringLiteral("Waagerecht spiegeln");
    case Abbildung::Senkrecht:
        return QStringLiteral("Senkrecht spiegeln");
    case Abbildung::Drehung:
        break;
    }
    return QStringLiteral("Drehen");
}

// Where a turned piece of `groesse` lies when it turns about the centre of
// `vorher`: the same place for a flip; for a quarter turn the centre rounds
// towards the old top-left both ways, so two turns bring it back. Moved
// onto the grid as far as it fits, so a turn at the rim loses nothing.
QRect gedrehterRahmen(QRect vorher, QSize groesse, QSize raster)
{
    // Integer division rounds towards zero. For example, (2,3) at 5x2 turned to 2x5 gives left
    // 2+3/2 = 3 and top 3+(-3)/2 = 2. Turning (3,2) at 2x5 back to 5x2 gives 3+(-3)/2 = 2 and
    // 2+3/2 = 3, which is the start again.
    QPoint links(vorher.left() + (vorher.width() - groesse.width()) / 2,
                 vorher.top() + (vorher.height() - groesse.height()) / 2);
    // A piece wider than the grid gets a negative upper bound here, which max raises to 0. The
    // caller then clips the result to the grid.
    links.setX(std::max(0, std::min(links.x(), raster.width() - groesse.width())));
    links.setY(std::max(0, std::min(links.y(), raster.height() - groesse.height())));
    return {links, groesse};
}

} // namespace

void AblageBefehle::kopieren(const TKarte &karte, QRect auswahl) const
{
    // An invalid selection copies nothing and leaves the clipboard as it was.
    if (auswahl.isValid())
        Zwischenablage::ablegen(StueckKopieren(FeldEntwurf(karte), FeldRaster(karte), auswahl));
}

void AblageBefehle::ausschneiden(const TKarte &karte, QRect auswahl)
{
    // The copy is taken first, from the map before it is cleared.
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
    // Replaces any piece already held; an empty clipboard drops it, so fuegtEin turns false.
    m_stueck = Zwischenablage::stueck();
    return m_stueck.has_value();
}

std::vector<VorschauFeld> AblageBefehle::vorschau(const TKarte &karte, QPoint zelle) const
{
    if (!m_stueck)
        return {};
    const FeldRaster raster(karte);
    FeldEntwurf entwurf(karte);
    // Each call lays the piece on a fresh draft, and nothing is kept.
    StueckEinfuegen(entwurf, raster, *m_stueck, zelle, m_stand.kantenAutomatisch(), m_stand.spiegelung());
    return VorschauVon(entwurf, raster);
}

void AblageBefehle::ablegen(const TKarte &karte, QPoint zelle)
{
    if (!m_stueck)
        return;
    FeldEntwurf entwurf(karte);
    StueckEinfuegen(entwurf, FeldRaster(karte), *m_stueck, zelle, m_stand.kantenAutomatisch(),
                    m_stand.spiegelung());
    // The piece is released before the step is stored, so one paste lays it once.
    m_stueck.reset();
    m_maler.eintragen(entwurf, QStringLiteral("Einfügen"));
}

void AblageBefehle::stueckAbbilden(Abbildung abbildung)
{
    // Without a held piece this does nothing.
    if (m_stueck)
        m_stueck = StueckAbgebildet(*m_stueck, abbildung);
}

QRect AblageBefehle::auswahlAbbilden(const TKarte &karte, QRect auswahl, Abbildung abbildung)
{
    const FeldRaster raster(karte);
    FeldEntwurf entwurf(karte);
    // The turned copy is taken from the draft before any painting.
    const KartenStueck stueck = StueckAbgebildet(StueckKopieren(entwurf, raster, auswahl), abbildung);
    // A copy with no codes gives an empty rectangle, and no step is stored.
    if (stueck.codes.empty())
        return {};
    // Clipping to the grid makes the cleared cells and the turning centre use only the part on the
    // map.
    auswahl &= QRect(QPoint(0, 0), raster.groesse());
    const QRect ziel = gedrehterRahmen(auswahl, stueck.groesse, raster.groesse());
    const Spiegelung spiegelung = m_stand.spiegelung();
    std::vector<QPoint> frei;
    // Cells of the old rectangle outside the new one are cleared together with their mirror
    // images. A flip keeps the rectangle, so it clears nothing.
    for (const QPoint zelle : RechteckZellen(raster, auswahl))
        if (!ziel.contains(zelle))
            for (const Spiegelbild &bild : SpiegelbilderVon(raster, zelle, spiegelung))
                frei.push_back(bild.zelle);
    const bool kanten = m_stand.kantenAutomatisch();
    PinselMalen(entwurf, raster, frei, 1, kanten);
    StueckEinfuegen(entwurf, raster, stueck, ziel.topLeft(), kanten, spiegelung);
    m_maler.eintragen(entwurf, schrittName(abbildung));
    // The result is clipped again for a piece larger than the map, whose rectangle can reach past
    // the grid.
    return ziel & QRect(QPoint(0, 0), raster.groesse());
}
