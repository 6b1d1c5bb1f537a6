/*
 * Drives DateiAblauf on a real KartenDokument in a temporary folder. The user's answers come from
 * a Skript, which also records every question, file dialog and properties dialog it is shown. init
 * gives each test a fresh folder, document, script and flow, and cleanup takes them down with the
 * flow first. Table-driven cases cover saving over a file changed on disk, the order of prompts
 * for New, Open, close, Save As and Save, and opens that fail. Other cases check the extension and
 * picture-name helpers, the window's own boxes through FensterFragen and ModalFolge, backup
 * copies, and watching the open file.
 */
#include "dateiablauf.h"
#include "apperror.h"
#include "dateidialog.h"
#include "dateiname.h"
#include "fensterdateifragen.h"
#include "kartendatei.h"
#include "kartendokument.h"
#include "modalfolge.h"
#include "tdialog1.h"

#include <QDir>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

#include <sys/stat.h>

namespace {

using Frage = DateiFragen::Frage;
using Antwort = DateiFragen::Antwort;

// Answers from a script and notes what was asked: questions by their kind,
// file dialogs as "öffnen"/"speichern", the properties dialog as "Eigenschaften".
class Skript : public DateiFragen
{
public:
    // Every question, file dialog and properties dialog in the order asked; the tests compare the
    // whole list.
    QStringList gefragt;
    // Answers are taken front first; when they run out, fragen answers Abbrechen.
    std::deque<Antwort> antworten;
    std::deque<QString> dateien;   // an empty name cancels the dialog
    QStringList hinweise;
    // Returned as it is by eigenschaftenWaehlen; left empty, it stands for a cancelled dialog.
    std::optional<KartenEigenschaften> eigenschaften;

    Antwort fragen(Frage frage, const QString &) override
    {
        // The names are indexed by the Frage value, so their order must follow the enum's.
        static const char *const namen[] = {"Speichern", "Ersetzen", "Erweiterung", "DirektSchreiben",
                                            "AussenGeaendert", "NeuLaden"};
        gefragt << namen[int(frage)];
        if (antworten.empty())
            return Antwort::Abbrechen;
        const Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
    // Both file dialogs share one queue of names and are told apart only by the word recorded in
    // gefragt.
    QString oeffnenWaehlen() override { return datei(QStringLiteral("öffnen")); }
    QString speichernWaehlen() override { return datei(QStringLiteral("speichern")); }
    std::optional<KartenEigenschaften> eigenschaftenWaehlen(bool) override
    {
        gefragt << QStringLiteral("Eigenschaften");
        return eigenschaften;
    }
    void keineKarte(const QString &) override { gefragt << QStringLiteral("keineKarte"); }
    void hinweisen(const QString &text) override { hinweise << text; }

private:
    // An empty queue also returns an empty name, so a dialog without a scripted name counts as
    // cancelled.
    QString datei(const QString &welcher)
    {
        gefragt << welcher;
        if (dateien.empty())
            return {};
        QString d = dateien.front();
        dateien.pop_front();
        return d;
    }
};

// A missing or unreadable file reads as an empty array, which the backup checks compare against.
QByteArray lesen(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// QVERIFY in a void helper returns only from the helper; the failure is still recorded for the
// running test.
void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
}

// The window's answers on a bare widget, with its dialogs made as the window
// makes them.
struct FensterFragen
{
    // Members are built in declaration order, so fenster exists before it becomes the parent of
    // the dialogs, and fragen is made last from all the others.
    explicit FensterFragen(const TKarte &karte) : eigenschaften(karte, &fenster)
    {
        oeffnen.vorbereiten(&fenster, QFileDialog::AcceptOpen, {}, {});
        speichern.vorbereiten(&fenster, QFileDialog::AcceptSave, {}, {});
    }

    QWidget fenster;
    DateiDialog oeffnen;
    DateiDialog speichern;
    TDialog1 eigenschaften;
    QStatusBar status;
    FensterDateiFragen fragen{fenster, oeffnen, speichern, eigenschaften, status};
};

// What another program does to the map's file between open and save.
enum class Fremd : std::uint8_t { Nichts, ErsetztDurchUmbenennen, ImOrtUmgeschrieben, Geloescht };

} // namespace

// Registered with the meta-type system so these enums can serve as QTest data columns.
Q_DECLARE_METATYPE(Fremd)
Q_DECLARE_METATYPE(Frage)

class DateiAblaufTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<KartenDokument> dok;
    std::unique_ptr<Skript> skript;
    std::unique_ptr<DateiAblauf> ablauf;

    QString pfad(const QString &name) const { return ordner->filePath(name); }

    // Saved as NAME, read back, then renamed in the map: modified.
    void geoeffnetUndGeaendert(const QString &datei)
    {
        // The file is opened through the flow rather than the document alone, so later saves are
        // checked against what was read.
        dok->eigenschaftenAendern({QStringLiteral("Alt"), 0, 0});
        dok->speichern(datei);
        QVERIFY(ablauf->oeffnen(datei));
        dok->eigenschaftenAendern({QStringLiteral("Neu"), 0, 0});
        QVERIFY(dok->istGeaendert());
    }

private slots:
    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        dok = std::make_unique<KartenDokument>();
        dok->startKarteAnlegen();
        skript = std::make_unique<Skript>();
        ablauf = std::make_unique<DateiAblauf>(*dok, *skript);
    }

    void cleanup()
    {
        // The flow goes first, since it holds the script and the document; the old folder is
        // removed when the next init replaces it.
        ablauf.reset();
        skript.reset();
        dok.reset();
    }

    // A file changed on disk since it was read is never overwritten without
    // asking: Überschreiben writes, "Als neue Datei" goes to Save As,
    // Abbrechen writes nothing. An untouched or vanished file is written at once.
    void saveChecksTheFileOnDisk_data()
    {
        QTest::addColumn<Fremd>("fremd");
        QTest::addColumn<QList<Antwort>>("antworten");
        QTest::addColumn<QStringList>("gefragt");
        QTest::addColumn<bool>("ueberschrieben");   // the map's file holds the map
        QTest::addColumn<bool>("neueDatei");        // neu.map holds the map
        const QList<Antwort> keine;
        // With no changes since opening, the file is written without any question.
        QTest::newRow("unchanged") << Fremd::Nichts << keine << QStringList{} << true << false;
        // A deleted file gets no question and is simply written again.
        QTest::newRow("vanished") << Fremd::Geloescht << keine << QStringList{} << true << false;
        QTest::newRow("replaced, cancelled")
            << Fremd::ErsetztDurchUmbenennen << QList{Antwort::Abbrechen} << QStringList{"AussenGeaendert"} << false
            << false;
        QTest::newRow("replaced, overwritten")
            << Fremd::ErsetztDurchUmbenennen << QList{Antwort::Ja} << QStringList{"AussenGeaendert"} << true << false;
        // Nein to the outside-change question leads on to the Save As dialog, which the script
        // answers with neu.map.
        QTest::newRow("rewritten in place, saved as a new file")
            << Fremd::ImOrtUmgeschrieben << QList{Antwort::Nein} << QStringList{"AussenGeaendert", "speichern"} << false
            << true;
    }

    void saveChecksTheFileOnDisk()
    {
        QFETCH(Fremd, fremd);
        QFETCH(QList<Antwort>, antworten);
        QFETCH(QStringList, gefragt);
        QFETCH(bool, ueberschrieben);
        QFETCH(bool, neueDatei);
        const QString datei = pfad("karte.map");
        geoeffnetUndGeaendert(datei);
        // The outside content differs from the read one only in the map's name, so searching the
        // file for "Neu" tells whose content is there.
        const QByteArray fremdInhalt = lesen(datei).replace("Alt", "Xyz");
        if (fremd == Fremd::ErsetztDurchUmbenennen) {
            schreiben(pfad("anders"), fremdInhalt);
            // Removing and renaming puts a new file at the same path, as another program's atomic
            // save does.
            QVERIFY(QFile::remove(datei) && QFile::rename(pfad("anders"), datei));
        } else if (fremd == Fremd::ImOrtUmgeschrieben) {
            schreiben(datei, fremdInhalt);   // same size, maybe within the same clock tick
        } else if (fremd == Fremd::Geloescht) {
            QVERIFY(QFile::remove(datei));
        }
        // The script always offers neu.map; only the rows that reach Save As use it.
        skript->antworten.assign(antworten.begin(), antworten.end());
        skript->dateien = {pfad("neu.map")};
        const bool geschrieben = ablauf->speichern();
        QCOMPARE(skript->gefragt, gefragt);
        QCOMPARE(geschrieben, ueberschrieben || neueDatei);
        QCOMPARE(lesen(datei).contains("Neu"), ueberschrieben);
        // A declined write must leave the other program's content as it was.
        if (fremd != Fremd::Nichts && fremd != Fremd::Geloescht && !ueberschrieben)
            QCOMPARE(lesen(datei), fremdInhalt);
        QCOMPARE(lesen(pfad("neu.map")).contains("Neu"), neueDatei);
        // A successful write clears the modified flag; no write leaves it set.
        QCOMPARE(dok->istGeaendert(), !geschrieben);
        // Once written, the next save asks nothing more.
        if (geschrieben) {
            skript->gefragt.clear();
            dok->eigenschaftenAendern({QStringLiteral("Noch"), 0, 0});
            // After a write, the file on disk counts as the flow's own again, so this second save
            // asks nothing.
            QVERIFY(ablauf->speichern());
            QCOMPARE(skript->gefragt, QStringList{});
        }
    }

    // The commands' questions in order, and what they lead to. A Yes whose
    // Save writes nothing abandons the command as Cancel does; so does a
    // Yes whose write fails, with the error for the window to show.
    void commandsAskInOrder_data()
    {
        QTest::addColumn<int>("befehl");           // 0 New, 1 Open, 2 close, 3 Save As, 4 Save
        QTest::addColumn<QString>("name");         // the map's name before
        QTest::addColumn<QString>("dateiname");    // the map's file before, if any
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QList<Antwort>>("antworten");
        QTest::addColumn<QStringList>("dateien");  // chosen in the file dialogs, "" cancels
        QTest::addColumn<QString>("eigenschaften"); // the name given in the properties dialog, "" cancels
        QTest::addColumn<QStringList>("gefragt");
        QTest::addColumn<bool>("ausgefuehrt");
        QTest::addColumn<QString>("fehler");       // the start of the error thrown, "*" any
        QTest::addColumn<QStringList>("danach");   // the files in the folder
        const QString insel = QStringLiteral("Insel");
        const QString frisch = QStringLiteral("Frisch");
        const QStringList nichts;
        const QStringList fertig{"fertig.map"};
        using A = QList<Antwort>;
        // Each row gives the command; the map's name, file and modified state before; the scripted
        // answers, file names and properties; and then the expected questions, result, error start
        // and folder contents.
        QTest::newRow("New, cancelled at the prompt")
            << 0 << insel << "" << true << A{Antwort::Abbrechen} << nichts << frisch << QStringList{"Speichern"}
            << false << "" << fertig;
        QTest::newRow("New, No, then the dialog")
            << 0 << insel << "" << true << A{Antwort::Nein} << nichts << frisch
            << QStringList{"Speichern", "Eigenschaften"} << true << "" << fertig;
        QTest::newRow("New unmodified asks nothing; the dialog cancelled")
            << 0 << insel << "" << false << A{} << nichts << "" << QStringList{"Eigenschaften"} << false << ""
            << fertig;
        QTest::newRow("New, Yes but Save As cancelled")
            << 0 << insel << "" << true << A{Antwort::Ja} << QStringList{""} << frisch
            << QStringList{"Speichern", "speichern"} << false << "" << fertig;
        // The folder fehlt is never created, so the write after Yes fails and throws.
        QTest::newRow("New, Yes but the write fails")
            << 0 << insel << "fehlt/karte.map" << true << A{Antwort::Ja} << nichts << frisch
            << QStringList{"Speichern"} << false << "*" << fertig;
        QTest::newRow("Open, Yes but Save As cancelled")
            << 1 << insel << "" << true << A{Antwort::Ja} << QStringList{""} << frisch
            << QStringList{"Speichern", "speichern"} << false << "" << fertig;
        QTest::newRow("close, Yes but Save As cancelled")
            << 2 << insel << "" << true << A{Antwort::Ja} << QStringList{""} << frisch
            << QStringList{"Speichern", "speichern"} << false << "" << fertig;
        // No closes without writing, and nein.map never appears in the folder.
        QTest::newRow("close, No writes nothing")
            << 2 << insel << "nein.map" << true << A{Antwort::Nein} << nichts << frisch << QStringList{"Speichern"}
            << true << "" << fertig;
        QTest::newRow("close, Yes writes the map's file")
            << 2 << insel << "ende.map" << true << A{Antwort::Ja} << nichts << frisch << QStringList{"Speichern"}
            << true << "" << QStringList{"ende.map", "fertig.map"};
        QTest::newRow("close unmodified asks nothing")
            << 2 << insel << "" << false << A{} << nichts << frisch << nichts << true << "" << fertig;
        // No to replacing brings the save dialog back, and its empty name cancels.
        QTest::newRow("Save As over another file: No, then cancel")
            << 3 << insel << "" << true << A{Antwort::Nein} << QStringList{"fertig.map", ""} << frisch
            << QStringList{"speichern", "Ersetzen", "speichern"} << false << "" << fertig;
        // Replacing keeps the old file as fertig.map~.
        QTest::newRow("Save As over another file: Yes")
            << 3 << insel << "" << true << A{Antwort::Ja} << QStringList{"fertig.map"} << frisch
            << QStringList{"speichern", "Ersetzen"} << true << "" << QStringList{"fertig.map", "fertig.map~"};
        // The map's own file needs no replace question, but its previous content is still kept as
        // fertig.map~.
        QTest::newRow("Save As over the map's own file asks nothing")
            << 3 << insel << "fertig.map" << true << A{} << QStringList{"fertig.map"} << frisch
            << QStringList{"speichern"} << true << "" << QStringList{"fertig.map", "fertig.map~"};
        // Declining the .txt warning returns to the save dialog, which the next empty name
        // cancels.
        QTest::newRow("Save As .txt declined, then cancel")
            << 3 << insel << "" << true << A{Antwort::Nein} << QStringList{"karte.txt", ""} << frisch
            << QStringList{"speichern", "Erweiterung", "speichern"} << false << "" << fertig;
        QTest::newRow("Save As .txt taken")
            << 3 << insel << "" << true << A{Antwort::Ja} << QStringList{"karte.txt"} << frisch
            << QStringList{"speichern", "Erweiterung"} << true << "" << QStringList{"fertig.map", "karte.txt"};
        // .qkm, and .Map in whatever case, pass without the extension warning.
        QTest::newRow("Save As .qkm") << 3 << insel << "" << true << A{} << QStringList{"karte.qkm"} << frisch
                                      << QStringList{"speichern"} << true << "" << QStringList{"fertig.map", "karte.qkm"};
        QTest::newRow("Save As .Map") << 3 << insel << "" << true << A{} << QStringList{"karte.Map"} << frisch
                                      << QStringList{"speichern"} << true << "" << QStringList{"fertig.map", "karte.Map"};
        // A map without a name first gets one in the properties dialog, here Küste, and only then
        // is a file chosen.
        QTest::newRow("Save without a name asks for one first")
            << 4 << "" << "" << true << A{} << QStringList{"k.map"} << QStringLiteral("Küste")
            << QStringList{"Eigenschaften", "speichern"} << true << "" << QStringList{"fertig.map", "k.map"};
        // seltsam.txt is already the map's file, so Save opens no dialog and gives no extension
        // warning.
        QTest::newRow("Save with a file writes at once, whatever its extension")
            << 4 << insel << "seltsam.txt" << true << A{} << nichts << frisch << nichts << true << ""
            << QStringList{"fertig.map", "seltsam.txt"};
    }

    void commandsAskInOrder()
    {
        QFETCH(int, befehl);
        QFETCH(QString, name);
        QFETCH(QString, dateiname);
        QFETCH(bool, geaendert);
        QFETCH(QList<Antwort>, antworten);
        QFETCH(QStringList, dateien);
        QFETCH(QString, eigenschaften);
        QFETCH(QStringList, gefragt);
        QFETCH(bool, ausgefuehrt);
        QFETCH(QString, fehler);
        QFETCH(QStringList, danach);
        // fertig.map holds a marker text, so the cases that write nothing can show it was not
        // overwritten.
        schreiben(pfad("fertig.map"), "fertig");
        dok->eigenschaftenAendern({name, 0, 0});
        if (!dateiname.isEmpty())
            dok->dateinameSetzen(pfad(dateiname));
        // setClean marks the current undo state as saved, which gives an unmodified document.
        if (!geaendert)
            dok->verlauf().setClean();
        // The map's text before the command, to show that a command not carried out changed
        // nothing.
        const QByteArray vorher = KartenText(dok->karte(), {});
        skript->antworten.assign(antworten.begin(), antworten.end());
        for (const QString &d : dateien)
            skript->dateien.push_back(d.isEmpty() ? d : pfad(d));
        if (!eigenschaften.isEmpty())
            skript->eigenschaften = KartenEigenschaften{eigenschaften, 0, 0};
        bool ergebnis = false;
        QString geworfen;
        // An AppError is caught so its message can be matched against the row's expected start.
        try {
            switch (befehl) {
            case 0: ergebnis = ablauf->neu(); break;
            case 1: ergebnis = ablauf->oeffnen(); break;
            case 2: ergebnis = ablauf->schliessen(); break;
            case 3: ergebnis = ablauf->speichernUnter(); break;
            default: ergebnis = ablauf->speichern(); break;
            }
        } catch (const AppError &e) {
            geworfen = e.message();
        }
        QCOMPARE(skript->gefragt, gefragt);
        QCOMPARE(ergebnis, ausgefuehrt);
        // "*" accepts any message, while an empty expectation requires that nothing was thrown.
        if (fehler == u'*')
            QVERIFY(!geworfen.isEmpty());
        else
            QVERIFY2(fehler.isEmpty() ? geworfen.isEmpty() : geworfen.startsWith(fehler), qPrintable(geworfen));
        // QDir sorts entries by name, ignoring case, unless told otherwise, which fixes the order
        // of the expected lists.
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), danach);
        if (!ausgefuehrt) {
            QCOMPARE(KartenText(dok->karte(), {}), vorher);
            QCOMPARE(dok->istGeaendert(), geaendert);
            QCOMPARE(lesen(pfad("fertig.map")), QByteArray("fertig"));
        } else if (befehl == 0) {
            // A meadow of the size and name chosen, without a file.
            QCOMPARE(dok->karte().KartenName, eigenschaften);
            QVERIFY(dok->dateiname().isEmpty());
            QVERIFY(!dok->istGeaendert());
            for (int s = 1; s <= dok->karte().AnzahlSeiten; ++s)
                for (int f = 1; f <= 176; ++f)
                    QCOMPARE(dok->karte().Felder[s][f], std::uint8_t(1));
        } else if (befehl >= 3 || danach.size() > 1) {
            QVERIFY(lesen(dok->dateiname()).contains(dok->karte().KartenName.toLatin1()));
            QVERIFY(!dok->dateiname().isEmpty());
            QVERIFY(!dok->istGeaendert());
        }
    }

    // Open replaces the map only with a valid map; otherwise everything
    // stays as it was, and the window is told what went wrong.
    void openThatFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");   // null: no file at all; "|": a pipe
        QTest::addColumn<QStringList>("gefragt");
        QTest::addColumn<QString>("fehler");
        const QStringList oeffnen{"Speichern", "öffnen"};
        QTest::newRow("missing") << "fehlt.map" << QByteArray() << oeffnen << "Datei nicht gefunden";
        // A wrong header is reported through keineKarte rather than thrown, so no error text is
        // expected.
        QTest::newRow("wrong header") << "kaputt.map" << QByteArray("keine Karte\r\n\r\n")
                                      << QStringList{"Speichern", "öffnen", "keineKarte"} << "";
        QTest::newRow("pipe") << "pipe.map" << QByteArray("|") << oeffnen
                              << "pipe.map ist keine gewöhnliche Datei und wird nicht gelesen";
    }

    void openThatFails()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, gefragt);
        QFETCH(QString, fehler);
        if (inhalt == "|")
            QCOMPARE(::mkfifo(QFile::encodeName(pfad(name)).constData(), 0600), 0);
        else if (!inhalt.isNull())
            schreiben(pfad(name), inhalt);
        dok->eigenschaftenAendern({QStringLiteral("Vorher"), 0, 0});
        dok->dateinameSetzen(pfad("vorher.map"));
        const QByteArray vorher = KartenText(dok->karte(), {});
        // Nein to the save prompt, then the scripted file in the open dialog.
        skript->antworten = {Antwort::Nein};
        skript->dateien = {pfad(name)};
        QString geworfen;
        try {
            QVERIFY(!ablauf->oeffnen());
        } catch (const AppError &e) {
            geworfen = e.message();
        }
        QCOMPARE(skript->gefragt, gefragt);
        QVERIFY2(fehler.isEmpty() ? geworfen.isEmpty() : geworfen.startsWith(fehler), qPrintable(geworfen));
        // A failed open leaves the map, its file name and the modified flag as they were.
        QCOMPARE(KartenText(dok->karte(), {}), vorher);
        QCOMPARE(dok->dateiname(), pfad("vorher.map"));
        QVERIFY(dok->istGeaendert());
    }

    void openReadsTheFile()
    {
        // A copy of the document's map is cut to one page, filled with code 51 and written
        // directly to the file, so the document itself is untouched until the open.
        TKarte sand = dok->karte();
        StandardGroesseSetzen(sand, 1);
        sand.Felder[1].fill(51);
        DateiSchreiben(sand, pfad("sand.map"), QStringLiteral("Wüste"));
        dok->eigenschaftenAendern({QStringLiteral("Vorher"), 0, 0});
        QSignalSpy gelesen(ablauf.get(), &DateiAblauf::gelesen);
        skript->antworten = {Antwort::Nein};
        skript->dateien = {pfad("sand.map")};
        QVERIFY(ablauf->oeffnen());
        QCOMPARE(skript->gefragt, QStringList({"Speichern", "öffnen"}));
        QCOMPARE(dok->karte().KartenName, QStringLiteral("Wüste"));
        QCOMPARE(dok->karte().AnzahlSeiten, std::uint8_t(1));
        QCOMPARE(dok->karte().Felder[1][2], std::uint8_t(51));
        QCOMPARE(dok->dateiname(), pfad("sand.map"));
        QVERIFY(!dok->istGeaendert());
        // gelesen is emitted once for the successful open.
        QCOMPARE(gelesen.size(), 1);
    }

    void extensionOfAPath()
    {
        QCOMPARE(DateiErweiterung("/a/b/karte.map"), QStringLiteral(".map"));
        // A dot in a folder name is no extension.
        QCOMPARE(DateiErweiterung("/a/b.d/karte"), QString());
        // A trailing dot gives the dot alone.
        QCOMPARE(DateiErweiterung("/a/b/karte."), QStringLiteral("."));
        QCOMPARE(DateiErweiterung("/a/b/k.tar.Qkm"), QStringLiteral(".Qkm"));
        QVERIFY(KartenErweiterung(".Map"));
        QVERIFY(KartenErweiterung(".qKM"));
        QVERIFY(!KartenErweiterung(".mapx"));
        QVERIFY(!KartenErweiterung(""));
        // Only a to z are upper-cased: a dotless i stays what it is.
        QVERIFY(!KartenErweiterung(QStringLiteral(".qkm").replace('k', QChar(0x0138))));

        // The picture a map is exported to: beside its file, or in the folder given.
        QCOMPARE(BildVorschlag("/a/b/tal.v2.map", "Tal", {}, ".png"), QStringLiteral("/a/b/tal.v2.png"));
        QCOMPARE(BildVorschlag("/a/b/tal.map", "Tal", "/x", ".bmp"), QStringLiteral("/x/tal.bmp"));
        // A slash in the map's name becomes an underscore in the picture's file name.
        QCOMPARE(BildVorschlag({}, "Hoch/Tief", "/x", ".bmp"), QStringLiteral("/x/Hoch_Tief.bmp"));
        // A blank name and ".." both fall back to Unbenannt.
        QCOMPARE(BildVorschlag({}, " ", "/x", ".png"), QStringLiteral("/x/Unbenannt.png"));
        QCOMPARE(BildVorschlag({}, "..", "/x", ".png"), QStringLiteral("/x/Unbenannt.png"));
    }

    // The window asks with its own boxes, in its own words; a replacing
    // question defaults to "Nein".
    void windowAsksInItsOwnWords_data()
    {
        QTest::addColumn<Frage>("frage");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("gesehen");
        QTest::addColumn<Antwort>("antwort");
        // Each expected entry is the box's title and text joined by "|", as ModalFolge records
        // them.
        const QString speichern = QStringLiteral("Bestätigen|Sollen die Änderungen in der Karte gespeichert werden?");
        const QString ersetzen = QStringLiteral("Bestätigen|Die Datei fertig.map ist bereits vorhanden.\nSoll sie ersetzt werden?");
        const QString warnung = QStringLiteral("Warnung|Wenn Sie die Spielkarte mit der Erweiterung \".txt\" abspeichern,\n"
                                               " können Sie sie später möglicherweise nicht weiterverwenden.\n Fortfahren?");
        QTest::newRow("save prompt: Yes") << Frage::Speichern << "" << "&Yes" << speichern << Antwort::Ja;
        QTest::newRow("save prompt: No") << Frage::Speichern << "" << "&No" << speichern << Antwort::Nein;
        QTest::newRow("save prompt: Cancel") << Frage::Speichern << "" << "Cancel" << speichern << Antwort::Abbrechen;
        QTest::newRow("replace: Ja") << Frage::Ersetzen << "/x/fertig.map" << "Ja" << ersetzen << Antwort::Ja;
        // Return takes the default button, which for the replace question is Nein.
        QTest::newRow("replace: Enter") << Frage::Ersetzen << "/x/fertig.map" << "" << ersetzen << Antwort::Nein;
        // In the extension warning, OK maps to Ja and Abbrechen to Nein.
        QTest::newRow("extension: OK") << Frage::Erweiterung << "/x/karte.txt" << "OK" << warnung << Antwort::Ja;
        QTest::newRow("extension: Abbrechen") << Frage::Erweiterung << "/x/karte.txt" << "Abbrechen" << warnung
                                              << Antwort::Nein;
    }

    void windowAsksInItsOwnWords()
    {
        QFETCH(Frage, frage);
        QFETCH(QString, datei);
        QFETCH(QString, knopf);
        QFETCH(QString, gesehen);
        QFETCH(Antwort, antwort);
        FensterFragen fenster(dok->karte());
        const ModalFolge::Aktion enter = [](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); };
        // An empty button name in the row means pressing Return instead of clicking a button.
        ModalFolge folge{knopf.isEmpty() ? enter : ModalFolge::knopf(knopf)};
        QCOMPARE(fenster.fragen.fragen(frage, datei), antwort);
        QCOMPARE(folge.gesehen, QStringList{gesehen});
    }

    // Each file dialog keeps the name last chosen in it, and only that.
    void fileDialogsRememberTheirOwnNames()
    {
        // sand.map is created first, so there is a real file to choose.
        schreiben(pfad("sand.map"), "sand");
        FensterFragen fenster(dok->karte());
        ModalFolge folge{ModalFolge::datei(pfad("sand.map"))};
        QCOMPARE(fenster.fragen.oeffnenWaehlen(), pfad("sand.map"));
        QCOMPARE(fenster.oeffnen->selectedFiles().value(0), pfad("sand.map"));
        // The save dialog must not have taken over the name chosen in the open dialog.
        QVERIFY(fenster.speichern->selectedFiles().value(0) != pfad("sand.map"));
    }

    // The properties dialog for a new map offers "Unbenannt"; its Cancel
    // gives nothing, whatever was changed in it.
    void windowPropertiesDialogForANewMap()
    {
        FensterFragen fenster(dok->karte());
        QString vorgabe;
        {
            // Reads the offered name, types into the field and picks another size, then cancels.
            ModalFolge folge{[&vorgabe](QWidget *d) {
                auto *name = d->findChild<QLineEdit *>(QStringLiteral("Edit1"));
                vorgabe = name->text();
                QTest::keyClicks(name, QStringLiteral("Insel"));
                d->findChild<QRadioButton *>(QStringLiteral("Btn16x176Felder"))->click();
                ModalFolge::abbrechen()(d);
            }};
            // Cancel gives no properties, despite the edits.
            QVERIFY(!fenster.fragen.eigenschaftenWaehlen(true));
            QVERIFY(folge.alleBeantwortet());
        }
        QCOMPARE(vorgabe, QStringLiteral("Unbenannt"));
        // Opened again and accepted at once, the dialog still offers Unbenannt, so the cancelled
        // edits were not kept.
        ModalFolge folge{ModalFolge::annehmen()};
        const std::optional<KartenEigenschaften> gewaehlt = fenster.fragen.eigenschaftenWaehlen(true);
        QVERIFY(gewaehlt);
        QCOMPARE(gewaehlt->name, QStringLiteral("Unbenannt"));
    }

    // Saving over a map keeps its previous version as NAME~, one generation;
    // switched off, nothing but the map is written.
    void saveKeepsThePreviousVersion()
    {
        bool sichern = true;
        // The backup setting is asked through the lambda at each save, so changing sichern between
        // saves takes effect.
        ablauf->setSicherungskopie([&] { return sichern; });
        const QString datei = pfad("karte.map");
        dok->dateinameSetzen(datei);
        QByteArray vorige;
        // eins is the first write and finds nothing to keep; zwei and drei each keep the file
        // before them; vier is written with backups off, so karte.map~ still holds zwei.
        for (const char *name : {"eins", "zwei", "drei", "vier"}) {
            sichern = QByteArray(name) != "vier";
            dok->eigenschaftenAendern({QString::fromLatin1(name), 0, 0});
            const QByteArray alt = lesen(datei);
            QVERIFY(ablauf->speichern());
            // vorige moves on only when a backup was due and there was a file to keep.
            if (sichern && !alt.isEmpty())
                vorige = alt;
            QCOMPARE(lesen(datei + '~'), vorige);
        }
        QVERIFY(lesen(datei + '~').contains("zwei"));
        QCOMPARE(skript->gefragt, QStringList{});
    }

    // While the map is open its file is watched, also across an atomic
    // rename: unmodified, the change is offered for reloading; modified, it
    // is said once in the status bar and asked at the next save.
    void watchedFileChange()
    {
        const QString datei = pfad("karte.map");
        dok->eigenschaftenAendern({QStringLiteral("Alt"), 0, 0});
        dok->speichern(datei);
        // The file is opened through the flow, which watches it from here on.
        QVERIFY(ablauf->oeffnen(datei));
        const QByteArray fremd = lesen(datei).replace("Alt", "Xyz");
        skript->antworten = {Antwort::Ja};
        schreiben(pfad("anders"), fremd);
        // A replacement by rename gives a new file at the watched path, and the watch must still
        // see later changes there.
        QVERIFY(QFile::remove(datei) && QFile::rename(pfad("anders"), datei));
        // QTRY_COMPARE lets the event loop run until the change has been noticed and the map
        // reloaded.
        QTRY_COMPARE(dok->karte().KartenName, QStringLiteral("Xyz"));
        QCOMPARE(skript->gefragt, QStringList{"NeuLaden"});
        QVERIFY(!dok->istGeaendert());

        // The map is now modified, so the next outside change must not reload it.
        dok->eigenschaftenAendern({QStringLiteral("Neu"), 0, 0});
        schreiben(pfad("anders"), lesen(datei).replace("Xyz", "Abc"));
        QVERIFY(QFile::remove(datei) && QFile::rename(pfad("anders"), datei));
        // A modified map gets one status hint instead of the reload question.
        QTRY_COMPARE(skript->hinweise.size(), 1);
        QCOMPARE(skript->hinweise.first(), QStringLiteral("Die Datei wurde außerhalb von Zendaro geändert."));
        QCOMPARE(skript->gefragt, QStringList{"NeuLaden"});
        // At the save, the outside change is asked about again; Abbrechen writes nothing over the
        // outside content.
        skript->antworten = {Antwort::Abbrechen};
        QVERIFY(!ablauf->speichern());
        QVERIFY(lesen(datei).contains("Abc"));
        // The unsaved name in memory survives the cancelled save.
        QCOMPARE(dok->karte().KartenName, QStringLiteral("Neu"));
    }
};

QTEST_MAIN(DateiAblaufTest)
#include "dateiablauf_test.moc"
