#include "einstellung.h"

namespace {

// Raised when the meaning of stored values changes; files of a newer
// version are left alone.
constexpr int Version = 1;

const QString VersionSchluessel = QStringLiteral("version");

bool VonNeuererVersion(QSettings &speicher)
{
    bool zahl = false;
    const int version = speicher.value(VersionSchluessel, Version).toInt(&zahl);
    return zahl && version > Version;
}

} // namespace

// A damaged file is read as empty and overwritten by the next write; one of
// a newer version is neither read nor written, so that version keeps it.
bool EinstellungenLesbar(QSettings &speicher)
{
    return speicher.status() == QSettings::NoError && !VonNeuererVersion(speicher);
}

bool EinstellungenZumSchreibenVorbereiten(QSettings &speicher)
{
    if (VonNeuererVersion(speicher))
        return false;
    if (speicher.status() != QSettings::NoError)
        speicher.clear();
    speicher.setValue(VersionSchluessel, Version);
    return true;
}

namespace einstellung_detail {

// Text files hold "true"/"false"; anything else is no switch.
std::optional<bool> alsSchalter(const QVariant &wert)
{
    if (wert.typeId() == QMetaType::Bool)
        return wert.toBool();
    const QString text = wert.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<int> alsZahl(const QVariant &wert)
{
    bool zahl = false;
    const int n = wert.toInt(&zahl);
    return zahl ? std::optional(n) : std::nullopt;
}

} // namespace einstellung_detail

void Einstellungsliste::lesen(QSettings &speicher) const
{
    for (const auto &eintrag : m_eintraege)
        eintrag->lesen(speicher);
}

void Einstellungsliste::schreiben(QSettings &speicher) const
{
    if (!EinstellungenZumSchreibenVorbereiten(speicher))
        return;
    for (const auto &eintrag : m_eintraege)
        eintrag->schreiben(speicher);
    speicher.sync();
}

QStringList Einstellungsliste::schluessel() const
{
    QStringList liste;
    for (const auto &eintrag : m_eintraege)
        liste << eintrag->schluessel();
    return liste;
}
