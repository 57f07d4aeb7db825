// Texts of the table that more than one part of the client shows.
#pragma once

#include <array>
#include <string_view>

namespace tandrel {

// The table's caption: painted on its frame, and the title by which the desktop shows its window (task bar, window
// switcher) unless the launch line chooses another.
inline constexpr char16_t kTableCaption[] = u"Wexo游戏--Tandrel";

// The title of every message box the table shows.
inline constexpr std::u16string_view kWarningTitle = u"警告";

// The seat-change banner's text, one more dot at each step.
inline constexpr std::array<std::u16string_view, 4> kSeatChangeTexts = {u"正在随机换座中..", u"正在随机换座中...",
                                                                        u"正在随机换座中....", u"正在随机换座中....."};

// The message line that promises the next round.
inline constexpr char16_t kStartSoonLine[] = u"游戏将在15秒内开始";

}  // namespace tandrel
