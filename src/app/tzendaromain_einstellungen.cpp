// The main window's remembered settings and its list of recent maps.
#include "tzendaromain.h"

#include "bildexport.h"
#include "editierstand.h"
#include "palettenleiste.h"
#include "spiegelbefehle.h"
#include "standardleiste.h"
#include "uebersicht.h"
#include "werkzeugsteuerung.h"
#include "zuletzt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QFileDialog>
#include <QMenu>
#include <QSettings>

#include <algorithm>

namespace {

// A place saved under other screens, or a forged one, may be far off, larger
// than any screen (a window of 32767 pixels square takes gigabytes) or too
// small to use. It is tried on a hidden stand-in first and taken only when
// the window fits on a screen and is large enough; then it is moved wholly
// onto that screen. A place not taken leaves the window untouched.
bool GeometrieHolen(QWidget &fenster, const QByteArray &geometrie, QSize mindestens)
{
    QWidget probe;
    if (geometrie.isEmpty() || !probe.restoreGeometry(geometrie))
        return false;
    const QRect rahmen = probe.frameGeometry();
    const QScreen *bildschirm = QGuiApplication::screenAt(rahmen.center());
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    const QRect platz = bildschirm ? bildschirm->availableGeometry() : QRect();
    if (rahmen.width() > platz.width() || rahmen.height() > platz.height() || rahmen.width() < mindestens.width()
        || rahmen.height() < mindestens.height() || !fenster.restoreGeometry(geometrie))
        return false;
    // Moved only as far as the screen asks: a hidden window knows no frame
    // yet, and a move of its own position would shift it by the frame on
    // every run.
    const QRect ort = fenster.frameGeometry();
    const QPoint passend(
        std::clamp(ort.left(), platz.left(), std::max(platz.left(), platz.right() + 1 - ort.width())),
        std::clamp(ort.top(), platz.top(), std::max(platz.top(), platz.bottom() + 1 - ort.height())));
    if (passend != ort.topLeft())
        fenster.move(fenster.pos() + passend - ort.topLeft());
    return true;
}

} // namespace

// Bound in the order they are applied: the window's state before its bars,
// the palette before the tile, the overview's place before it opens, the
// window's place last.
void TZendaroMain::einstellungenBinden()
{
    auto &liste = m_einstellungsliste;
    liste.binden<QByteArray>({QStringLiteral("fenster/zustand"), {}}, [this] { return saveState(); },
                             [this](const QByteArray &zustand) {
                                 if (!zustand.isEmpty())
                                     restoreState(zustand);
                             });
    const auto leiste = [&](const QString &schluessel, QAction *punkt, void (TZendaroMain::*umschalten)(),
                            bool vorgabe) {
        liste.binden<bool>({schluessel, vorgabe}, [punkt] { return punkt->isChecked(); },
                           [this, punkt, umschalten](const bool &an) {
                               punkt->setChecked(an);
                               (this->*umschalten)();
                           });
    };
    leiste(QStringLiteral("fenster/standardleiste"), Menue.Standardleiste1, &TZendaroMain::Standardleiste1Click, true);
    leiste(QStringLiteral("fenster/werkzeugleiste"), Menue.Werkzeugleiste1, &TZendaroMain::Werkzeugleiste1Click, true);
    leiste(QStringLiteral("fenster/statusleiste"), Menue.Statusleiste1, &TZendaroMain::Statusleiste1Click, true);
    leiste(QStringLiteral("ansicht/raster"), Menue.Raster1, &TZendaroMain::Raster1Click, false);
    HolderPanel->einstellungenBinden(liste);
    liste.binden<int>({QStringLiteral("editor/feldtyp"), 1, 0, 255}, [this] { return int(editierStand().feldtyp()); },
                      [this](const int &code) { AktuellenFeldtypSetzen(std::uint8_t(code)); });
    liste.binden({QStringLiteral("editor/kantenAutomatisch"), true}, Menue.KantenAutomatisch1);
    liste.binden({QStringLiteral("editor/zufall"), false}, Menue.Zufall1);
    Werkzeuge->einstellungenBinden(liste);
    SpiegelungEinstellungBinden(liste, editierStand());
    const auto ordner = [&](const QString &schluessel, DateiDialog *dialog) {
        liste.binden<QString>({schluessel, {}}, [dialog] { return dialog->directory().absolutePath(); },
                              [dialog](const QString &pfad) {
                                  if (!pfad.isEmpty())
                                      dialog->setDirectory(pfad);
                              });
    };
    ordner(QStringLiteral("dateien/oeffnenOrdner"), &OpenDialog1);
    ordner(QStringLiteral("dateien/speichernOrdner"), &SaveDialog1);
    liste.binden<QString>({QStringLiteral("dateien/bildOrdner"), {}}, [this] { return BildExporter->ordner(); },
                          [this](const QString &ordner) { BildExporter->setOrdner(ordner); });
    const auto option = [&]<typename T>(Einstellung<T> einstellung, T Optionen::*feld) {
        liste.binden<T>(std::move(einstellung), [this, feld] { return m_optionen.*feld; },
                        [this, feld](const T &wert) {
                            Optionen optionen = m_optionen;
                            optionen.*feld = wert;
                            OptionenSetzen(optionen);
                        });
    };
    option(Einstellung<bool>{QStringLiteral("editor/sound"), Optionen{}.sound}, &Optionen::sound);
    option(Einstellung<bool>{QStringLiteral("dateien/sicherungskopie"), Optionen{}.sicherungskopie},
           &Optionen::sicherungskopie);
    // Never chosen, the list is the design's, whatever that is in a later version.
    liste.binden<std::optional<QStringList>>({QStringLiteral("optionen/ressourcen"), std::nullopt},
                                             [this] { return std::optional(m_optionen.ressourcen); },
                                             [this](const std::optional<QStringList> &ressourcen) {
                                                 if (!ressourcen)
                                                     return;
                                                 Optionen optionen = m_optionen;
                                                 optionen.ressourcen = *ressourcen;
                                                 OptionenSetzen(optionen);
                                             });
    liste.binden<int>({QStringLiteral("ansicht/zoom"), 100, 25, 400}, [this] { return ScrollBox1->zoom().prozent; },
                      [this](const int &prozent) { ZoomSetzen(prozent, {}); });
    // An overview never shown has no place of its own yet.
    liste.binden<QByteArray>({QStringLiteral("ansicht/uebersicht"), {}},
                             [this] {
                                 return Uebersicht->testAttribute(Qt::WA_Moved) ? Uebersicht->saveGeometry()
                                                                                 : QByteArray();
                             },
                             [this](const QByteArray &ort) { GeometrieHolen(*Uebersicht, ort, QSize(64, 48)); });
    liste.binden({QStringLiteral("ansicht/uebersichtOffen"), false}, Menue.Uebersicht1);
    liste.binden<QByteArray>({QStringLiteral("fenster/geometrie"), {}}, [this] { return saveGeometry(); },
                             [this](const QByteArray &ort) { m_ortGeholt = GeometrieHolen(*this, ort, QSize(320, 240)); });
}

bool TZendaroMain::EinstellungenLaden(QSettings &speicher)
{
    m_einstellungen = &speicher;
    m_einstellungsliste.lesen(speicher);
    // The overview opens once the window is up, over its map.
    QMetaObject::invokeMethod(this, "Uebersicht1Click", Qt::QueuedConnection);
    Optionen optionen = m_optionen;
    optionen.beimBeendenSpeichern = BeimBeendenSpeichernEinstellung.lesen(speicher);
    OptionenSetzen(optionen);
    ZuletztGeoeffnet = ZuletztListe.lesen(speicher);
    return m_ortGeholt;
}

void TZendaroMain::EinstellungenBeimBeenden()
{
    if (m_einstellungen && m_optionen.beimBeendenSpeichern)
        m_einstellungsliste.schreiben(*m_einstellungen);
}

// Another editor running beside this one may have added maps meanwhile: the
// stored list is the one to extend.
void TZendaroMain::zuletztMerken(const QString &pfad)
{
    if (m_einstellungen) {
        m_einstellungen->sync();
        ZuletztGeoeffnet = ZuletztListe.lesen(*m_einstellungen);
    }
    ZuletztGeoeffnet = ZuletztVorne(ZuletztGeoeffnet, pfad);
    if (m_einstellungen)
        ZuletztListe.schreiben(*m_einstellungen, ZuletztGeoeffnet);
}
