// The phrase file beside the program, read by the phrase lists themselves: the count of each list, then each
// phrase by its number; a phrase of each list is then sent as a seated player would.
#include <cstddef>
#include <cstdint>

#include "chat/phrase_window.h"
#include "seated_table.h"
#include "temp_folder.h"
#include "view/table_controls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    static fuzz::TempFolder folder;
    folder.Write("chat.ini", {data, size});
    fuzz::SeatedTable table;
    table.fake.desktop.SetProgramFolder(folder.Path().string());
    Client& c = *table.client;
    for (const int list : {1, 2}) {
        TogglePhraseList(c.view, c.chat, c.gbk, c.ports.desktop, list);
        Item& phrases = list == 1 ? c.view.ui.huifu.List1 : c.view.ui.huifu.List2;
        if (!phrases.entries.empty()) phrases.selected = static_cast<int>(phrases.entries.size()) - 1;
        SendPhrase(c.view, c.table, c.transport, c.chat, c.gbk, c.ports.desktop, list);
    }
    return 0;
}
