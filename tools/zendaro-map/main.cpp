// zendaro-map: create, check, normalise and render Kronvale map files.

#include "argumente.h"
#include "befehle.h"
#include "laden.h"
#include "statistikbefehl.h"
#include "zeichenmodul.h"

#include "apperror.h"
#include "argumentname.h"
#include "ioerror.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>

namespace {

// One subcommand. main finds it by name and parses with optionen. It then checks the positional
// count, a required output and aufrufFehler, in that order, before calling ausfuehren.
struct Befehl
{
    const char *name;
    const char *hilfe;
    QStringList optionen;
    // The count must match exactly; fewer or more is a usage error.
    int positionen; // required positional arguments
    bool ausgabePflicht;
    // For render, "render karte.map bild.png" has two positionals where one is required, so the
    // last one becomes the output when -o is absent.
    bool ausgabeAlsPosition; // the output may follow as one more positional argument
    std::function<int(const Argumente &, Ausgaben)> ausfuehren;
    // Returns an empty string when the arguments are acceptable; null skips this step.
    QString (*aufrufFehler)(const Argumente &) = nullptr; // further usage checks
};

// Printed to standard output for an explicit help request, and to standard error with code 64 when
// the command is missing or unknown.
const char *kUebersicht =
    "Aufruf: zendaro-map BEFEHL [ARGUMENTE]\n"
    "\n"
    "Befehle:\n"
    "  new        die Startkarte schreiben\n"
    "  check      eine Kartendatei prüfen\n"
    "  normalize  eine Kartendatei neu schreiben\n"
    "  render     eine Karte als Bild zeichnen (PNG oder BMP)\n"
    "  generate   eine Zufallskarte schreiben\n"
    "  thumbnail  eine Vorschau für Dateimanager zeichnen (PNG)\n"
    "  stats      Gelände, Bereiche und Landflächen einer Karte zählen\n"
    "\n"
    "zendaro-map BEFEHL --help zeigt die Hilfe eines Befehls.\n";

// Searched in order by exact name. Each optionen list may hold only options ArgumenteLesen knows
// by name or through ZahlBereich, since any other allowed option would be parsed as --scale.
const Befehl kBefehle[] = {
    {"new",
     "Aufruf: zendaro-map new [-o DATEI] [--seiten N] [--name TEXT] [--zeitlimit N]\n"
     "Schreibt die Startkarte (4 Seiten zu 176 Feldern, leerer Name, Zeitlimit 0)\n"
     "nach DATEI oder auf die Standardausgabe.\n"
     "--seiten     statt dessen eine neue Karte aus N Seiten (1 bis 16) zu 176\n"
     "             Feldern nur Gras, wie \"Neue Karte...\" im Editor\n"
     "--name       Name der Karte, höchstens 255 Zeichen\n"
     "--zeitlimit  Zeitlimit in Runden, 10 bis 200\n",
     {"-o", "--seiten", "--name", "--zeitlimit"}, 0, false, false, NeuBefehl},
    {"check",
     "Aufruf: zendaro-map check DATEI [--kanten] [--symmetrie MODUS]\n"
     "Prüft eine Kartendatei und gibt eine Zusammenfassung aus.\n"
     "--kanten  nennt dazu jedes Feld, dessen Bild an einer gemeinsamen Ecke\n"
     "          nicht zu einem Nachbarn passt (Seite, Feld, Zeile, Spalte)\n"
     "--symmetrie  nennt jedes Feld, dessen Ecken nicht zu denen seiner\n"
     "          Spiegelbilder passen; MODUS links-rechts, oben-unten, vierfach\n"
     "          oder punkt\n"
     "Rückgabe: 0 gültige Karte, 1 keine gültige Karte oder (mit --kanten)\n"
     "Kantenfehler oder (mit --symmetrie) Spiegelfehler, 2 Ein-/Ausgabefehler.\n",
     {"--kanten", "--symmetrie"}, 1, false, false, PruefBefehl, SymmetrieAufrufFehler},
    {"normalize",
     "Aufruf: zendaro-map normalize DATEI [-o AUSGABE]\n"
     "Liest eine Karte und schreibt sie in der Normalform zurück (nach AUSGABE,\n"
     "sonst über DATEI).\n"
     "Rückgabe: 0 geschrieben, 1 keine gültige Karte, 2 Ein-/Ausgabefehler.\n",
     {"-o"}, 1, false, false, NormalisierBefehl},
    {"render",
     "Aufruf: zendaro-map render DATEI [-o] BILD.png|BILD.bmp [--tiles ORDNER] [--scale F]\n"
     "Zeichnet alle Seiten in ihrer quadratischen Anordnung als ein Bild; die\n"
     "Endung von BILD wählt PNG oder BMP.\n"
     "--tiles  Ordner mit Scene1.scn, Scene2.scn, Scene3.scn\n"
     "         (sonst Arbeitsordner, Programmordner, Datenordner)\n"
     "--scale  Maßstab von 0.01 bis 8, Vorgabe 1\n"
     "Rückgabe: 0 geschrieben, 1 keine gültige Karte oder ein Bild über\n"
     "100000000 Pixel, 2 Ein-/Ausgabefehler.\n",
     {"-o", "--tiles", "--scale"}, 1, true, true, ZeichenBefehl, ZeichenAufrufFehler},
    {"generate",
     "Aufruf: zendaro-map generate --seiten N --seed S [--wasser P] [--sand P]\n"
     "                             [--wald P] [--strassen N] [--varianten 0|1]\n"
     "                             [--symmetrie MODUS] -o DATEI\n"
     "Schreibt eine Zufallskarte: dieselben Einstellungen ergeben dieselbe Karte\n"
     "wie \"Zufallskarte ...\" im Editor, Byte für Byte.\n"
     "--seiten     Seitenzahl von 1 bis 16\n"
     "--seed       Startwert des Zufalls von 0 bis 2147483647\n"
     "--wasser     Anteil Wasser an der Fläche in Prozent, 0 bis 60, Vorgabe 20\n"
     "--sand       Anteil Sand an der Fläche in Prozent, 0 bis 60, Vorgabe 15\n"
     "--wald       Anteil Wald an den Feldern in Prozent, 0 bis 60, Vorgabe 15\n"
     "--strassen   Zahl der Straßen von 0 bis 6, Vorgabe 2\n"
     "--varianten  1 mischt Wiese und Sand aus ihren Varianten (Vorgabe), 0 nicht\n"
     "--symmetrie  aus (Vorgabe), links-rechts, oben-unten, vierfach oder punkt:\n"
     "             ein Teil wird erzeugt und gespiegelt\n"
     "Rückgabe: 0 geschrieben, 2 Ein-/Ausgabefehler.\n",
     {"-o", "--seiten", "--seed", "--wasser", "--sand", "--wald", "--strassen", "--varianten",
      "--symmetrie"}, 0, true, false,
     ZufallBefehl, ZufallAufrufFehler},
    {"stats",
     "Aufruf: zendaro-map stats DATEI [--bereiche seiten|haelften|viertel]\n"
     "                         [--symmetrie MODUS] [--json]\n"
     "Zählt die Felder der Karte nach Gelände (wasser, sand, wiese, wald, strasse,\n"
     "fels, sonstige), ganz und je Bereich, dazu die Landflächen und Gewässer\n"
     "und ob jeder Bereich jeden anderen über Land erreicht, mit dem kürzesten\n"
     "Weg in Feldern zwischen ihren Mitten.\n"
     "--bereiche  je Seite (Vorgabe), linke und rechte Hälfte oder Viertel\n"
     "--symmetrie  zählt dazu die Felder, die MODUS (links-rechts, oben-unten,\n"
     "            vierfach, punkt) brechen; Bereiche sind ohne --bereiche\n"
     "            die Hälften oder Viertel des Modus\n"
     "--json      als JSON mit felder, gelaende, bereiche, landflaechen,\n"
     "            gewaesser, verbunden, wege, mit --symmetrie auch\n"
     "            spiegelfehler und spiegelfehlerfelder\n"
     "Rückgabe: 0 gezählt, 1 keine gültige Karte, 2 Ein-/Ausgabefehler.\n",
     {"--bereiche", "--symmetrie", "--json"}, 1, false, false, StatistikBefehl, StatistikAufrufFehler},
    {"thumbnail",
     "Aufruf: zendaro-map thumbnail DATEI BILD GRÖSSE [--tiles ORDNER]\n"
     "Zeichnet die Karte als PNG, dessen längere Seite GRÖSSE Pixel (1 bis 2048)\n"
     "misst, als Vorschau für Dateimanager (zendaro.thumbnailer).\n"
     "--tiles  Ordner mit Scene1.scn, Scene2.scn, Scene3.scn\n"
     "Rückgabe: 0 geschrieben, 1 keine gültige Karte oder ein Bild über\n"
     "16000000 Pixel, 2 Ein-/Ausgabefehler.\n",
     {"--tiles"}, 3, false, false, VorschauBefehl, VorschauAufrufFehler},
};

// What a command printed must reach its reader: a full disk or a closed pipe
// behind standard output shows only when the stream is flushed, and then the
// command has not done its job.
int AusgabeAbschliessen(QTextStream &out, QTextStream &err)
{
    // The Qt stream is flushed into stdio first, then stdio to the descriptor. The reverse order
    // would leave text in the Qt buffer unchecked.
    out.flush();
    // Cleared so that a value left by an earlier call is not reported.
    errno = 0;
    // ferror keeps the error indicator of any earlier failed write, so output lost before this
    // flush is still caught even when fflush itself succeeds.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return Ende::Ok;
    // The stream has dropped the cause of an earlier failed write; a full
    // disk is what stops output to a file.
    const int os = errno;
    Melden(err, errorBoxText(ioErrorText(os != 0 ? ioErrorFromErrno(os, false) : IoFehler::ZuWenigSpeicherplatz)));
    return Ende::EaFehler;
}

} // namespace

int main(int argc, char *argv[])
{
    // Past a file size limit a write fails with EFBIG, which is reported like
    // a full disk, instead of the signal killing the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    // Arguments are checked on the raw argv before any stream is set up. A failure is printed
    // through stdio and exits with 2.
    if (const auto name = UndarstellbaresArgument(argc, argv)) {
        std::fprintf(stderr, "zendaro-map: %s\n", qUtf8Printable(UndarstellbarMeldung(*name)));
        return Ende::EaFehler;
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const Ausgaben io{out, err};
    // mid(1) drops the program name.
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        // With no command, the overview goes to standard error as a usage error.
        err << kUebersicht;
        return Ende::Aufruf;
    }
    // The first word picks the command; the rest go to ArgumenteLesen, which never sees the
    // command name.
    const QString name = args.takeFirst();
    // "help" is accepted only as the first word; after a command, only --help and -h are.
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        out << kUebersicht;
        return AusgabeAbschliessen(out, err);
    }
    for (const Befehl &befehl : kBefehle) {
        if (name != QLatin1String(befehl.name))
            continue;
        Argumente a = ArgumenteLesen(args, befehl.optionen);
        // Applies only when -o was not given and exactly one extra positional is present. A second
        // extra one is left for the count check below.
        if (befehl.ausgabeAlsPosition && a.ausgabe.isEmpty() && a.positionen.size() == befehl.positionen + 1)
            a.ausgabe = a.positionen.takeLast();
        // Help is answered before the usage checks, so "render --help" needs no file. A parse
        // error met before --help still wins.
        if (a.hilfe) {
            out << befehl.hilfe;
            return AusgabeAbschliessen(out, err);
        }
        QString fehler = a.fehler;
        // "check a.map b.map" has 2 positionals for 1 required and gets "zu viele Argumente";
        // "check" alone gets "Dateiname fehlt".
        if (fehler.isEmpty() && a.positionen.size() != befehl.positionen)
            fehler = a.positionen.size() < befehl.positionen ? QStringLiteral("Dateiname fehlt")
                                                             : QStringLiteral("zu viele Argumente");
        if (fehler.isEmpty() && befehl.ausgabePflicht && a.ausgabe.isEmpty())
            fehler = QStringLiteral("-o fehlt");
        // Command-specific checks run last and only when the generic ones passed, so they may rely
        // on the positional count and the output.
        if (fehler.isEmpty() && befehl.aufrufFehler)
            fehler = befehl.aufrufFehler(a);
        if (!fehler.isEmpty()) {
            // The message goes through Melden, so control characters in a user's word are escaped.
            // The command's help follows it.
            Melden(err, QStringLiteral("zendaro-map %1: %2").arg(name, fehler));
            err << befehl.hilfe;
            return Ende::Aufruf;
        }
        // A listing that did not reach its reader outweighs what it says:
        // `check --kanten` with faults must not pass for a short listing.
        const int ende = befehl.ausfuehren(a, io);
        // Output is flushed and checked after every command, whatever its result.
        const int ausgabe = AusgabeAbschliessen(out, err);
        // check --kanten returning 1 while standard output is a closed pipe exits with 2.
        return ausgabe != Ende::Ok ? ausgabe : ende;
    }
    // No command name matched: a message, the overview and code 64.
    Melden(err, QStringLiteral("zendaro-map: unbekannter Befehl %1").arg(name));
    err << kUebersicht;
    return Ende::Aufruf;
}
