/*
 * Builds each tool's checkable action from its info and turns a draft's changed fields into
 * preview tiles. The base tool's drag, release, cancel and preview hooks do nothing, so a tool
 * overrides only the steps of a press it uses.
 */
#include "werkzeug.h"

#include "feldentwurf.h"
#include "helpcontexts.h"
#include "werkzeugsteuerung.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

std::vector<VorschauFeld> VorschauVon(const FeldEntwurf &entwurf, const FeldRaster &raster)
{
    std::vector<VorschauFeld> felder;
    for (const FeldCode &feld : entwurf.aenderungen())
        felder.push_back({raster.pixel(raster.zelle({feld.seite, feld.feld})), feld.code});
    return felder;
}

Werkzeug::Werkzeug(const WerkzeugInfo &info, Werkzeugsteuerung &steuerung)
    : QObject(&steuerung), m_info(info), m_aktion(new QAction(info.menueText, this))
{
    setObjectName(info.id);
    m_aktion->setObjectName(info.id);
    // The picture that resources/generators/werkzeugsymbole draws for the id.
    m_aktion->setIcon(QIcon(QPixmap(QStringLiteral(":/toolbar/") + info.id.toLower())));
    m_aktion->setShortcut(info.taste);
    // The tooltip pairs the name with the shortcut in the platform's own key notation.
    m_aktion->setToolTip(QStringLiteral("%1 (%2)").arg(info.name, info.taste.toString(QKeySequence::NativeText)));
    m_aktion->setProperty(HilfeKontextEigenschaft, info.hilfe);
    m_aktion->setCheckable(true);
}

// Tools that finish on the press need nothing more.
void Werkzeug::ziehen(Werkzeugsteuerung &, QPoint) {}

void Werkzeug::loslassen(Werkzeugsteuerung &) {}

void Werkzeug::abbrechen(Werkzeugsteuerung &) {}

std::vector<VorschauFeld> Werkzeug::vorschau(Werkzeugsteuerung &, QPoint)
{
    return {};
}
