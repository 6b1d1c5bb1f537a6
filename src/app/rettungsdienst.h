#pragma once

#include "rettungskopie.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>

class EditierStand;
class KartenDokument;
class QWidget;

// Keeps a copy of the modified map for the case that the editor does not end
// normally, and offers the copies of such editors at the next start. A
// finished step (a stroke let go, a fill, a paste, an undo) reaches the copy
// at once, a stroke still being drawn within a second; bursts of steps share
// one write, at most one every quarter second. The copies are forced to the
// disk at most every few seconds and off the window's thread, so painting
// never waits for the disk. A copy that cannot be written is said in the
// status bar and once in a warning, and tried again until it succeeds.
class Rettungsdienst : public QObject
{
    Q_OBJECT

public:
    static constexpr int MinAbstandMs = 250;
    static constexpr int ImStrichMs = 1000;
    static constexpr int NeuVersuchMs = 5000;
    static constexpr int SichernMs = 5000;

    Rettungsdienst(KartenDokument &dokument, const EditierStand &stand, const QString &ordner,
                   QWidget *fenster = nullptr);

    // Offers the copies of editors that did not end normally. When one was
    // opened, the file its map belonged to (empty before its first save).
    std::optional<QString> anbieten(QWidget *fenster);
    // The program ends normally: there is nothing left to recover.
    void beenden();
    // Why the last copy could not be written; empty while copies succeed.
    const QString &fehler() const { return m_fehler; }

signals:
    // The copy failed (the reason) or succeeds again (empty).
    void fehlerGewechselt(const QString &fehler);

private:
    void geaendert();
    // Writes within `spaetestensMs`, but not sooner than MinAbstandMs after
    // the last write.
    void planen(int spaetestensMs);
    bool schreiben();
    void fehlerSetzen(const QString &fehler);
    void sichern();
    void entfernen();
    // Opens the chosen copy; on failure says why and offers to discard it.
    bool retten(const Rettungskopie &kopie, QWidget *fenster);

    KartenDokument &m_dokument;
    const EditierStand &m_stand;
    RettungsAblage m_ablage;
    QWidget *m_fenster;
    // Runs from the first change not yet in the copy.
    QTimer m_abstand;
    QElapsedTimer m_seitSchreiben;
    // Runs from the first write not yet forced to the disk.
    QTimer m_sichern;
    QString m_fehler;
    bool m_gewarnt = false;
};
