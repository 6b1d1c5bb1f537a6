#include "rettungsdienst.h"

#include "apperror.h"
#include "dateiersetzen.h"
#include "editierstand.h"
#include "kartendokument.h"
#include "trettungskopiendlg.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QThreadPool>
#include <QUndoStack>

#include <algorithm>

namespace {

// The reason in the failure box; very long names are cut.
QString KartenTitel(const Rettungskopie &kopie)
{
    constexpr int MaxZeichen = 80;
    if (kopie.kartenName.isEmpty())
        return QStringLiteral("Unbenannt");
    if (kopie.kartenName.size() <= MaxZeichen)
        return kopie.kartenName;
    return kopie.kartenName.left(MaxZeichen) + QStringLiteral("…");
}

} // namespace

Rettungsdienst::Rettungsdienst(KartenDokument &dokument, const EditierStand &stand, const QString &ordner,
                               QWidget *fenster)
    : QObject(fenster), m_dokument(dokument), m_stand(stand), m_ablage(ordner), m_fenster(fenster)
{
    m_abstand.setSingleShot(true);
    connect(&m_abstand, &QTimer::timeout, this, &Rettungsdienst::schreiben);
    m_sichern.setSingleShot(true);
    m_sichern.setInterval(SichernMs);
    connect(&m_sichern, &QTimer::timeout, this, &Rettungsdienst::sichern);
    // A stroke grows its one step field by field: every painted field counts
    // as a change, not only a new step.
    connect(&dokument.verlauf(), &QUndoStack::indexChanged, this, &Rettungsdienst::geaendert);
    connect(&dokument, &KartenDokument::felderGeaendert, this, &Rettungsdienst::geaendert);
    connect(&stand, &EditierStand::druckBeendet, this, &Rettungsdienst::geaendert);
    // Back in the saved state, or another map opened: nothing to recover.
    connect(&dokument, &KartenDokument::geaendertGewechselt, this, [this](bool geaendert) {
        if (!geaendert)
            entfernen();
    });
}

void Rettungsdienst::geaendert()
{
    if (m_dokument.istGeaendert())
        planen(m_stand.gedrueckt() ? ImStrichMs : 0);
}

void Rettungsdienst::planen(int spaetestensMs)
{
    const qint64 gesperrt = m_seitSchreiben.isValid() ? MinAbstandMs - m_seitSchreiben.elapsed() : 0;
    const int warten = int(std::max<qint64>({spaetestensMs, gesperrt, 0}));
    // A write already due sooner stays: later changes go into it.
    if (!m_abstand.isActive() || m_abstand.remainingTime() > warten)
        m_abstand.start(warten);
}

bool Rettungsdienst::schreiben()
{
    m_abstand.stop();
    m_seitSchreiben.start();
    try {
        m_ablage.schreiben(m_dokument.karte(), m_dokument.dateiname());
    } catch (const AppError &fehler) {
        fehlerSetzen(errorBoxText(fehler.message()));
        // Tried again without waiting for the next change.
        m_abstand.start(NeuVersuchMs);
        return false;
    }
    fehlerSetzen({});
    if (!m_sichern.isActive())
        m_sichern.start();
    return true;
}

void Rettungsdienst::fehlerSetzen(const QString &fehler)
{
    if (fehler == m_fehler)
        return;
    m_fehler = fehler;
    emit fehlerGewechselt(fehler);
    if (fehler.isEmpty() || m_gewarnt)
        return;
    // Once per run, and without waiting for an answer: the user may be in
    // the middle of a stroke. The status bar keeps saying it.
    m_gewarnt = true;
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Rettungskopie"),
                                QStringLiteral("Die Rettungskopie kann nicht geschrieben werden: %1\n"
                                               "Solange das nicht gelingt, ist die Karte bei einem Absturz nicht "
                                               "geschützt. Speichern Sie sie; Zendaro versucht es weiter.")
                                    .arg(fehler),
                                QMessageBox::Ok, m_fenster);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void Rettungsdienst::sichern()
{
    // The files are named, not held: a copy removed meanwhile is no error.
    QThreadPool::globalInstance()->start([dateien = m_ablage.dateien()] {
        try {
            for (const QString &datei : dateien)
                DateiSichern(datei);
        } catch (const AppError &) {
            // The next write syncs again; the copy is there for a crash.
        }
    });
}

void Rettungsdienst::entfernen()
{
    m_abstand.stop();
    m_ablage.entfernen();
    fehlerSetzen({});
}

void Rettungsdienst::beenden()
{
    entfernen();
}

std::optional<QString> Rettungsdienst::anbieten(QWidget *fenster)
{
    const std::vector<Rettungskopie> kopien = VerwaisteRettungskopien(m_ablage.ordner());
    if (kopien.empty())
        return std::nullopt;
    TRettungskopienDlg dlg(kopien, fenster);
    switch (dlg.exec()) {
    case TRettungskopienDlg::Retten: {
        const Rettungskopie &kopie = kopien[std::size_t(dlg.gewaehlt())];
        if (retten(kopie, fenster))
            return kopie.dateiname;
        break;
    }
    case TRettungskopienDlg::Verwerfen:
        for (const Rettungskopie &kopie : kopien)
            RettungskopieEntfernen(kopie);
        break;
    default:
        break;
    }
    return std::nullopt;
}

bool Rettungsdienst::retten(const Rettungskopie &kopie, QWidget *fenster)
{
    QString grund;
    try {
        // The folder is this user's alone: a link in it was put there.
        if (QFileInfo(kopie.kartenPfad).isSymLink())
            grund = QStringLiteral("Die Kopie ist ein Verweis auf eine andere Datei.");
        else if (!m_dokument.rettungskopieOeffnen(kopie.kartenPfad))
            grund = QStringLiteral("Die Kopie ist beschädigt oder enthält keine gültige Spielkarte.");
    } catch (const AppError &fehler) {
        grund = errorBoxText(fehler.message());
    }
    if (grund.isEmpty()) {
        // The map is copied under this run first; only then does the old copy go.
        if (schreiben())
            RettungskopieEntfernen(kopie);
        return true;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                    QStringLiteral("Die Karte \"%1\" kann nicht wiederhergestellt werden.\n%2")
                        .arg(KartenTitel(kopie), grund),
                    QMessageBox::NoButton, fenster);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("Verwerfen löscht die Kopie; Behalten bietet sie beim nächsten Start wieder an."));
    QPushButton *verwerfen = box.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton *behalten = box.addButton(QStringLiteral("Behalten"), QMessageBox::RejectRole);
    box.setDefaultButton(behalten);
    box.exec();
    if (box.clickedButton() == verwerfen)
        RettungskopieEntfernen(kopie);
    return false;
}
