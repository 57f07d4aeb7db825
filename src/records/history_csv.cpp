/*
 * Writes rounds as CSV text into one string, a line per round. LineOf adds the columns in the
 * order in which kHeader names them, so a change to one needs the same change in the other. Texts
 * pass through CsvField for the formula guard and quoting, while numbers are joined on as they
 * are.
 */
#include "records/history_csv.h"

#include "records/history_texts.h"
#include "text/number_text.h"
#include "text/utf.h"

namespace tandrel {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char kHeader[] = "时间,服务器,端口,位置,庄家,手牌,牌型,下注,输赢,得失,金币,玩家一,玩家二,玩家三,玩家四";

std::string Number(double value) { return ToUtf8(NumberText(value)); }

void Add(std::string& line, const std::string& field) {
    if (!line.empty()) line += ',';
    line += field;
}

void AddText(std::string& line, const std::u16string& text) { Add(line, CsvField(ToUtf8(text), true)); }

std::string LineOf(const HistoryRound& round) {
    const HistorySeat& own = round.Seats[0];
    const int banker = BankerPosition(round);
    std::string line;
    Add(line, CsvField(round.LocalTime, true));
    AddText(line, round.Server);
    Add(line, Number(round.Port));
    AddText(line, round.Location);
    // Without a banker the position is -1, so it is tested before it serves as an index, and an
    // empty field keeps the later columns in place.
    AddText(line, banker < 0 ? std::u16string() : round.Seats[static_cast<std::size_t>(banker)].NickName);
    AddText(line, CardsText(own.Cards));
    AddText(line, HandValueName(own.HandValue));
    Add(line, Number(own.Bet));
    AddText(line, OutcomeText(own.Outcome));
    Add(line, Number(own.Net));
    Add(line, Number(round.CoinsAfter));
    for (const HistorySeat& seat : round.Seats) AddText(line, seat.NickName);
    return line;
}

}  // namespace

std::string CsvField(const std::string& utf8, bool text) {
    std::string field = utf8;
    // The guard comes before the quoting, so that the apostrophe ends up inside the quotes: =1,2
    // turns into '=1,2 and then into "'=1,2".
    if (text && !field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos) {
        field.insert(field.begin(), '\'');
    }
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string HistoryCsv(const std::vector<const HistoryRound*>& rounds) {
    std::string csv = kByteOrderMark;
    csv += kHeader;
    csv += "\r\n";
    for (const HistoryRound* round : rounds) {
        csv += LineOf(*round);
        csv += "\r\n";
    }
    return csv;
}

}  // namespace tandrel
