// A temporary state folder for the history adapter, a round to store, and an events recorder that runs what the
// adapter delivers when the test says so, as the program's event loop would.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ports/round_history.h"
#include "platform/sqlite/history_rows.h"
#include "platform/sqlite/sqlite_round_history.h"

namespace tandrel::sqlite {

// Gives the history tests a fixed round, a folder of their own and a way to play the event loop by
// hand. The fixture builds an adapter on a path and queues the calls it delivers; `RunDelivered`
// runs them on the test's thread, and only then can `events` hold what they report. So a test
// stores, flushes, runs the deliveries and then looks at `events`. The sample round puts quotes,
// commas, a leading equals sign and Chinese into its names, and leaves seats 1 and 3 without cards
// or hand value.
inline HistoryRound SampleRound(double coinsAfter, std::int64_t playedAt = 1799999000) {
    HistoryRound round;
    round.PlayedAt = playedAt;
    round.LocalTime = "2027-01-04 12:00:00";
    round.Server = u"127.0.0.1";
    round.Port = 8001;
    round.Location = u"Room \"1\", 东";
    const char16_t* names[kHistorySeats] = {u"自己", u"左,边", u"对\"面\"", u"=右边"};
    for (int p = 0; p < kHistorySeats; ++p) {
        HistorySeat& seat = round.Seats[static_cast<std::size_t>(p)];
        seat.Account = u"acct" + std::u16string(1, static_cast<char16_t>(u'0' + p));
        seat.NickName = names[p];
        seat.Banker = p == 2;
        seat.Bet = p == 2 ? 0 : 10 * (p + 1);
        seat.Outcome = p == 1 ? HistoryOutcome::Lost : HistoryOutcome::Won;
        seat.Net = p == 1 ? -20 : 15;
    }
    round.Seats[0].Cards = {0x0101, 0x0201, 0x0301, 0x0D08, 0x1101};
    round.Seats[0].HandValue = 6;
    round.Seats[2].Cards = {0x0A02, 0x0B02, 0x0C02, 0x0D02, 0x0102};
    round.Seats[2].HandValue = 1;
    round.CoinsAfter = coinsAfter;
    return round;
}

class RecordedEvents final : public RoundHistoryEvents {
public:
    void OnHistorySetAside(const std::string& setAsideName) override { setAside.push_back(setAsideName); }
    void OnHistoryUnavailable() override { ++unavailable; }

    std::vector<std::string> setAside;
    int unavailable = 0;
};

class HistoryFolder : public ::testing::Test {
protected:
    HistoryFolder() {
        // The process id keeps parallel runs apart. A parameterized test's name holds a slash, as
        // in "…/NotADatabase", so its folder lies one level deeper and both levels have to be
        // made.
        folder_ =
            std::filesystem::temp_directory_path() / ("tandrel-history-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~HistoryFolder() override { std::filesystem::remove_all(folder_); }

    std::string Path() const { return (folder_ / "history.sqlite").string(); }
    const std::filesystem::path& Folder() const { return folder_; }

    // An adapter whose deliveries wait in a list until RunDelivered.
    std::unique_ptr<SqliteRoundHistory> OpenAdapter(const std::string& path) {
        auto history = std::make_unique<SqliteRoundHistory>(
            path,
            [this](std::function<void()> call) {
                // The lock lets the adapter deliver from a thread other than the test's. The call
                // captures the fixture, so the adapter must be gone before the fixture is.
                const std::lock_guard lock(deliveredMutex_);
                delivered_.push_back(std::move(call));
            },
            nullptr);
        history->SetEvents(&events);
        return history;
    }
    void RunDelivered() {
        std::vector<std::function<void()>> calls;
        {
            const std::lock_guard lock(deliveredMutex_);
            // Taken out under the lock but run without it: a call that leads to another delivery
            // would otherwise lock the same mutex twice. What arrives meanwhile waits for the next
            // `RunDelivered`.
            calls.swap(delivered_);
        }
        for (auto& call : calls) call();
    }

    std::vector<std::string> FilesNamed(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        return names;
    }

public:
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes, std::streamoff at = 0) {
        // Opening for reading and writing keeps the existing bytes, so a test can spoil part of a
        // file in place; it fails when there is no file, and the second open then creates one.
        std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        if (!out) out.open(path, std::ios::binary | std::ios::out);
        out.seekp(at);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    RecordedEvents events;

protected:
    std::filesystem::path folder_;

private:
    std::mutex deliveredMutex_;
    std::vector<std::function<void()>> delivered_;
};

}  // namespace tandrel::sqlite
