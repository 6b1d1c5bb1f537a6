/*
 * A line tool. The press sets both ends on the pressed cell, and each drag moves only the end.
 * After every change the preview is rebuilt from the brush's footprint at the start plus its track
 * along FeldLinie4 to the end. The release clears the preview and paints those cells once, under
 * the tool's name. A cancel only clears the preview.
 */
#include "linienwerkzeug.h"

#include "editierstand.h"
#include "feldformen.h"
#include "maler.h"
#include "pinselwerkzeug.h"
#include "werkzeugsteuerung.h"

LinienWerkzeug::LinienWerkzeug(Werkzeugsteuerung &steuerung)
    : Werkzeug({QStringLiteral("Linie"), QStringLiteral("Linie"), QStringLiteral("&Linie"),
                QKeySequence(Qt::Key_L), 10171},
               steuerung)
{
}

bool LinienWerkzeug::druecken(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    m_anfang = m_ende = zelle;
    steuerung.setVorschau(PinselVorschau(steuerung, zellen(steuerung)));
    return true;
}

void LinienWerkzeug::ziehen(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    m_ende = zelle;
    steuerung.setVorschau(PinselVorschau(steuerung, zellen(steuerung)));
}

void LinienWerkzeug::loslassen(Werkzeugsteuerung &steuerung)
{
    steuerung.setVorschau({});
    steuerung.malen(zellen(steuerung), Malart::Pinsel, info().name);
    steuerung.gemaltMelden();
}

void LinienWerkzeug::abbrechen(Werkzeugsteuerung &steuerung)
{
    steuerung.setVorschau({});
}

std::vector<VorschauFeld> LinienWerkzeug::vorschau(Werkzeugsteuerung &steuerung, QPoint zelle)
{
    // Before a press there is no line yet, so the preview is just the brush's footprint at the
    // pointer.
    return PinselVorschau(steuerung, steuerung.stand().pinsel().abdruck(zelle));
}

std::vector<QPoint> LinienWerkzeug::zellen(Werkzeugsteuerung &steuerung) const
{
    const Pinsel &pinsel = steuerung.stand().pinsel();
    // The start's footprint comes first, then the brush's track along the line. Cells where the
    // two overlap are kept twice here.
    std::vector<QPoint> linie = pinsel.abdruck(m_anfang);
    const std::vector<QPoint> spur = pinsel.spur(FeldLinie4(m_anfang, m_ende));
    linie.insert(linie.end(), spur.begin(), spur.end());
    return linie;
}
