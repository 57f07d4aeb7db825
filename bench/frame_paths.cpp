// How long the client takes to cut one received frame out of the ring and dispatch it, for every incoming type,
// and to run one pump tick with nothing to do.
#include <benchmark/benchmark.h>

#include <memory>

#include "launch/client.h"
#include "launch/frame_dispatch.h"
#include "net/pump.h"
#include "platform/fake/quiet_platform.h"
#include "wire/rings.h"

namespace tandrel {
namespace {

std::unique_ptr<Client> RunningClient(QuietPlatform& quiet) {
    auto client = std::make_unique<Client>(quiet.Ports());
    client->launch.LobbyTitle = u"Wexo山庄";
    client->transport.net.GameDataMode = true;
    client->table.Seats[0].SeatBit = 1;
    return client;
}

void CutAndDispatch(benchmark::State& state) {
    QuietPlatform quiet;
    auto client = RunningClient(quiet);
    Frame frame{};
    frame[offset::kType] = static_cast<std::uint8_t>(state.range(0));
    frame[offset::kSeat] = 1;
    frame[offset::kParam15] = 1;
    for (auto _ : state) {
        quiet.socket.Lend(frame);
        CutFrame(client->transport.net);
        DispatchFrame(*client, client->transport.net.FrameIn);
        benchmark::DoNotOptimize(client->transport.net.KeptPair);
    }
}
BENCHMARK(CutAndDispatch)
    ->ArgName("type")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->Arg(7)
    ->Arg(9)
    ->Arg(16)
    ->Arg(18)
    ->Arg(19)
    ->Arg(20)
    ->Arg(21)
    ->Arg(22)
    ->Arg(23)
    ->Arg(29)
    ->Arg(6);

void IdlePumpTick(benchmark::State& state) {
    QuietPlatform quiet;
    auto client = RunningClient(quiet);
    client->transport.TimerBong->SetEnabled(true);
    for (auto _ : state) {
        quiet.time.Advance(0.05);
        PumpTick(*client, client->view, client->table, client->reconnect, client->transport, client->reconnectTimers,
                 *client, client->ports.clock, client->ports.waits);
    }
}
BENCHMARK(IdlePumpTick);

}  // namespace
}  // namespace tandrel

BENCHMARK_MAIN();
