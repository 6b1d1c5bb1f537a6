// The file commands of the main window, the save prompt and the close step.
#include "tzendaromain.h"

#include "bildexport.h"
#include "dateiablauf.h"
#include "fensterdateifragen.h"
#include "dateiersetzen.h"
#include "dateiname.h"
#include "helpcontexts.h"
#include "helpsystem.h"
#include "kartendokument.h"
#include "rettungsdienst.h"
#include "statusleiste.h"
#include "tdialog1.h"
#include "uebersicht.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

namespace {

// The first map file among the dropped ones; empty when there is none.
QString GezogeneKarte(const QMimeData *daten)
{
    for (const QUrl &url : daten->urls()) {
        if (url.isLocalFile()
            && DateiErweiterung(url.toLocalFile()).compare(QLatin1String(".map"), Qt::CaseInsensitive) == 0)
            return url.toLocalFile();
    }
    return {};
}

} // namespace

// The file dialogs keep their own last names between showings; Open takes
// any typed name. Save As asks itself before it replaces another file, so
// that the map's own file is replaced silently.
void TZendaroMain::dialogeAnlegen()
{
    // Both extensions a map may have, and any file.
    const QStringList filter{QStringLiteral("Karte (*.map *.qkm)"), QStringLiteral("Alle Dateien (*)")};
    OpenDialog1.vorbereiten(this, QFileDialog::AcceptOpen, filter,
                            [](QFileDialog &dialog) { dialog.setObjectName(QStringLiteral("OpenDialog1")); });
    SaveDialog1.vorbereiten(this, QFileDialog::AcceptSave, filter, [](QFileDialog &dialog) {
        dialog.setObjectName(QStringLiteral("SaveDialog1"));
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(QStringLiteral("map"));
    });

    BildExporter = new BildExport(*Dokument, *StatusBar1, *this);

    Dialog1 = new TDialog1(Dokument->karte(), this);
    Dialog1->setObjectName(QStringLiteral("Dialog1"));
    connect(Dialog1, &TDialog1::hilfeAngefordert, this,
            [this] { m_hilfe.request(HelpSystem::HELP_CONTEXT, HilfeKontext::Eigenschaften); });

    m_dateiFragen = std::make_unique<FensterDateiFragen>(*this, OpenDialog1, SaveDialog1, *Dialog1, *StatusBar1);
    m_ablauf = std::make_unique<DateiAblauf>(*Dokument, *m_dateiFragen);
    m_ablauf->setSicherungskopie([this] { return m_optionen.sicherungskopie; });
    connect(m_ablauf.get(), &DateiAblauf::gelesen, this, [this](const QString &pfad) {
        ScrollBox1->AktuelleSeite = 1;
        zuletztMerken(pfad);
    });
    connect(m_ablauf.get(), &DateiAblauf::geschrieben, this, &TZendaroMain::zuletztMerken);
}

SpeicherAntwort TZendaroMain::SaveBevorQuiting()
{
    return m_ablauf->speichernFragen();
}

void TZendaroMain::NeueKarte1Click()
{
    m_ablauf->neu();
}

void TZendaroMain::LumerantKarte1Click()
{
    NeueKarte1Click();
}

void TZendaroMain::Karteladen1Click()
{
    m_ablauf->oeffnen();
}

void TZendaroMain::DateiOeffnen(const QString &pfad)
{
    befehl([&] { m_ablauf->oeffnen(pfad); });
}

bool TZendaroMain::Speichern1Click()
{
    return m_ablauf->speichern();
}

bool TZendaroMain::Speichernunter1Click()
{
    return m_ablauf->speichernUnter();
}

void TZendaroMain::AlsBildExportieren1Click()
{
    BildExporter->exportieren(ScrollBox1->AktuelleSeite);
}

void TZendaroMain::Eigenschaften1Click()
{
    if (Dialog1->exec() == QDialog::Accepted)
        Dokument->eigenschaftenAendern(Dialog1->Eigenschaften());
}

void TZendaroMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!GezogeneKarte(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// A dropped map opens like Open, once the drop is over: the save prompt and
// the error boxes must not run inside the file manager's drag.
void TZendaroMain::dropEvent(QDropEvent *event)
{
    const QString pfad = GezogeneKarte(event->mimeData());
    if (pfad.isEmpty())
        return;
    event->acceptProposedAction();
    emit karteGezogen(pfad);
}

// Closing asks only when there is something to lose.
void TZendaroMain::closeEvent(QCloseEvent *event)
{
    FormClose(*event);
}

void TZendaroMain::FormClose(QCloseEvent &event)
{
    // Stay open unless the prompt lets the program end; a failing Save
    // leaves the window open after the error box.
    event.ignore();
    bool schliessen = false;
    befehl([&] { schliessen = m_ablauf->schliessen(); });
    if (!schliessen)
        return;
    // The program's quit closes the overview too; its mark keeps saying it
    // was open, for the settings written at the end.
    Uebersicht->disconnect(this);
    Dokument->feldBilderFreigeben();
    GrasSound.clear();
    SandSound.clear();
    WasserSound.clear();
    event.accept();
    emit geschlossen();
}

void TZendaroMain::RettungskopienEinrichten(const QString &ordner)
{
    m_rettung = new Rettungsdienst(*Dokument, editierStand(), ordner, this);
    connect(m_rettung, &Rettungsdienst::fehlerGewechselt, StatusBar1, &TStatusLeiste::rettungsFehlerZeigen);
    connect(this, &TZendaroMain::geschlossen, m_rettung, &Rettungsdienst::beenden);
}

void TZendaroMain::RettungskopienAnbieten()
{
    const std::optional<QString> datei = m_rettung ? m_rettung->anbieten(this) : std::nullopt;
    if (!datei)
        return;
    ScrollBox1->AktuelleSeite = 1;
    m_ablauf->dateiMerken();
    // Save As starts where the map was; Save alone must not write there.
    if (!datei->isEmpty())
        SaveDialog1->selectFile(*datei);
}
