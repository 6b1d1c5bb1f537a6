/*
 * Declares the window-side answerer of the file flow. It holds only references, so the window,
 * both file dialogs, the properties dialog and the status bar must outlive it.
 */
#pragma once

#include "dateiablauf.h"

class DateiDialog;
class QStatusBar;
class QWidget;
class TDialog1;

// The main window's answers to the file flow: its message boxes, file
// dialogs, properties dialog and status bar.
class FensterDateiFragen : public DateiFragen
{
public:
    FensterDateiFragen(QWidget &fenster, DateiDialog &oeffnen, DateiDialog &speichern, TDialog1 &eigenschaften,
                       QStatusBar &status)
        : m_fenster(fenster), m_oeffnen(oeffnen), m_speichern(speichern), m_eigenschaften(eigenschaften),
          m_status(status)
    {
    }

    Antwort fragen(Frage frage, const QString &pfad) override;
    QString oeffnenWaehlen() override;
    QString speichernWaehlen() override;
    std::optional<KartenEigenschaften> eigenschaftenWaehlen(bool neueKarte) override;
    void keineKarte(const QString &pfad) override;
    void hinweisen(const QString &text) override;

private:
    // m_fenster is the parent of every message box. The two DateiDialog references create their
    // QFileDialog only when a choosing method first dereferences them.
    QWidget &m_fenster;
    DateiDialog &m_oeffnen;
    DateiDialog &m_speichern;
    TDialog1 &m_eigenschaften;
    QStatusBar &m_status;
};
