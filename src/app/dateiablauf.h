#pragma once

#include "dateistand.h"
#include "karteneigenschaften.h"

#include <QFileSystemWatcher>
#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

class KartenDokument;

// The answer of the save prompt. Abgebrochen also stands for a Yes whose
// Save wrote nothing: the calling command must not go on and lose the map.
enum class SpeicherAntwort : std::uint8_t { Gespeichert = 0, NichtGespeichert = 1, Abgebrochen };

// What the file flow asks the user; the window answers with its boxes and
// dialogs, tests from a script.
class DateiFragen
{
public:
    enum class Frage : std::uint8_t {
        Speichern,        // Ja, Nein or Abbrechen
        Ersetzen,         // another file of this name: Ja replaces it
        Erweiterung,      // not a map's extension: Ja takes it anyway
        DirektSchreiben,  // read-only folder: Ja writes in place
        AussenGeaendert,  // Ja overwrites, Nein saves as a new file
        NeuLaden,         // the unmodified map's file changed: Ja reads it again
    };
    enum class Antwort : std::uint8_t { Ja, Nein, Abbrechen };

    virtual ~DateiFragen() = default;
    virtual Antwort fragen(Frage frage, const QString &pfad) = 0;
    // The file chosen, empty when cancelled.
    virtual QString oeffnenWaehlen() = 0;
    virtual QString speichernWaehlen() = 0;
    // The properties dialog, for a new map or to name one; none when cancelled.
    virtual std::optional<KartenEigenschaften> eigenschaftenWaehlen(bool neueKarte) = 0;
    virtual void keineKarte(const QString &pfad) = 0;
    // A remark that needs no answer, for the status bar.
    virtual void hinweisen(const QString &text) = 0;
};

// New, Open, Save, Save As, the save prompt, the backup, the in-place write
// and the watch over the map's file. It remembers the file's state at open
// and at each save: a file changed on disk since is never overwritten
// without asking, and a change seen while the map is unmodified is offered
// for reloading. Errors of the file system come as exceptions.
class DateiAblauf : public QObject
{
    Q_OBJECT

public:
    DateiAblauf(KartenDokument &dokument, DateiFragen &fragen, QObject *parent = nullptr);

    // Asked at each write whether to keep the file's previous version.
    void setSicherungskopie(std::function<bool()> an) { m_sicherungskopie = std::move(an); }

    SpeicherAntwort speichernFragen();
    // Each command starts with the save prompt when the map is modified.
    bool neu();
    bool oeffnen();
    bool oeffnen(const QString &pfad);
    bool speichern();
    bool speichernUnter();
    // Whether the map may be closed.
    bool schliessen();

    // Takes the state the map's file has now as the one it was read in
    // (after a recovery or a rename from outside this flow).
    void dateiMerken();

signals:
    void gelesen(const QString &pfad);
    void geschrieben(const QString &pfad);

private:
    bool lesen(const QString &pfad);
    bool schreiben(const QString &pfad);
    void dateiBeobachten();
    void dateiGeaendert();

    KartenDokument &m_dokument;
    DateiFragen &m_fragen;
    std::function<bool()> m_sicherungskopie = [] { return true; };
    QString m_pfad;          // the file m_stand belongs to
    DateiStand m_stand;
    DateiStand m_gemeldet;   // a change already reported is not reported again
    QFileSystemWatcher m_waechter;
};
