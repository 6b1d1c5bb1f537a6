/*
 * Runs the new, check, normalize and generate subcommands and the extra usage checks of render and
 * generate, each on a TKarte held on the heap. Loading goes through Laden and writing through
 * Schreiben. Both turn failures into a message on the error stream plus an Ende code. Every
 * command returns the exit code that main passes on.
 */
#include "befehle.h"

#include "apperror.h"
#include "bildformat.h"
#include "ioerror.h"
#include "kantenfehler.h"
#include "kartendatei.h"
#include "laden.h"
#include "statistikbefehl.h"
#include "zufallskarte.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <unistd.h>

namespace {

// "1 Seite", "4 Seiten".
QString Anzahl(std::int64_t anzahl, const char *einzahl, const char *mehrzahl)
{
    // Only exactly 1 takes the singular, so 0 reads "0 Seiten".
    return QString::number(anzahl) + QLatin1Char(' ') + QLatin1String(anzahl == 1 ? einzahl : mehrzahl);
}

// Saves under the map's own name. An AppError becomes an escaped message and code 2; other
// exceptions are not caught here.
int Schreiben(const TKarte &karte, const QString &datei, Ausgaben io)
{
    try {
        DateiSchreiben(karte, datei, karte.KartenName);
    } catch (const AppError &e) {
        Melden(io.err, errorBoxText(e.message()));
        return Ende::EaFehler;
    }
    return Ende::Ok;
}

// Lists the fields whose corners disagree with a neighbour, rows and columns
// counted from 1 like the field numbers; 1 when there are any.
int KantenMelden(const TKarte &karte, Ausgaben io)
{
    // The field list is printed before the summary line.
    const std::vector<FeldOrt> fehler = KantenFehler(karte);
    FelderAusgeben(karte, fehler, io);
    if (fehler.empty()) {
        io.out << "Kanten: keine Fehler" << Qt::endl;
        return Ende::Ok;
    }
    io.out << QStringLiteral("Kanten: %1 mit Fehlern").arg(Anzahl(std::int64_t(fehler.size()), "Feld", "Felder"))
           << Qt::endl;
    return Ende::KantenFehler;
}

} // namespace

void FelderAusgeben(const TKarte &karte, const std::vector<FeldOrt> &felder, Ausgaben io)
{
    // The floor of 1 keeps the division defined when Spalten gives 0. With 16 columns, field 17 is
    // row 16 / 16 + 1 = 2 and column 16 % 16 + 1 = 1.
    const int spalten = std::max(Spalten(karte), 1);
    for (const FeldOrt &ort : felder)
        io.out << QStringLiteral("Seite %1, Feld %2, Zeile %3, Spalte %4")
                      .arg(ort.seite)
                      .arg(ort.feld)
                      .arg((ort.feld - 1) / spalten + 1)
                      .arg((ort.feld - 1) % spalten + 1)
               << Qt::endl;
}

int NeuBefehl(const Argumente &a, Ausgaben io)
{
    auto karte = std::make_unique<TKarte>();
    // seiten stays 0 unless --seiten was given.
    if (a.seiten > 0) {
        // From an empty grid, every page is new and so plain grass.
        StandardGroesseSetzen(*karte, std::uint8_t(a.seiten));
    } else {
        StandardFelderAnlegen(*karte);
    }
    // value_or keeps the fresh map's defaults when --name or --zeitlimit is absent.
    karte->KartenName = a.name.value_or(karte->KartenName);
    karte->ZeitLimit = a.zeitLimit.value_or(karte->ZeitLimit);
    if (a.ausgabe.isEmpty()) {
        const QByteArray text = KartenText(*karte, karte->KartenName);
        // Unbuffered, so a full disk or a closed pipe shows at write() and
        // is not lost in a flush at exit.
        QFile ausgabe;
        // errno is cleared so that only this open and write can set it. A short write that leaves
        // it at 0 is reported as a full disk.
        errno = 0;
        if (!ausgabe.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered)
            || ausgabe.write(text) != text.size()) {
            const int os = errno;
            Melden(io.err, errorBoxText(ioErrorText(os != 0 ? ioErrorFromErrno(os, false) : IoFehler::ZuWenigSpeicherplatz)));
            return Ende::EaFehler;
        }
        return Ende::Ok;
    }
    return Schreiben(*karte, a.ausgabe, io);
}

int PruefBefehl(const Argumente &a, Ausgaben io)
{
    auto karte = std::make_unique<TKarte>();
    // main has already checked that exactly one positional is present, so first() is valid. Laden
    // has printed its own message, so its code is passed on unchanged.
    if (const int ende = Laden(*karte, a.positionen.first(), io); ende != Ende::Ok)
        return ende;
    const QString &datei = a.positionen.first();
    // One arg() over all values: a "%1" inside a name stays literal text.
    io.out << QStringLiteral("%1: Name \"%2\", Zeitlimit %3, %4 zu %5, Seite %6 × %7 Pixel, Feldgröße %8")
                  .arg(Sichtbar(QFileInfo(datei).fileName()), Sichtbar(karte->KartenName),
                       Anzahl(karte->ZeitLimit, "Runde", "Runden"), Anzahl(karte->AnzahlSeiten, "Seite", "Seiten"),
                       Anzahl(karte->AnzahlFelder, "Feld", "Feldern"), QString::number(karte->SeitenBreite),
                       QString::number(karte->SeitenHoehe), QString::number(karte->FeldGroesse))
           << Qt::endl;
    // Both checks run even when the first one finds faults, and the larger code is returned.
    const int kanten = a.kanten ? KantenMelden(*karte, io) : Ende::Ok;
    const int symmetrie = a.symmetrie.isEmpty() ? Ende::Ok : SymmetrieMelden(*karte, a, io);
    return std::max(kanten, symmetrie);
}

int NormalisierBefehl(const Argumente &a, Ausgaben io)
{
    auto karte = std::make_unique<TKarte>();
    const QString &datei = a.positionen.first();
    if (const int ende = Laden(*karte, datei, io); ende != Ende::Ok)
        return ende;
    // Without -o the input file is overwritten.
    return Schreiben(*karte, a.ausgabe.isEmpty() ? datei : a.ausgabe, io);
}

QString ZeichenAufrufFehler(const Argumente &a)
{
    if (BildFormatFuerName(a.ausgabe))
        return {};
    return QStringLiteral("%1 hat keine Bildendung: erlaubt sind .png und .bmp").arg(a.ausgabe);
}

int ZufallBefehl(const Argumente &a, Ausgaben io)
{
    ZufallskartenEinstellungen e;
    // Copies an option into a setting only when it was given, cast to that setting's type. Absent
    // options keep the defaults of ZufallskartenEinstellungen. The ranges were already checked
    // while parsing.
    const auto zahl = [&a](const char *option, auto &wert) {
        if (const auto it = a.zahlen.find(QLatin1String(option)); it != a.zahlen.end())
            wert = std::remove_reference_t<decltype(wert)>(it->second);
    };
    e.seiten = a.seiten;
    zahl("--seed", e.saat);
    zahl("--wasser", e.wasser);
    zahl("--sand", e.sand);
    zahl("--wald", e.wald);
    zahl("--strassen", e.strassen);
    zahl("--varianten", e.variantenMischen);
    if (!a.symmetrie.isEmpty())
        e.symmetrie = *SpiegelungZuName(a.symmetrie);
    auto karte = std::make_unique<TKarte>();
    ZufallskarteErzeugen(*karte, e);
    return Schreiben(*karte, a.ausgabe, io);
}

QString ZufallAufrufFehler(const Argumente &a)
{
    // The checks run in this order, and the first failure is the one reported.
    if (a.seiten == 0)
        return QStringLiteral("--seiten fehlt");
    if (!a.zahlen.contains(QStringLiteral("--seed")))
        return QStringLiteral("--seed fehlt");
    if (!a.symmetrie.isEmpty() && !SpiegelungZuName(a.symmetrie))
        return QStringLiteral("--symmetrie erwartet aus, links-rechts, oben-unten, vierfach oder punkt, nicht %1")
            .arg(a.symmetrie);
    return {};
}
