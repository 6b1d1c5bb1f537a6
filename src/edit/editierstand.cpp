/*
 * Setters of the shared editing state. setKantenAutomatisch, setPinsel and setSpiegelung emit
 * their signals only when the value changes.
 */
#include "editierstand.h"

void EditierStand::setFeldtyp(std::uint8_t code)
{
    m_feldtyp = code;
    emit feldtypGeaendert(code);
}

void EditierStand::setKantenAutomatisch(bool an)
{
    if (an == m_kanten)
        return;
    m_kanten = an;
    emit kantenAutomatischGeaendert(an);
}

void EditierStand::setZufall(bool an)
{
    // Emits nothing, so no part of the window is told of the change.
    m_zufall = an;
}

void EditierStand::setPinsel(const Pinsel &pinsel)
{
    if (pinsel == m_pinsel)
        return;
    m_pinsel = pinsel;
    emit pinselGeaendert();
}

void EditierStand::setSpiegelung(Spiegelung spiegelung)
{
    if (spiegelung == m_spiegelung)
        return;
    m_spiegelung = spiegelung;
    emit spiegelungGeaendert(spiegelung);
}
