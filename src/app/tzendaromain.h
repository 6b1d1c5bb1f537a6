#pragma once

#include "dateiablauf.h"
#include "dateidialog.h"
#include "einstellung.h"
#include "feldklang.h"
#include "hauptmenue.h"
#include "kartenansicht.h"
#include "optionen.h"

#include <QMainWindow>

#include <functional>
#include <cstdint>
#include <memory>

class BildExport;
class EditierStand;
class FensterDateiFragen;
class QFileDialog;
class QFrame;
class QSettings;
class HelpSystem;
class KartenDokument;
class QLabel;
class QTimer;
class Rettungsdienst;
class SoundPlayer;
class TAboutBox;
class TDialog1;
class TZufallskarteDlg;
class TGestalter;
class TUebersicht;
class TOptionenDlg;
class TPalettenLeiste;
class TStandardleiste;
class TStatusLeiste;
class TTips;
class Werkzeugsteuerung;


// The main window ZendaroMain: a frame that holds the map document, the
// tools and the view and wires them to the menus, bars and dialogs; the
// handlers are named after their control and event.
class TZendaroMain : public QMainWindow
{
    Q_OBJECT

public:
    // The player is where the group sounds go and the help system where the
    // help requests go; tests pass recorders. The help system must outlive
    // the window.
    TZendaroMain(std::unique_ptr<SoundPlayer> player, HelpSystem &hilfe, QWidget *parent = nullptr);
    ~TZendaroMain() override;

    // The parts the window makes and wires, for the tests and benchmarks
    // that drive them.

    // The one map, its file name and its edit history.
    KartenDokument *dokument() const { return Dokument; }
    // The painting tools; they change the map through the document.
    Werkzeugsteuerung *werkzeuge() const { return Werkzeuge; }
    // The current tile, the switches and the press the tools paint with.
    EditierStand &editierStand() const;
    // The map view with the page surfaces, the current page and the zoom.
    KartenAnsicht *kartenAnsicht() const { return ScrollBox1; }
    HauptMenue &menue() { return Menue; }
    const HauptMenue &menue() const { return Menue; }
    TStandardleiste *standardleiste() const { return Panel1; }
    TPalettenLeiste *palettenLeiste() const { return HolderPanel; }
    TStatusLeiste *statusLeiste() const { return StatusBar1; }
    // The zoom of the page view in the status bar.
    QLabel *zoomAnzeige() const { return ZoomAnzeige; }
    DateiDialog &openDialog1() { return OpenDialog1; }
    DateiDialog &saveDialog1() { return SaveDialog1; }
    TDialog1 *dialog1() const { return Dialog1; }
    TGestalter *gestalter() const { return Gestalter; }
    TUebersicht *uebersicht() const { return Uebersicht; }
    TOptionenDlg *optionenDlg() const { return OptionenDlg; }
    TAboutBox *aboutBox() const { return AboutBox; }
    TTips *brindeltipsDlg() const { return BrindeltipsDlg; }
    // The group's clip as RIFF WAVE data, empty when not loaded.
    const QByteArray &klang(KlangGruppe gruppe) const;

    // The map differs from the state it was last saved, opened or created in.
    bool KarteGeaendert() const;
    // The recent maps, newest first.
    const QStringList &zuletztGeoeffnet() const { return ZuletztGeoeffnet; }
    // The step of the strip's blinking symbol and the timer that advances it.
    std::uint8_t symbolPhase() const { return SymbolPhase; }
    const QTimer &timer2() const { return *Timer2; }

    SpeicherAntwort SaveBevorQuiting();

    // Remembered settings. Laden applies what `speicher` holds and keeps it
    // for the recent list and the switches, which are stored as they change;
    // the rest is written by Beenden when the user wants it. Without Laden
    // nothing is read or stored. True when the window's place and size came
    // from the settings.
    bool EinstellungenLaden(QSettings &speicher);
    void EinstellungenBeimBeenden();
    // What is kept at the end, each value bound to its part.
    const Einstellungsliste &einstellungsliste() const { return m_einstellungsliste; }

    // The options in force; the dialog shows them and reports every change.
    const Optionen &optionen() const { return m_optionen; }
    void OptionenSetzen(const Optionen &optionen);

    // Recovery copies of the modified map go to `ordner` from now on; tests
    // that never call this write none.
    void RettungskopienEinrichten(const QString &ordner);
    // Offers the copies of editors that did not end normally.
    void RettungskopienAnbieten();

    // The file commands report whether they wrote or read the map. Errors of
    // the file system come as exceptions; the menu and tool bar run them
    // through befehl(), which shows the standard error box.
    void NeueKarte1Click();
    void LumerantKarte1Click();
    void Karteladen1Click();
    bool Speichern1Click();
    bool Speichernunter1Click();
    void Eigenschaften1Click();
    void Zufallskarte1Click();
    void AlsBildExportieren1Click();
    void RckgngigBefehl1Click();
    void Wiederherstellen1Click();
    // Open without the file dialog (command line, drop, recent maps): the
    // save prompt first when modified, errors in the standard error box.
    void DateiOeffnen(const QString &pfad);

    // Help; F1 on a highlighted menu item is MenueHilfe's.
    void Hilfethemen1Click();
    void Suchen1Click();
    void Hilfeverwenden1Click();
    void TipdesTages1Click();
    void Infober1Click();
    void ToolButton17Click();
    void Optionen1Click();

    // The one way the current tile changes: palette, menu and switches alike.
    // The palette shows it pressed, the strip's picture and the status bar
    // name it.
    void AktuellenFeldtypSetzen(std::uint8_t code);

signals:
    // The close step has run and the window has closed: the program ends.
    void geschlossen();
    // A map file was dropped; it opens once the drop is over.
    void karteGezogen(const QString &pfad);

public slots:
    void FeldtypClick(std::uint8_t code);
    void GruenlandButtonClick();
    void WuestenButtonClick();
    void WasserButtonClick();
    void Timer2Timer();
    void Standardleiste1Click();
    void Werkzeugleiste1Click();
    void Statusleiste1Click();
    void Darstellungerneuern1Click();
    void Vergroessern1Click();
    void Verkleinern1Click();
    void Originalgroesse1Click();
    void GanzeKarte1Click();
    void Raster1Click();
    void Uebersicht1Click();
    void Gestalter1Click();
    void GestalterButtonClick();
    void GestalterFormHide();
    void Beenden1Click();
    void FeldSoundSpielen();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

public:
    // Sets the zoom; the map pixel under `anker` (a position in the scroll
    // area's visible part) stays under it where the scroll range allows.
    void ZoomSetzen(int prozent, QPoint anker) { ScrollBox1->setZoom(prozent, anker); }

private:
    void FormCreate();
    void FormClose(QCloseEvent &event);
    void dialogeAnlegen();
    void fensterAnlegen();
    void tipsAnlegen();
    void befehl(const std::function<void()> &ausfuehren);
    void verbinden(QAction *action, void (TZendaroMain::*handler)());
    void verlaufZeigen();
    void einstellungenBinden();
    void zuletztMerken(const QString &pfad);
    void oberflaecheAnlegen();
    void befehleVerbinden();

    void werkzeugeVerbinden();

    // The parts, under the design's names of their controls.
    KartenDokument *Dokument;
    Werkzeugsteuerung *Werkzeuge;
    KartenAnsicht *ScrollBox1;
    HauptMenue Menue;
    TStandardleiste *Panel1;
    TPalettenLeiste *HolderPanel;
    TStatusLeiste *StatusBar1;
    QLabel *ZoomAnzeige;
    DateiDialog OpenDialog1;
    DateiDialog SaveDialog1;
    TDialog1 *Dialog1 = nullptr;
    TGestalter *Gestalter = nullptr;
    TUebersicht *Uebersicht = nullptr;
    TOptionenDlg *OptionenDlg = nullptr;
    TAboutBox *AboutBox = nullptr;
    TTips *BrindeltipsDlg;
    QByteArray GrasSound;
    QByteArray SandSound;
    QByteArray WasserSound;

    // The design's controls that only the window itself uses.
    QFrame *Bevel1;
    BildExport *BildExporter = nullptr;
    TZufallskarteDlg *ZufallskarteDlg = nullptr; // made at its first use
    QTimer *Timer2;
    QStringList ZuletztGeoeffnet;
    std::uint8_t SymbolPhase = 0;

    std::unique_ptr<SoundPlayer> m_player;
    HelpSystem &m_hilfe;
    QSettings *m_einstellungen = nullptr;
    Einstellungsliste m_einstellungsliste;
    bool m_ortGeholt = false;
    Optionen m_optionen;
    void optionenUebernehmen(const Optionen &optionen);
    Rettungsdienst *m_rettung = nullptr;
    std::unique_ptr<FensterDateiFragen> m_dateiFragen;
    std::unique_ptr<DateiAblauf> m_ablauf;
};
