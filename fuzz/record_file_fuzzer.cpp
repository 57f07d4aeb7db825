// The record file as it may be found in the state folder, changed by hand or by another program: its rounds are
// shown in the result window.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "launch/client.h"
#include "platform/fake/fake_platform.h"
#include "records/record_file.h"
#include "temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    static fuzz::TempFolder folder;
    FakePlatform fake;
    fake.desktop.SetStateFolder(folder.Path().string());
    folder.Write("info.qz", {data, size});
    auto client = std::make_unique<Client>(fake.Ports());
    for (int round : {1, 2, 3}) ShowRoundRecord(client->view, client->gbk, client->ports.desktop, round);
    return 0;
}
