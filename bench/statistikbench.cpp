// Speed of the map statistics after a stroke: the dock recounts a whole
// 16-page map for every stroke, so this must stay well under a millisecond.
#include "kartenstatistik.h"
#include "spiegelfehler.h"
#include "zufallskarte.h"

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

} // namespace
