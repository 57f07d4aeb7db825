// What the shell pays to show the table: a whole paint of the seated table offscreen, and one deal tick followed
// by the repaint it causes, which the program does up to once per sync of the shell while a deal plays. Each is
// measured with the pictures as decoded (GIF gives indexed colour) and converted once to the painter's own
// format, which spares the conversion that drawing an indexed picture costs on every paint.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QString>

#include "platform/qt/shell.h"
#include "quiet_table.h"
#include "view/dealing.h"

namespace tandrel {
namespace {

// Hands the shell every picture of the resources converted to premultiplied ARGB, ahead of its own decoding.
void ConvertPictures(Shell& shell) {
    const QDir folder(QStringLiteral(":/pictures"));
    for (const QString& file : folder.entryList({QStringLiteral("*.gif")})) {
        const QImage image(folder.filePath(file));
        shell.Pictures().AddPicture(file.section(u'.', 0, 0).toInt(),
                                    image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void PaintSeatedTable(benchmark::State& state) {
    const bool small = state.range(0) != 0;
    QuietTable table(small ? 800 : 1024, small ? 600 : 768);
    Shell shell(table.client->model, *table.client);
    if (state.range(1) != 0) ConvertPictures(shell);
    for (auto _ : state) {
        QImage image = shell.RenderForm("MainForm");
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PaintSeatedTable)
    ->ArgNames({"small", "converted"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void DealTickAndPaint(benchmark::State& state) {
    QuietTable table(1024, 768);
    Client& client = *table.client;
    Shell shell(client.model, client);
    if (state.range(0) != 0) ConvertPictures(shell);
    for (auto _ : state) {
        if (!client.TimerDcard->Enabled()) {
            client.deal.DealStep = 1;
            StartDeal(client.view, *client.TimerDcard, client.ports.waits);
        }
        DealTimerTick(client, client.view, client.table, client.deal, *client.TimerDcard, client.ports.waits);
        QImage image = shell.RenderForm("MainForm");
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DealTickAndPaint)
    ->ArgName("converted")
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tandrel
