/*
 * Holds one map, its file name and a QUndoStack. Creating, opening and reading replace the map
 * directly and clear the history. Field, property, size and random-map edits are pushed as undo
 * commands that change the map through karteFuerBefehle. The stack's clean flag, inverted, drives
 * geaendertGewechselt.
 */
#include "kartendokument.h"

#include "apperror.h"
#include "dateiersetzen.h"
#include "eigenschaftenaendern.h"
#include "feldbilder.h"
#include "felderschritt.h"
#include "groesseaendern.h"
#include "kartendatei.h"

#include <algorithm>
#include <memory>

KartenDokument::KartenDokument(QObject *parent) : QObject(parent)
{
    // cleanChanged reports clean and the signal reports modified, so the value is negated.
    connect(&m_verlauf, &QUndoStack::cleanChanged, this, [this](bool sauber) { emit geaendertGewechselt(!sauber); });
}

// The history empties itself as it goes, and its listeners (the window that
// owns this document, say) may be half gone by then: nobody hears of it.
KartenDokument::~KartenDokument()
{
    m_verlauf.disconnect();
}

void KartenDokument::dateinameSetzen(const QString &dateiname)
{
    // An unchanged name emits nothing.
    if (dateiname == m_dateiname)
        return;
    m_dateiname = dateiname;
    emit dateinameGeaendert(m_dateiname);
}

void KartenDokument::startKarteAnlegen(const QStringList &blattOrdner)
{
    StandardKarteAnlegen(m_karte, blattOrdner);
    neuBeginnen();
}

void KartenDokument::neu(const KartenEigenschaften &eigenschaften)
{
    // seiten 0 keeps the current size.
    if (eigenschaften.seiten != 0)
        StandardGroesseSetzen(m_karte, eigenschaften.seiten);
    m_karte.KartenName = eigenschaften.name;
    m_karte.ZeitLimit = eigenschaften.zeitLimit;
    // Pages and fields count from 1, bounded by MaxSeiten and MaxFelder; every field gets code 1.
    const int seiten = std::min<int>(m_karte.AnzahlSeiten, MaxSeiten);
    const int felder = std::clamp(m_karte.AnzahlFelder, 0, MaxFelder);
    for (int seite = 1; seite <= seiten; ++seite)
        std::fill_n(m_karte.Felder[seite].begin() + 1, felder, std::uint8_t(1));
    dateinameSetzen({});
    neuBeginnen();
}

bool KartenDokument::lesen(const QString &pfad)
{
    // Works on a copy, and m_karte is replaced only after the read and the size check both pass. A
    // false return or a throw therefore leaves it unchanged.
    auto neu = std::make_unique<TKarte>(m_karte);
    if (!DateiLesen(*neu, pfad))
        return false;
    // The view scales the tile images to the field size: a forged one would
    // make it build gigabytes.
    if (neu->FeldGroesse > MaxFeldGroesse)
        throw AppError(QStringLiteral("Die Karte hat Felder von %1 Pixeln; Zendaro bearbeitet Felder bis %2 Pixel")
                           .arg(neu->FeldGroesse)
                           .arg(MaxFeldGroesse));
    m_karte = std::move(*neu);
    return true;
}

bool KartenDokument::oeffnen(const QString &pfad)
{
    if (!lesen(pfad))
        return false;
    dateinameSetzen(pfad);
    neuBeginnen();
    return true;
}

bool KartenDokument::rettungskopieOeffnen(const QString &kopie)
{
    if (!lesen(kopie))
        return false;
    dateinameSetzen({});
    neuBeginnen();
    // clear() left the stack clean, and resetClean makes no state clean. The copy then counts as
    // modified until it is saved, even after undoing.
    m_verlauf.resetClean();
    return true;
}

void KartenDokument::speichern(const QString &pfad, bool direkt)
{
    if (direkt)
        DateiUeberschreiben(pfad, KartenText(m_karte, m_karte.KartenName));
    else
        DateiSchreiben(m_karte, pfad, m_karte.KartenName);
    // Reached only if the write did not throw, so a failed save keeps the old name and clean
    // state.
    dateinameSetzen(pfad);
    m_verlauf.setClean();
}

void KartenDokument::feldBilderFreigeben()
{
    m_karte.FeldBilder = {};
}

void KartenDokument::neuBeginnen()
{
    // clear() empties the history and leaves the stack clean.
    m_verlauf.clear();
    emit anordnungGeaendert();
    emit eigenschaftenGeaendert();
}

bool KartenDokument::felderSetzen(const QString &name, std::span<const FeldCode> felder, int druck)
{
    const int seiten = std::min<int>(m_karte.AnzahlSeiten, MaxSeiten);
    const int anzahl = std::min(m_karte.AnzahlFelder, MaxFelder);
    FeldAenderungen aenderungen;
    for (const FeldCode &feld : felder) {
        // Codes outside the page or field range are dropped; e.g. with 4 pages, one for page 5.
        if (feld.seite < 1 || feld.seite > seiten || feld.feld < 1 || feld.feld > anzahl)
            continue;
        const std::uint8_t alt = m_karte.Felder[feld.seite][std::size_t(feld.feld)];
        if (alt != feld.code)
            aenderungen.eintragen({feld.seite, feld.feld}, alt, feld.code);
    }
    if (aenderungen.leer())
        return false;
    // The stack owns the step and runs its redo() on push, which applies the codes.
    m_verlauf.push(new FelderSchritt(*this, name, std::move(aenderungen), druck));
    return true;
}

void KartenDokument::eigenschaftenAendern(const KartenEigenschaften &eigenschaften)
{
    // Child commands attach to this parent. It is pushed only if a child was added; otherwise the
    // unique_ptr deletes it.
    auto schritt = std::make_unique<QUndoCommand>(QStringLiteral("Eigenschaften"));
    if (eigenschaften.name != m_karte.KartenName || eigenschaften.zeitLimit != m_karte.ZeitLimit)
        new EigenschaftenAendern(*this, eigenschaften.name, eigenschaften.zeitLimit, schritt.get());
    if (eigenschaften.seiten != 0 && !HatStandardGroesse(m_karte, eigenschaften.seiten)) {
        // The size is what the user will look for in the history.
        schritt->setText(QStringLiteral("Größe"));
        new GroesseAendern(*this, eigenschaften.seiten, schritt.get());
    }
    if (schritt->childCount() > 0)
        m_verlauf.push(schritt.release());
}

void KartenDokument::zufallskarteAnlegen(const ZufallskartenEinstellungen &einstellungen)
{
    // Built on a copy of the current map, so name and time limit carry over into the new state.
    auto neu = std::make_unique<TKarte>(m_karte);
    ZufallskarteErzeugen(*neu, einstellungen);
    m_verlauf.push(new GroesseAendern(*this, *neu, QStringLiteral("Zufallskarte")));
}
