// Speed of the painting tools: one move of the edge brush, the edits of the
// main window on a 16-page map with the repaint of what they changed (a fill,
// a repair of all edges, a paste of a whole page, a brush drag), each of
// which must fit in a frame, and the terrain solver alone: a terrain fill and
// a repair of a whole 16-page map.
#include "editierstand.h"
#include "feldformen.h"
#include "kantenpinsel.h"
#include "kartendokument.h"
#include "kartenstueck.h"
#include "stillesfenster.h"
#include "werkzeugsteuerung.h"
#include "zwischenablage.h"

#include <QAction>
#include <QApplication>
#include <QUndoStack>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// A 16-page map of random codes: every corner disputed.
void ZufallsFelder(TKarte &karte)
{
    std::mt19937 zufall(16);
    for (int seite = 1; seite <= 16; ++seite)
        for (int feld = 1; feld <= karte.AnzahlFelder; ++feld)
            karte.Felder[seite][feld] = std::uint8_t(zufall() % 105);
}

// The main window shown on a 16-page map, all meadow or random codes.
std::unique_ptr<TZendaroMain> FensterMitSechzehnSeiten(bool zufaellig)
{
    auto w = StillesFenster();
    w->dokument()->neu({QString(), 0, 16});
    if (zufaellig) {
        auto karte = std::make_unique<TKarte>(w->dokument()->karte());
        ZufallsFelder(*karte);
        std::vector<FeldCode> felder;
        for (int seite = 1; seite <= 16; ++seite)
            for (int feld = 1; feld <= karte->AnzahlFelder; ++feld)
                felder.push_back({std::uint8_t(seite), feld, karte->Felder[seite][feld]});
        w->dokument()->felderSetzen(KartenDokument::malenText(), felder);
    }
    w->show();
    QCoreApplication::processEvents();
    return w;
}

// Strokes of water and of meadow in turns along the rows of a 16-page map,
// so that every move draws a fresh shore round the field it reaches; each
// move is stored in the document as part of its stroke's undo step. The
// arguments are the brush size, with 1 the round shape (at size 9 every move
// sweeps a new column of the disc and draws the shore round it), and with 1
// the mirror mode "vierfach", which paints every move four times.
void BM_KantenpinselBewegung(benchmark::State &state)
{
    KartenDokument dokument;
    dokument.neu({QString(), 0, 16});
    EditierStand stand;
    stand.setPinsel({int(state.range(0)), state.range(1) ? PinselForm::Rund : PinselForm::Eckig});
    stand.setSpiegelung(state.range(2) ? Spiegelung::Vierfach : Spiegelung::Aus);
    state.SetLabel(SpiegelungName(stand.spiegelung()).toStdString());
    Werkzeugsteuerung werkzeuge(dokument, stand);
    const FeldRaster raster(dokument.karte());
    const QSize groesse = raster.groesse();
    int i = 0;
    for (auto _ : state) {
        const QPoint zelle(i % groesse.width(), (i / groesse.width()) % groesse.height());
        const std::uint8_t code = (i / (groesse.width() * groesse.height())) % 2 ? 1 : 22;
        const QPoint punkt = raster.pixel(zelle).center();
        // A stroke per row.
        if (zelle.x() == 0) {
            werkzeuge.loslassen(punkt);
            stand.setFeldtyp(code);
            werkzeuge.druecken(punkt);
        } else {
            werkzeuge.bewegen(punkt);
        }
        ++i;
    }
}
BENCHMARK(BM_KantenpinselBewegung)
    ->Args({1, 0, 0})
    ->Args({9, 1, 0})
    ->Args({9, 1, 1})
    ->Unit(benchmark::kMicrosecond);

// 2 816 fields in one step, with the edge brush, then the repaint of the
// changed squares that the window shows; with the argument 1 "Zufall" is on,
// and the meadow comes back in its variants.
void BM_FuellenSechzehnSeiten(benchmark::State &state)
{
    auto w = FensterMitSechzehnSeiten(false);
    w->werkzeuge()->aktion(u"Fuellen")->trigger();
    w->editierStand().setZufall(state.range(0) != 0);
    std::uint8_t code = 22;
    for (auto _ : state) {
        w->editierStand().setFeldtyp(code);
        w->werkzeuge()->druecken(QPoint(5, 5));
        w->werkzeuge()->loslassen(QPoint(5, 5));
        QCoreApplication::processEvents();
        code = code == 22 ? 1 : 22;
    }
    state.counters["Felder"] = double(w->dokument()->karte().AnzahlFelder) * w->dokument()->karte().AnzahlSeiten;
}
BENCHMARK(BM_FuellenSechzehnSeiten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Water over the whole meadow of a 16-page map and meadow back, each as the
// fill tool works it out: the region by terrain, the border inside it.
void BM_GelaendeFuellenSechzehnSeiten(benchmark::State &state)
{
    auto karte = std::make_unique<TKarte>();
    StandardGroesseSetzen(*karte, 16);
    const FeldRaster raster(*karte);
    std::uint8_t code = 22;
    for (auto _ : state) {
        FeldEntwurf entwurf(*karte);
        FlaecheMalen(entwurf, raster, FuellFlaeche(entwurf, raster, QPoint(5, 5), code, true), code, true);
        for (const FeldCode &feld : entwurf.aenderungen())
            karte->Felder[feld.seite][feld.feld] = feld.code;
        code = code == 22 ? 1 : 22;
    }
}
BENCHMARK(BM_GelaendeFuellenSechzehnSeiten)->Unit(benchmark::kMillisecond);

// "Kanten reparieren" of a 16-page map of random codes: every corner
// disputed, nearly every field changed.
void BM_KantenReparierenZufall(benchmark::State &state)
{
    auto karte = std::make_unique<TKarte>();
    StandardGroesseSetzen(*karte, 16);
    ZufallsFelder(*karte);
    const FeldRaster raster(*karte);
    std::size_t geaendert = 0;
    for (auto _ : state) {
        FeldEntwurf entwurf(*karte);
        KantenReparieren(entwurf, raster);
        geaendert = entwurf.aenderungen().size();
    }
    state.counters["Felder"] = double(geaendert);
}
BENCHMARK(BM_KantenReparierenZufall)->Unit(benchmark::kMillisecond);

// A run that stored no step of this name measured nothing.
void Geaendert(benchmark::State &state, TZendaroMain &w, const QString &schritt)
{
    const QUndoStack &verlauf = w.dokument()->verlauf();
    if (verlauf.undoText() != schritt || !verlauf.canUndo())
        state.SkipWithError("kein Schritt gespeichert");
}

// "Ka&nten reparieren" from the menu on that map in the window, with the
// repaint; undone between runs, outside the time.
void BM_FensterKantenReparieren(benchmark::State &state)
{
    auto w = FensterMitSechzehnSeiten(true);
    for (auto _ : state) {
        w->menue().KantenReparieren1->trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        Geaendert(state, *w, QStringLiteral("Kanten reparieren"));
        w->dokument()->verlauf().undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FensterKantenReparieren)->Unit(benchmark::kMillisecond);

// A whole page of random codes taken from the clipboard, moved over page 1
// and laid down there, with the repaint; meadow comes back between runs,
// outside the time. The argument 1 lays it with "vierfach", so the preview
// and the laying make four images and match them along the axes.
void BM_FensterSeiteEinfuegen(benchmark::State &state)
{
    auto w = FensterMitSechzehnSeiten(true);
    w->editierStand().setSpiegelung(state.range(0) ? Spiegelung::Vierfach : Spiegelung::Aus);
    const TKarte &karte = w->dokument()->karte();
    const FeldRaster raster(karte);
    Zwischenablage::ablegen(StueckKopieren(FeldEntwurf(karte), raster, QRect(16, 0, 16, 11)));
    w->dokument()->neu({QString(), 0, 16});
    QCoreApplication::processEvents();
    const QPoint ziel = raster.pixel(QPoint(0, 0)).center();
    for (auto _ : state) {
        w->werkzeuge()->einfuegen();
        w->werkzeuge()->bewegen(ziel);
        w->werkzeuge()->druecken(ziel);
        w->werkzeuge()->loslassen(ziel);
        QCoreApplication::processEvents();
        state.PauseTiming();
        Geaendert(state, *w, QStringLiteral("Einfügen"));
        w->dokument()->verlauf().undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FensterSeiteEinfuegen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A drag of the edge brush of the given size (round) along the rows of a
// 16-page map, water and meadow in turns: each move, the preview of the
// footprint and the repaint that follow it, as one frame.
void BM_FensterPinselZug(benchmark::State &state)
{
    auto w = FensterMitSechzehnSeiten(false);
    w->editierStand().setPinsel({int(state.range(0)), PinselForm::Rund});
    const FeldRaster raster(w->dokument()->karte());
    const QSize groesse = raster.groesse();
    const int felder = groesse.width() * groesse.height();
    int i = 0;
    for (auto _ : state) {
        const QPoint zelle(i % groesse.width(), (i / groesse.width()) % groesse.height());
        const QPoint punkt = raster.pixel(zelle).center();
        if (zelle.x() == 0) {
            w->werkzeuge()->loslassen(punkt);
            w->editierStand().setFeldtyp((i / felder) % 2 ? 1 : 22);
            w->werkzeuge()->druecken(punkt);
        } else {
            w->werkzeuge()->bewegen(punkt);
        }
        QCoreApplication::processEvents();
        // The platform paints at its own timer; the frame is drawn now.
        QEvent zeichnen(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(w->windowHandle(), &zeichnen);
        ++i;
    }
}
BENCHMARK(BM_FensterPinselZug)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond);

} // namespace
