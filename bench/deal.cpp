// How long the core takes to play a whole deal on the item model: the twenty flights, one tick of the deal timer
// at a time, the own hand turned face up at the end, at both layout factors and from every banker position.
#include <benchmark/benchmark.h>

#include "quiet_table.h"
#include "view/dealing.h"

namespace tandrel {
namespace {

void WholeDeal(benchmark::State& state) {
    const bool small = state.range(1) != 0;
    QuietTable table(small ? 800 : 1024, small ? 600 : 768);
    Client& client = *table.client;
    client.table.BankerPos = static_cast<std::int16_t>(state.range(0));
    std::int64_t ticks = 0;
    for (auto _ : state) {
        client.deal.DealStep = 1;
        StartDeal(client.view, *client.TimerDcard, client.ports.waits);
        while (client.TimerDcard->Enabled()) {
            DealTimerTick(client, client.view, client.table, client.deal, *client.TimerDcard, client.ports.waits);
            ++ticks;
        }
        benchmark::DoNotOptimize(client.model.Revision());
    }
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
    state.counters["per_tick"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(WholeDeal)->ArgNames({"banker", "small"})->ArgsProduct({{0, 1, 2, 3}, {0, 1}});

}  // namespace
}  // namespace tandrel

BENCHMARK_MAIN();
