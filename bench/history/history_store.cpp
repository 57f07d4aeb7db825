// What storing a round costs. The table pays only the hand-over to the writer's queue (it must stay far below the
// pump's 50 ms tick); the writer's thread pays the transaction on disk, measured here as one round at a time into
// a file that already holds many.
#include <benchmark/benchmark.h>

#include "bench_rounds.h"
#include "platform/sqlite/sqlite_round_history.h"

namespace tandrel {
namespace {

void HandOverARound(benchmark::State& state) {
    BenchFolder folder;
    sqlite::SqliteRoundHistory history(folder.Path(), nullptr, nullptr);
    const HistoryRound round = BenchRound(1);
    int handed = 0;
    for (auto _ : state) {
        history.Store(round);
        // The queue is emptied now and then outside the timing, as the writer keeps up between rounds at a table.
        if (++handed % 1000 == 0) {
            state.PauseTiming();
            history.Flush();
            state.ResumeTiming();
        }
    }
    history.Flush();
}
BENCHMARK(HandOverARound)->Unit(benchmark::kMicrosecond);

void WriteARoundOnTheWritersThread(benchmark::State& state) {
    BenchFolder folder;
    FillHistory(folder.Path(), static_cast<int>(state.range(0)));
    sqlite::OpenedHistory opened = sqlite::OpenHistoryDatabase(folder.Path());
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(sqlite::WriteRound(opened.db.get(), BenchRound(i++)));
}
BENCHMARK(WriteARoundOnTheWritersThread)->ArgName("stored")->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandrel

BENCHMARK_MAIN();
