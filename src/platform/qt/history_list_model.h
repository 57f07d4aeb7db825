// The history window's list: one row per round, newest first, formatted when a row is drawn, so that a list of a
// hundred thousand rounds opens as fast as a short one.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "platform/ports/round_history.h"

namespace tandrel {

class HistoryListModel final : public QAbstractTableModel {
public:
    enum Column { kTime, kTable, kCards, kHand, kBet, kResult, kCoins, kColumns };

    explicit HistoryListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void SetRounds(std::vector<const HistoryRound*> rounds);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<const HistoryRound*> rounds_;
};

}  // namespace tandrel
