/*
 * Turns a subcommand's words into an Argumente and stops at the first usage error, with GanzeZahl
 * and ZahlBereich supplying the range checks. Each word is a help request, a positional, a switch,
 * or an option that takes the next word as its value. Only options in the caller's list are
 * accepted, and a repeated option overwrites its earlier value.
 */
#include "argumente.h"

#include "bildformat.h"
#include "kartendatei.h"
#include "zufallskarte.h"

#include <array>

namespace {

// A whole number from `von` to `bis`; 0 with the usage error set otherwise.
int GanzeZahl(const QString &option, const QString &wert, int von, int bis, QString &fehler)
{
    bool ok = false;
    const int zahl = wert.toInt(&ok);
    // Both ends are inclusive: for --seiten, "16" passes, while "17" or "x" sets the error.
    if (ok && zahl >= von && zahl <= bis)
        return zahl;
    fehler = QStringLiteral("%1 erwartet eine ganze Zahl von %2 bis %3, nicht %4").arg(option).arg(von).arg(bis).arg(wert);
    // The 0 lands in the target field, but ArgumenteLesen returns as soon as fehler is set, so
    // nothing reads it.
    return 0;
}

} // namespace

Argumente ArgumenteLesen(const QStringList &args, const QStringList &erlaubt)
{
    Argumente a;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &wort = args[i];
        // Help is noted and parsing goes on. A usage error found earlier still returns at once, so
        // words after a bad option, --help included, are never read.
        if (wort == QLatin1String("--help") || wort == QLatin1String("-h")) {
            a.hilfe = true;
            continue;
        }
        // A lone "-" counts as a positional, like any word without a leading dash.
        if (!wort.startsWith(QLatin1Char('-')) || wort == QLatin1String("-")) {
            a.positionen << wort;
            continue;
        }
        if (!erlaubt.contains(wort)) {
            a.fehler = QStringLiteral("unbekannte Option %1").arg(wort);
            return a;
        }
        if (wort == QLatin1String("--kanten")) {
            a.kanten = true;
            continue;
        }
        if (wort == QLatin1String("--json")) {
            a.json = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            a.fehler = QStringLiteral("Option %1 braucht einen Wert").arg(wort);
            return a;
        }
        // The next word is taken as the value even when it starts with a dash: "--name -x" names
        // the map "-x".
        const QString &wert = args[++i];
        if (wort == QLatin1String("-o")) {
            a.ausgabe = wert;
        } else if (wort == QLatin1String("--tiles")) {
            a.kacheln = wert;
        } else if (wort == QLatin1String("--name")) {
            if (wert.size() > MaxNamenLaenge)
                a.fehler = QStringLiteral("--name erlaubt höchstens %1 Zeichen, nicht %2").arg(MaxNamenLaenge).arg(wert.size());
            a.name = wert;
        } else if (wort == QLatin1String("--bereiche")) {
            a.bereiche = wert;
        } else if (wort == QLatin1String("--symmetrie")) {
            a.symmetrie = wert;
        } else if (wort == QLatin1String("--seiten")) {
            a.seiten = GanzeZahl(wort, wert, 1, 16, a.fehler);
        } else if (wort == QLatin1String("--zeitlimit")) {
            a.zeitLimit = GanzeZahl(wort, wert, 10, 200, a.fehler);
        } else if (const auto bereich = ZahlBereich(wort)) {
            bool ok = false;
            const qint64 zahl = wert.toLongLong(&ok);
            if (!ok || zahl < bereich->von || zahl > bereich->bis) {
                a.fehler = QStringLiteral("%1 erwartet eine ganze Zahl von %2 bis %3, nicht %4")
                               .arg(wort, QString::number(bereich->von), QString::number(bereich->bis), wert);
                return a;
            }
            a.zahlen[wort] = zahl;
        } else {
            // Any allowed option not matched above ends up here and is read as the scale, so an
            // option list may only name options this chain knows.
            bool ok = false;
            a.massstab = wert.toDouble(&ok);
            if (!ok || !MassstabGueltig(a.massstab)) {
                a.fehler = QStringLiteral("--scale erwartet eine Zahl von %1 bis %2, nicht %3")
                               .arg(QString::number(MinMassstab), QString::number(MaxMassstab), wert);
                return a;
            }
        }
        if (!a.fehler.isEmpty())
            return a;
    }
    return a;
}

std::optional<Bereich> ZahlBereich(const QString &option)
{
    using E = ZufallskartenEinstellungen;
    struct Eintrag
    {
        const char *name;
        Bereich bereich;
    };
    static constexpr std::array<Eintrag, 6> kBereiche = {{
        {"--seed", {0, E::MaxSaat}},
        {"--wasser", {0, E::MaxAnteil}},
        {"--sand", {0, E::MaxAnteil}},
        {"--wald", {0, E::MaxAnteil}},
        {"--strassen", {0, E::MaxStrassen}},
        {"--varianten", {0, 1}},
    }};
    // Linear search with an exact, case-sensitive match over the six entries.
    for (const Eintrag &e : kBereiche)
        if (option == QLatin1String(e.name))
            return e.bereich;
    return std::nullopt;
}
