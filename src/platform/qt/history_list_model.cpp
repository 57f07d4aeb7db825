/*
 * Serves a table view from a list of pointers to rounds, making a cell's text only when the view
 * asks for it. SetRounds swaps the list, and the row count and cell data are answered from it. The
 * rounds themselves are held elsewhere and must stay in place for as long as the list points to
 * them.
 */
#include "platform/qt/history_list_model.h"

#include <QBrush>
#include <QColor>

#include "records/history_texts.h"
#include "text/number_text.h"

namespace tandrel {

namespace {

QString Text(const std::u16string& text) { return QString::fromStdU16String(text); }

QString Number(double value) { return Text(NumberText(value)); }

}  // namespace

// The swap lies between the two reset calls so that the view drops its old rows and indexes and
// asks for everything again.
void HistoryListModel::SetRounds(std::vector<const HistoryRound*> rounds) {
    beginResetModel();
    rounds_ = std::move(rounds);
    endResetModel();
}

// Rows have no rows below them, so any valid parent counts 0.
int HistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rounds_.size());
}

int HistoryListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const HistoryRound& round = *rounds_[static_cast<std::size_t>(index.row())];
    const HistorySeat& own = round.Seats[0];
    // A win shows red and a loss green; a net of zero keeps the view's own colour.
    if (role == Qt::ForegroundRole && index.column() == kResult) {
        if (own.Net > 0) return QBrush(QColor(0xb0, 0x20, 0x20));
        if (own.Net < 0) return QBrush(QColor(0x20, 0x70, 0x30));
        return {};
    }
    if (role == Qt::TextAlignmentRole && (index.column() == kBet || index.column() == kCoins)) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case kTime:
            return QString::fromStdString(round.LocalTime);
        case kTable:
            return Text(TableName(round));
        case kCards:
            return Text(CardsText(own.Cards));
        case kHand:
            return Text(HandValueName(own.HandValue));
        // A banker's row shows a dash in place of a bet.
        case kBet:
            return own.Banker ? QStringLiteral("—") : Number(own.Bet);
        case kResult:
            return Text(OwnResultText(own));
        case kCoins:
            return Number(round.CoinsAfter);
        default:
            return {};
    }
}

QVariant HistoryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Indexed by Column, so the texts must keep that enum's order.
    static const char* const kHeaders[kColumns] = {"时间", "桌子", "手牌", "牌型", "下注", "输赢", "金币"};
    if (section < 0 || section >= kColumns) return {};
    return QString::fromUtf8(kHeaders[section]);
}

}  // namespace tandrel
