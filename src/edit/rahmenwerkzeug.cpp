/*
 * The press fixes m_anfang and shows a one-cell outline. Each drag spans it to ende(), which
 * subclasses may override, and a cancel clears the outline and preview.
 */
#include "rahmenwerkzeug.h"

#include "feldformen.h"
#include "werkzeugsteuerung.h"

bool RahmenWerkzeug::druecken(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    m_anfang = zelle;
    steuerung.setRahmen(ZellRechteck(zelle, zelle), false);
    return true;
}

void RahmenWerkzeug::ziehen(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    steuerung.setRahmen(ZellRechteck(m_anfang, ende(steuerung, zelle)), false);
}

void RahmenWerkzeug::abbrechen(Werkzeugsteuerung &steuerung)
{
    steuerung.setRahmen({}, false);
    steuerung.setVorschau({});
}
