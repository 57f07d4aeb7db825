// The history window's list as CSV (RFC 4180: comma-separated, CRLF line ends, fields with a comma, a quote or a
// line break in double quotes, quotes doubled), UTF-8 with a byte-order mark so that spreadsheets read the Chinese
// texts as such. Nicknames and locations are server text: a text field that a spreadsheet would take for a formula
// (it starts with =, +, -, @, a tab or a carriage return) is written with a leading apostrophe.
#pragma once

#include <string>
#include <vector>

#include "platform/ports/round_history.h"

namespace tandrel {

// One field as it goes into a line; `text` says whether the formula guard applies (numbers are written as they are).
std::string CsvField(const std::string& utf8, bool text);

// A header line and one line per round, in the order given.
std::string HistoryCsv(const std::vector<const HistoryRound*>& rounds);

}  // namespace tandrel
