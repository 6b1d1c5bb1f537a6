// Speed of the map statistics after a stroke: the dock recounts a whole
// 16-page map for every stroke, so this must stay well under a millisecond.
#include "editierstand.h"
#include "kartendokument.h"
#include "kartenstatistik.h"
#include "kartenstatistikdock.h"
#include "spiegelfehler.h"
#include "zufallskarte.h"

#include <QAction>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_StatistikNachStrich(benchmark::State &state)
{
    auto karte = std::make_unique<TKarte>();
    ZufallskartenEinstellungen e;
    e.seiten = 16;
    ZufallskarteErzeugen(*karte, e);
    const auto art = static_cast<BereichsArt>(state.range(0));
    bool wasser = true;
    for (auto _ : state) {
        // A stroke of eight fields across the middle of page 1, water and
        // meadow by turns, so the land regions change every time.
        for (int feld = 81; feld <= 88; ++feld)
            karte->Felder[1][feld] = wasser ? 22 : 1;
        wasser = !wasser;
        const KartenStatistik s = StatistikErheben(*karte, art);
        benchmark::DoNotOptimize(s.land.anzahl);
    }
}
BENCHMARK(BM_StatistikNachStrich)
    ->Arg(static_cast<int>(BereichsArt::Seiten))
    ->Arg(static_cast<int>(BereichsArt::Viertel))
    ->Unit(benchmark::kMicrosecond);

// The fields off a fourfold symmetry, looked for after every stroke too.
void BM_SpiegelFehler(benchmark::State &state)
{
    auto karte = std::make_unique<TKarte>();
    ZufallskartenEinstellungen e;
    e.seiten = 16;
    ZufallskarteErzeugen(*karte, e);
    for (auto _ : state) {
        const std::vector<FeldOrt> fehler = SpiegelFehler(*karte, Spiegelung::Vierfach);
        benchmark::DoNotOptimize(fehler.data());
    }
}
BENCHMARK(BM_SpiegelFehler)->Unit(benchmark::kMicrosecond);

// What the dock does after every stroke with "vierfach" on: the figures per
// quarter and the fields off the symmetry, together.
void BM_StatistikDockNachStrich(benchmark::State &state)
{
    auto karte = std::make_unique<TKarte>();
    ZufallskartenEinstellungen e;
    e.seiten = 16;
    ZufallskarteErzeugen(*karte, e);
    bool wasser = true;
    for (auto _ : state) {
        for (int feld = 81; feld <= 88; ++feld)
            karte->Felder[1][feld] = wasser ? 22 : 1;
        wasser = !wasser;
        const KartenStatistik s = StatistikErheben(*karte, BereicheDerSpiegelung(Spiegelung::Vierfach));
        const std::vector<FeldOrt> fehler = SpiegelFehler(*karte, Spiegelung::Vierfach);
        benchmark::DoNotOptimize(s.land.anzahl);
        benchmark::DoNotOptimize(fehler.data());
    }
}
BENCHMARK(BM_StatistikDockNachStrich)->Unit(benchmark::kMicrosecond);

// The dock itself after a stroke through the document on a 16-page random
// map: 0 closed (the stroke alone, the floor), 1 shown per page, 2 shown
// with "vierfach" and its faults marked. The dock's own share is the
// difference to the floor.
void BM_KartenStatistikDock(benchmark::State &state)
{
    auto karte = std::make_unique<TKarte>();
    ZufallskartenEinstellungen e;
    e.seiten = 16;
    ZufallskarteErzeugen(*karte, e);
    KartenDokument dokument;
    dokument.neu({QString(), 0, 16});
    std::vector<FeldCode> felder;
    for (int seite = 1; seite <= 16; ++seite)
        for (int feld = 1; feld <= karte->AnzahlFelder; ++feld)
            felder.push_back({std::uint8_t(seite), feld, karte->Felder[seite][feld]});
    dokument.felderSetzen(KartenDokument::malenText(), felder);
    EditierStand stand;
    QAction zeigen;
    KartenStatistikDock dock(dokument, stand, zeigen);
    if (state.range(0) > 0)
        dock.show();
    if (state.range(0) == 2) {
        stand.setSpiegelung(Spiegelung::Vierfach);
        zeigen.setChecked(true);
    }
    QCoreApplication::processEvents();
    bool wasser = true;
    for (auto _ : state) {
        std::vector<FeldCode> strich;
        for (int feld = 81; feld <= 88; ++feld)
            strich.push_back({1, feld, std::uint8_t(wasser ? 22 : 1)});
        wasser = !wasser;
        dokument.felderSetzen(KartenDokument::malenText(), strich);
        // The table's repaint too.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_KartenStatistikDock)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
