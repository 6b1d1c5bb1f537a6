/*
 * Runs the stats command and the mirror check of check --symmetrie on a loaded map, and returns an
 * Ende code. The usage checks StatistikAufrufFehler and SymmetrieAufrufFehler turn the --bereiche
 * and --symmetrie text into an area kind and a mirror mode, or into an error message.
 * StatistikBefehl and SymmetrieMelden dereference those conversions directly, so they rely on the
 * checks having passed first. StatistikBefehl passes a KartenStatistik to either the JSON builder
 * or the text writer, and adds the mirror faults only when a mode other than Aus is active.
 */
#include "statistikbefehl.h"

#include "kartenstatistik.h"
#include "laden.h"
#include "spiegelfehler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <memory>
#include <optional>

namespace {

// Ties each --bereiche spelling to its area kind, so that ArtZuName can look it up by a linear
// scan of kBereiche.
struct BereichsName
{
    const char *name;
    BereichsArt art;
};

constexpr std::array<BereichsName, 3> kBereiche = {{
    {"seiten", BereichsArt::Seiten},
    {"haelften", BereichsArt::Haelften},
    {"viertel", BereichsArt::Viertel},
}};

// An empty name gives Seiten, which only makes an absent option pass the usage check, because
// StatistikBefehl takes the mirror mode's areas instead. An unknown name gives nullopt.
std::optional<BereichsArt> ArtZuName(const QString &name)
{
    if (name.isEmpty())
        return BereichsArt::Seiten;
    for (const BereichsName &b : kBereiche)
        if (name == QLatin1String(b.name))
            return b.art;
    return std::nullopt;
}

QJsonObject GelaendeJson(const GelaendeZahlen &z)
{
    QJsonObject gruppen;
    // Each group becomes one key, named by GruppenSchluessel, holding that group's field count.
    for (FeldGruppe g : AlleFeldGruppen)
        gruppen.insert(QLatin1String(GruppenSchluessel(g)), z[g]);
    return gruppen;
}

QJsonObject FlaechenJson(const Flaechen &f)
{
    return {{QStringLiteral("anzahl"), f.anzahl}, {QStringLiteral("groesste"), f.groesste}};
}

// The mirror mode --symmetrie names; Aus when it is not given.
std::optional<Spiegelung> SpiegelungVon(const Argumente &a)
{
    return a.symmetrie.isEmpty() ? Spiegelung::Aus : SpiegelungZuName(a.symmetrie);
}

QJsonObject StatistikJson(const KartenStatistik &s)
{
    QJsonArray bereiche;
    for (const GelaendeZahlen &b : s.bereiche)
        bereiche.append(QJsonObject{{QStringLiteral("felder"), b.felder}, {QStringLiteral("gelaende"), GelaendeJson(b)}});
    // Each area has a row and a column in the way matrix, so n areas give an n by n grid.
    const int n = static_cast<int>(s.bereiche.size());
    QJsonArray wege;
    for (int von = 0; von < n; ++von) {
        QJsonArray zeile;
        for (int nach = 0; nach < n; ++nach)
            zeile.append(s.weg(von, nach) < 0 ? QJsonValue() : QJsonValue(s.weg(von, nach)));
        wege.append(zeile);
    }
    return {
        {QStringLiteral("felder"), s.gesamt.felder},
        {QStringLiteral("gelaende"), GelaendeJson(s.gesamt)},
        {QStringLiteral("bereiche"), bereiche},
        {QStringLiteral("landflaechen"), FlaechenJson(s.land)},
        {QStringLiteral("gewaesser"), FlaechenJson(s.wasser)},
        {QStringLiteral("verbunden"), s.verbunden},
        {QStringLiteral("wege"), wege},
    };
}

// "wasser 22 (3,1 %), sand 0 (0,0 %), ..."
QString GelaendeText(const GelaendeZahlen &z)
{
    QStringList teile;
    for (FeldGruppe g : AlleFeldGruppen) {
        // The guard keeps a map or area with no fields at 0 %. For 22 water fields out of 700, the
        // share is 3.142… and prints as "3,1", with a decimal comma.
        const double anteil = z.felder > 0 ? 100.0 * z[g] / z.felder : 0.0;
        teile << QStringLiteral("%1 %2 (%3 %)")
                     .arg(QLatin1String(GruppenSchluessel(g)))
                     .arg(z[g])
                     .arg(QString::number(anteil, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    return teile.join(QLatin1String(", "));
}

void StatistikText(const KartenStatistik &s, QTextStream &out)
{
    out << QStringLiteral("Felder: %1").arg(s.gesamt.felder) << Qt::endl;
    out << QStringLiteral("Gelände: %1").arg(GelaendeText(s.gesamt)) << Qt::endl;
    // Areas are numbered from 1 for the reader, while s.bereiche is indexed from 0.
    for (std::size_t i = 0; i < s.bereiche.size(); ++i)
        out << QStringLiteral("Bereich %1: %2 Felder, %3").arg(i + 1).arg(s.bereiche[i].felder).arg(GelaendeText(s.bereiche[i]))
            << Qt::endl;
    out << QStringLiteral("Landflächen: %1, die größte %2 Felder").arg(s.land.anzahl).arg(s.land.groesste) << Qt::endl;
    out << QStringLiteral("Gewässer: %1, das größte %2 Felder").arg(s.wasser.anzahl).arg(s.wasser.groesste) << Qt::endl;
    out << QStringLiteral("Bereiche über Land verbunden: %1").arg(QLatin1String(s.verbunden ? "ja" : "nein")) << Qt::endl;
    const int n = static_cast<int>(s.bereiche.size());
    // Only pairs with von < nach are printed, so each pair appears once: four areas give six
    // lines. The JSON form, by contrast, holds the full matrix.
    for (int von = 0; von < n; ++von)
        for (int nach = von + 1; nach < n; ++nach) {
            const int weg = s.weg(von, nach);
            out << QStringLiteral("Weg über Land von Bereich %1 zu %2: %3")
                       .arg(von + 1)
                       .arg(nach + 1)
                       .arg(weg < 0 ? QStringLiteral("keiner") : QStringLiteral("%1 Felder").arg(weg))
                << Qt::endl;
        }
}

} // namespace

// The result is empty when the option is absent or names a real mode. An unknown name or an
// explicit Aus both get the message, which lists every mode except Aus.
QString SymmetrieAufrufFehler(const Argumente &a)
{
    const std::optional<Spiegelung> spiegelung = SpiegelungVon(a);
    if (a.symmetrie.isEmpty() || (spiegelung && *spiegelung != Spiegelung::Aus))
        return {};
    QStringList namen;
    for (Spiegelung s : Spiegelungen())
        if (s != Spiegelung::Aus)
            namen << SpiegelungName(s);
    return QStringLiteral("--symmetrie erwartet %1, nicht %2").arg(namen.join(QLatin1String(", ")), a.symmetrie);
}

QString StatistikAufrufFehler(const Argumente &a)
{
    if (!ArtZuName(a.bereiche))
        return QStringLiteral("--bereiche erwartet seiten, haelften oder viertel, nicht %1").arg(a.bereiche);
    return SymmetrieAufrufFehler(a);
}

int SymmetrieMelden(const TKarte &karte, const Argumente &a, Ausgaben io)
{
    // The mirror mode is dereferenced unchecked, so SymmetrieAufrufFehler must have returned empty
    // first.
    const std::vector<FeldOrt> fehler = SpiegelFehler(karte, *SpiegelungVon(a));
    FelderAusgeben(karte, fehler, io);
    if (fehler.empty()) {
        io.out << QStringLiteral("Symmetrie %1: keine Fehler").arg(a.symmetrie) << Qt::endl;
        return Ende::Ok;
    }
    // "Feld" is used for exactly one faulty field and "Felder" otherwise. Any fault makes the exit
    // code SymmetrieFehler rather than Ok.
    io.out << QStringLiteral("Symmetrie %1: %2 %3 mit Fehlern")
                  .arg(a.symmetrie)
                  .arg(fehler.size())
                  .arg(QLatin1String(fehler.size() == 1 ? "Feld" : "Felder"))
           << Qt::endl;
    return Ende::SymmetrieFehler;
}

int StatistikBefehl(const Argumente &a, Ausgaben io)
{
    auto karte = std::make_unique<TKarte>();
    // The map file is the first positional argument. A load failure's Ende code is passed on
    // unchanged.
    if (const int ende = Laden(*karte, a.positionen.first(), io); ende != Ende::Ok)
        return ende;
    const Spiegelung spiegelung = *SpiegelungVon(a);
    // The mirror mode's areas unless others are asked for.
    const BereichsArt art = a.bereiche.isEmpty() ? BereicheDerSpiegelung(spiegelung) : *ArtZuName(a.bereiche);
    const KartenStatistik s = StatistikErheben(*karte, art);
    // The faults are computed for every mode but only reported when the mode is not Aus.
    const std::vector<FeldOrt> fehler = SpiegelFehler(*karte, spiegelung);
    if (a.json) {
        QJsonObject json = StatistikJson(s);
        if (spiegelung != Spiegelung::Aus) {
            QJsonArray felder;
            for (const FeldOrt &ort : fehler)
                felder.append(QJsonObject{{QStringLiteral("seite"), ort.seite}, {QStringLiteral("feld"), ort.feld}});
            json.insert(QStringLiteral("spiegelfehler"), int(fehler.size()));
            json.insert(QStringLiteral("spiegelfehlerfelder"), felder);
        }
        io.out << QJsonDocument(json).toJson(QJsonDocument::Indented);
        // Unlike SymmetrieMelden, stats ends with Ok even when mirror faults were found.
        return Ende::Ok;
    }
    StatistikText(s, io.out);
    if (spiegelung != Spiegelung::Aus)
        io.out << QStringLiteral("Spiegelfehler (%1): %2 Felder").arg(a.symmetrie).arg(fehler.size()) << Qt::endl;
    return Ende::Ok;
}
