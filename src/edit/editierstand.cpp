#include "editierstand.h"

#include <algorithm>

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
    m_zufall = an;
}

void EditierStand::setPinselGroesse(int groesse)
{
    groesse = std::clamp(groesse, MinPinselGroesse, MaxPinselGroesse);
    if (groesse == m_pinselGroesse)
        return;
    m_pinselGroesse = groesse;
    emit pinselGeaendert();
}

void EditierStand::setPinselForm(PinselForm form)
{
    if (form == m_pinselForm)
        return;
    m_pinselForm = form;
    emit pinselGeaendert();
}

void EditierStand::setSpiegelung(Spiegelung spiegelung)
{
    if (spiegelung == m_spiegelung)
        return;
    m_spiegelung = spiegelung;
    emit spiegelungGeaendert(spiegelung);
}
