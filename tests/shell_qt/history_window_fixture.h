// Stored rounds made up for the history window's tests (three days, two tables, six sessions, every seat's hand
// shown, server names with quotes, commas and markup), the charts module of the runnable tree, and the window's pages
// rendered to PNGs for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <random>
#include <string>
#include <vector>

#include "platform/qt/history_charts_module.h"
#include "platform/qt/history_window.h"
#include "render_path.h"

namespace tandrel {

// The charts module in the runnable tree's program folder (TANDREL_DIST, else build/dist), as the program finds it
// beside itself; loaded once for every window of the tests, as once for every window of the program.
inline HistoryChartsModule& BuiltCharts() {
    static HistoryChartsModule charts([] {
        const QString dist = qEnvironmentVariableIsSet("TANDREL_DIST") ? qEnvironmentVariable("TANDREL_DIST")
                                                                       : QStringLiteral("build/dist");
        return HistoryChartsModulePath(dist + QStringLiteral("/qorv"));
    }());
    return charts;
}

inline std::vector<HistoryRound> MadeUpRounds(int count) {
    std::mt19937 random(20270104);
    std::vector<HistoryRound> rounds;
    double coins = 5000;
    const char16_t* nicks[4] = {u"自己", u"<b>左边</b>", u"对\"面\"", u"=右,边"};
    for (int i = 0; i < count; ++i) {
        HistoryRound& round = rounds.emplace_back();
        const int session = i * 6 / count;
        const int day = 2 + session / 2;
        const int minute = 60 * 8 + session * 90 + i % 60;
        char time[32];
        std::snprintf(time, sizeof time, "2027-01-%02d %02d:%02d:00", day, minute / 60 % 24, minute % 60);
        round.LocalTime = time;
        round.PlayedAt = 1798848000 + i * 60;
        round.Session = session + 1;
        round.Server = u"127.0.0.1";
        round.Port = 8001;
        round.Location = session % 3 == 2 ? u"二号桌" : u"Room \"1\"";
        const int banker = static_cast<int>(random() % 4);
        for (int p = 0; p < 4; ++p) {
            HistorySeat& seat = round.Seats[static_cast<std::size_t>(p)];
            seat.Account = u"acct" + std::u16string(1, static_cast<char16_t>(u'0' + p));
            seat.NickName = nicks[p];
            seat.Banker = p == banker;
            seat.Bet = seat.Banker ? 0 : 10 * (1 + random() % 5);
            seat.HandValue = static_cast<std::int16_t>(random() % 3 == 0 ? 0 : random() % 11);
            for (int c = 0; c < 5; ++c) {
                seat.Cards[static_cast<std::size_t>(c)] =
                    static_cast<std::int32_t>(((1 + random() % 13) << 8) | (1u << (random() % 4)));
            }
        }
        HistorySeat& own = round.Seats[0];
        const int swing = static_cast<int>(random() % 7) - 3;
        own.Net = own.Banker ? swing * 30 : swing * own.Bet / 2;
        own.Outcome = own.Net > 0 ? HistoryOutcome::Won : own.Net < 0 ? HistoryOutcome::Lost : HistoryOutcome::Even;
        coins += own.Net;
        round.CoinsAfter = coins;
    }
    return rounds;
}

// Each page of the window with its charts, shown and grabbed in device pixels: "history-<page>-<suffix>.png".
inline void RenderEveryPage(HistoryWindow& window, const QString& suffix) {
    const char* pages[] = {"list", "totals", "coins", "sessions", "hands"};
    ASSERT_EQ(window.Pages().count(), 5) << "the charts module did not load: " << BuiltCharts().Fault().toStdString();
    window.show();
    for (int i = 0; i < window.Pages().count(); ++i) {
        window.Pages().setCurrentIndex(i);
        QApplication::processEvents();
        const QPixmap shot = window.grab();
        const QString file = QStringLiteral("history-%1-%2.png").arg(QString::fromLatin1(pages[i]), suffix);
        EXPECT_TRUE(shot.save(RenderPath(file))) << file.toStdString();
    }
    window.Pages().setCurrentIndex(0);
}

}  // namespace tandrel
