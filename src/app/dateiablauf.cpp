#include "dateiablauf.h"

#include "apperror.h"
#include "dateiersetzen.h"
#include "dateiname.h"
#include "kartendokument.h"

#include <QFileInfo>

namespace {

const QString Unbenannt = QStringLiteral("Unbenannt");
const QString AussenGeaendertText = QStringLiteral("Die Datei wurde außerhalb von Zendaro geändert.");

using Frage = DateiFragen::Frage;
using Antwort = DateiFragen::Antwort;

// Keeps the file's present content as NAME~ before it is replaced: one
// generation, itself replaced whole, so a failure leaves the old copy. It is
// as private as the map.
void SicherungskopieAnlegen(const QString &pfad)
{
    if (QFileInfo(pfad).isFile())
        DateiKopieren(pfad, pfad + u'~');
}

} // namespace

DateiAblauf::DateiAblauf(KartenDokument &dokument, DateiFragen &fragen, QObject *parent)
    : QObject(parent), m_dokument(dokument), m_fragen(fragen)
{
    // An atomic rename over the file ends the watch on it; the folder's
    // change brings it back.
    connect(&m_waechter, &QFileSystemWatcher::fileChanged, this, &DateiAblauf::dateiGeaendert);
    connect(&m_waechter, &QFileSystemWatcher::directoryChanged, this, &DateiAblauf::dateiGeaendert);
}

SpeicherAntwort DateiAblauf::speichernFragen()
{
    switch (m_fragen.fragen(Frage::Speichern, m_dokument.dateiname())) {
    case Antwort::Ja:
        return speichern() ? SpeicherAntwort::Gespeichert : SpeicherAntwort::Abgebrochen;
    case Antwort::Nein:
        return SpeicherAntwort::NichtGespeichert;
    default:
        return SpeicherAntwort::Abgebrochen;
    }
}

bool DateiAblauf::schliessen()
{
    return !m_dokument.istGeaendert() || speichernFragen() != SpeicherAntwort::Abgebrochen;
}

// Cancel in the dialog cancels the new map as well.
bool DateiAblauf::neu()
{
    if (!schliessen())
        return false;
    const std::optional<KartenEigenschaften> eigenschaften = m_fragen.eigenschaftenWaehlen(true);
    if (!eigenschaften)
        return false;
    m_dokument.neu(*eigenschaften);
    dateiMerken();
    return true;
}

bool DateiAblauf::oeffnen()
{
    if (!schliessen())
        return false;
    const QString pfad = m_fragen.oeffnenWaehlen();
    return !pfad.isEmpty() && lesen(pfad);
}

bool DateiAblauf::oeffnen(const QString &pfad)
{
    return schliessen() && lesen(pfad);
}

bool DateiAblauf::lesen(const QString &pfad)
{
    // The map changes only when the whole file is a valid map.
    const DateiStand stand = DateiStandLesen(pfad);
    if (!m_dokument.oeffnen(pfad)) {
        m_fragen.keineKarte(pfad);
        return false;
    }
    m_pfad = pfad;
    m_stand = stand;
    dateiBeobachten();
    emit gelesen(pfad);
    return true;
}

bool DateiAblauf::speichern()
{
    if (m_dokument.dateiname().isEmpty())
        return speichernUnter();
    return schreiben(m_dokument.dateiname());
}

bool DateiAblauf::speichernUnter()
{
    // Declining the extension warning starts over, with the name first.
    for (;;) {
        const QString &name = m_dokument.karte().KartenName;
        if (name.isEmpty() || name == Unbenannt) {
            if (const auto eigenschaften = m_fragen.eigenschaftenWaehlen(false))
                m_dokument.eigenschaftenAendern(*eigenschaften);
        }
        QString pfad;
        do {
            pfad = m_fragen.speichernWaehlen();
            if (pfad.isEmpty())
                return false;
        } while (QFileInfo::exists(pfad) && pfad != m_dokument.dateiname()
                 && m_fragen.fragen(Frage::Ersetzen, pfad) != Antwort::Ja);
        if (!KartenErweiterung(DateiErweiterung(pfad)) && m_fragen.fragen(Frage::Erweiterung, pfad) != Antwort::Ja)
            continue;
        return schreiben(pfad);
    }
}

bool DateiAblauf::schreiben(const QString &pfad)
{
    // The file this map came from or went to may have been rewritten by
    // another program or editor since: overwriting it would lose that.
    if (pfad == m_pfad && m_stand.vorhanden) {
        const DateiStand jetzt = DateiStandLesen(pfad);
        if (jetzt.vorhanden && jetzt != m_stand) {
            switch (m_fragen.fragen(Frage::AussenGeaendert, pfad)) {
            case Antwort::Ja:
                break;
            case Antwort::Nein:
                return speichernUnter();
            default:
                return false;
            }
        }
    }
    // Neither a temporary file nor a backup fits in a read-only folder: the
    // map can only be written in place, after asking.
    const bool direkt = NurDirektSchreibbar(pfad);
    if (direkt && m_fragen.fragen(Frage::DirektSchreiben, pfad) != Antwort::Ja)
        return false;
    if (!direkt && m_sicherungskopie())
        SicherungskopieAnlegen(pfad);
    m_dokument.speichern(pfad, direkt);
    m_pfad = pfad;
    m_stand = DateiStandLesen(pfad);
    dateiBeobachten();
    emit geschrieben(pfad);
    return true;
}

void DateiAblauf::dateiMerken()
{
    m_pfad = m_dokument.dateiname();
    m_stand = m_pfad.isEmpty() ? DateiStand() : DateiStandLesen(m_pfad);
    dateiBeobachten();
}

void DateiAblauf::dateiBeobachten()
{
    m_gemeldet = m_stand;
    if (const QStringList alte = m_waechter.files() + m_waechter.directories(); !alte.isEmpty())
        m_waechter.removePaths(alte);
    if (m_pfad.isEmpty())
        return;
    m_waechter.addPath(m_pfad);
    m_waechter.addPath(QFileInfo(m_pfad).absolutePath());
}

void DateiAblauf::dateiGeaendert()
{
    if (m_pfad.isEmpty())
        return;
    if (!m_waechter.files().contains(m_pfad) && QFileInfo::exists(m_pfad))
        m_waechter.addPath(m_pfad);
    const DateiStand jetzt = DateiStandLesen(m_pfad);
    // Our own write, a file not there for the moment of a rename, or a change
    // already reported.
    if (!jetzt.vorhanden || jetzt == m_stand || jetzt == m_gemeldet)
        return;
    m_gemeldet = jetzt;
    if (m_dokument.istGeaendert()) {
        m_fragen.hinweisen(AussenGeaendertText);
        return;
    }
    if (m_fragen.fragen(Frage::NeuLaden, m_pfad) != Antwort::Ja)
        return;
    // Called by the watcher, not by a command that would show the error.
    try {
        lesen(m_pfad);
    } catch (const AppError &fehler) {
        m_fragen.hinweisen(fehler.message());
    }
}
