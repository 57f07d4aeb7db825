// Opening the history window on a hundred thousand stored rounds: reading them from the file, and the whole
// opening (read, filter, list, totals, the three charts, and the first paint of the list). Target: under a second.
#include "platform/qt/history_window.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPixmap>
#include <QTabWidget>
#include <cstdlib>

#include "bench_rounds.h"

namespace tandrel {
namespace {

constexpr int kRounds = 100000;

struct StoredRounds {
    StoredRounds() { FillHistory(folder.Path(), kRounds); }
    BenchFolder folder;
};

StoredRounds& Stored() {
    static StoredRounds stored;
    return stored;
}

void ReadTheStoredRounds(benchmark::State& state) {
    const std::string path = Stored().folder.Path();
    for (auto _ : state) {
        const sqlite::ReadRounds read = sqlite::ReadHistoryRounds(path);
        if (read.rounds.size() != kRounds) state.SkipWithError("the rounds did not read back");
    }
}
BENCHMARK(ReadTheStoredRounds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void OpenTheWindow(benchmark::State& state) {
    const std::string path = Stored().folder.Path();
    // The charts module of the runnable tree (TANDREL_DIST, else build/dist), loaded at the first window as the
    // program loads it.
    const char* dist = std::getenv("TANDREL_DIST");
    HistoryChartsModule charts(HistoryChartsModulePath(QString::fromLocal8Bit(dist != nullptr ? dist : "build/dist") +
                                                       QStringLiteral("/qorv")));
    for (auto _ : state) {
        HistoryWindow window(path, charts, nullptr);
        if (window.Pages().count() != 5) {
            state.SkipWithError("the charts module did not load");
            break;
        }
        window.resize(900, 600);
        window.Reload();
        window.show();
        const QPixmap shown = window.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}
BENCHMARK(OpenTheWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace tandrel
