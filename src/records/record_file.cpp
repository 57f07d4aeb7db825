#include "records/record_file.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/ports/desktop.h"
#include "records/board_windows.h"
#include "records/ini_file.h"
#include "state/table_state.h"
#include "text/gbk.h"
#include "text/number_text.h"
#include "view/form.h"
#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

namespace {

constexpr int kCaptions = 12;

std::u16string SectionOf(int round) { return u"juNum:" + NumberText(round); }

// "name( 0 )": the blanks inside the parentheses are part of the key.
std::u16string KeyOf(std::u16string_view name, int i) { return std::u16string(name) + u"( " + NumberText(i) + u" )"; }

// The number a result caption reads as ("+250", "-30", "0", "12.5"); none for an empty or other text.
std::optional<double> ResultNumber(std::u16string_view text) {
    std::string ascii;
    for (char16_t c : text) {
        if (c > u'~') return std::nullopt;
        ascii += static_cast<char>(c);
    }
    std::string_view digits = ascii;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string RecordFilePath(const Desktop& desktop) { return desktop.StateFolder() + "/info.qz"; }

void DeleteRecordFile(const Desktop& desktop) {
    std::error_code ignored;
    std::filesystem::remove(RecordFilePath(desktop), ignored);
}

void WriteRoundRecord(TableView& view, TableState& table, GbkCodec& gbk, Desktop& desktop, int round) {
    // Only the user reads the rounds. A folder that cannot be made leaves the round unwritten; the table goes on.
    std::error_code ignored;
    const std::filesystem::path folder = desktop.StateFolder();
    if (std::filesystem::create_directories(folder, ignored)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    }
    IniFile file(RecordFilePath(desktop), gbk);
    const std::u16string section = SectionOf(round);
    for (int i = 0; i < kPositions; ++i) {
        const RosterEntry& seat = table.RoundRoster[i];
        file.WriteIniKey(section, KeyOf(u"name", i), seat.Name);
        file.WriteIniKey(section, KeyOf(u"PicIndex", i), seat.AvatarIndex);
    }
    LoadResultWindow(view);
    for (int i = 0; i < kCaptions; ++i) {
        file.WriteIniKey(section, KeyOf(u"count", i), view.ui.suanfen.sf[i].caption);
    }
}

void ShowRoundRecord(TableView& view, GbkCodec& gbk, Desktop& desktop, int round) {
    if (round == 0) return;
    const IniFile file(RecordFilePath(desktop), gbk);
    const std::u16string section = SectionOf(round);
    Form& result = LoadResultWindow(view);
    for (int i = 0; i < kCaptions; ++i) {
        result.SetCaption(view.ui.suanfen.sf[i], file.GetIniKey(section, KeyOf(u"count", i)));
    }
    for (int p = 0; p < kPositions; ++p) {
        Item& mark = view.ui.suanfen.Image1[p];
        // A result that is no number (the file was changed or removed by hand) claims neither win nor loss.
        const std::optional<double> amount = ResultNumber(view.ui.suanfen.sf[kFirstResult + p].caption);
        const int source = amount && *amount > 0 ? kWinSource : kLossSource;
        result.SetPicture(mark, amount ? view.ui.suanfen.Image2[source].pictureId : 0);
    }
}

}  // namespace tandrel
