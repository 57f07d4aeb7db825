// A client at a table whose program folder is a fresh temporary folder (removed afterwards), so the round record
// file can be written and read; round-result frames built from their entries; short ways to the board windows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "table/table_fixture.h"

namespace tandrel {

inline constexpr std::uint8_t kOwnSeatBit = 2;

// One result entry as the server sends it.
struct ResultEntryBytes {
    std::uint8_t seat = 0;
    std::uint8_t outcome = 0;
    std::uint64_t amount = 0;
    std::uint64_t extra = 0;
};

// A round result with the entries in order. Level bytes are written last, and only where `levels` holds one of
// 0..255: the first three lie inside later entries' amounts and extras, so elsewhere those amounts decide them.
inline Frame ResultFrame(std::uint8_t coinUnit, const std::array<ResultEntryBytes, 4>& entries,
                         const std::array<int, 4>& levels = {-1, -1, -1, -1}) {
    Frame frame = FrameOfType(msg::kRoundResult);
    frame[15] = coinUnit;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        frame[16 + i] = entries[i].seat;
        frame[20 + 17 * i] = entries[i].outcome;
        PutLE64(frame, 21 + 17 * i, entries[i].amount);
        PutLE64(frame, 29 + 17 * i, entries[i].extra);
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] >= 0) frame[38 + 23 * i] = static_cast<std::uint8_t>(levels[i]);
    }
    return frame;
}

class SettledTableFixture : public TableFixture {
protected:
    SettledTableFixture() : folder(MakeFolder()) {
        fake.desktop.SetStateFolder(folder.string());
        client->table.Seats[0].SeatBit = kOwnSeatBit;
        // The large table inside its skin: window at (100, 60) pixels, table picture 8 pixels in, 20 down.
        Main().Place(1500, 900, 15600, 11940);
        Main().PlaceSurface(8, 20, 1024, 768);
    }
    ~SettledTableFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    Form& Board() { return *client->model.FindForm("Hero"); }
    Form& Result() { return *client->model.FindForm("suanfen"); }
    Form& Card() { return *client->model.FindForm("Information"); }
    Item& Sf(int i) { return Control(Result(), "sf", i); }
    Item& Mark(int p) { return Control(Result(), "Image1", p); }
    int WinPicture() { return Control(Result(), "Image2", 0).pictureId; }
    int LossPicture() { return Control(Result(), "Image2", 1).pictureId; }
    Item& Grade(int p) { return Control(Board(), "Grade", p); }
    Item& Rounds() { return Control(Board(), "Num"); }

    std::string RecordPath() const { return (folder / "info.qz").string(); }
    std::string RecordBytes() const {
        std::ifstream in(folder / "info.qz", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The file's lines without their CRLF ends; a line without CRLF fails the test.
    std::vector<std::string> RecordLines() const {
        std::vector<std::string> lines;
        const std::string bytes = RecordBytes();
        std::size_t start = 0;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            EXPECT_NE(end, std::string::npos) << "a line without CRLF";
            if (end == std::string::npos) break;
            lines.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    // Names and avatars as the seating leaves them, and the names in the result window as the round start does.
    void SeatPlayers(const std::array<std::u16string, 4>& names) {
        for (int p = 0; p < kPositions; ++p) {
            client->table.RoundRoster[p].Name = names[p];
            client->table.RoundRoster[p].AvatarIndex = NumberOf(3 * p + 1);
            client->table.Players[p].NickName = names[p];
            Result().SetCaption(Sf(p), names[p]);
        }
    }

    static std::u16string NumberOf(int n) {
        const std::string digits = std::to_string(n);
        return std::u16string(digits.begin(), digits.end());
    }

    const std::filesystem::path folder;

private:
    static std::filesystem::path MakeFolder() {
        std::random_device random;
        for (;;) {
            const std::filesystem::path candidate =
                std::filesystem::temp_directory_path() / ("tandrel-settle-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) return candidate;
        }
    }
};

}  // namespace tandrel
