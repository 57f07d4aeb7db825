// Writes the fuzz targets' seed corpora: the frames the reference table server sends a player through a round at a
// table of bots (on a clock this program moves), and files, lines and proxy replies in the shapes the client meets.
// Usage: seed_corpus FOLDER; one subfolder per target.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tableserver/phrases.h"
#include "tableserver/table_server.h"
#include "text/gbk.h"
#include "wire/frame.h"

namespace {

namespace fs = std::filesystem;
using namespace tandrel;
using Bytes = std::vector<std::uint8_t>;

class MovedClock final : public tableserver::Clock {
public:
    std::int64_t NowMs() const override { return now; }
    std::int64_t now = 0;
};

class KeepingOutlet final : public tableserver::Outlet {
public:
    void Send(tableserver::ConnectionId connection, const Frame& frame) override { sent[connection].push_back(frame); }
    void Close(tableserver::ConnectionId) override {}
    std::map<tableserver::ConnectionId, std::vector<Frame>> sent;
};

// What the server sends one player who logs in and then lets every countdown answer for them.
std::vector<Frame> ServerFrames() {
    MovedClock clock;
    KeepingOutlet outlet;
    tableserver::TableServer server(clock, outlet, 7, {});
    Frame login{};
    login[offset::kType] = msg::kLogin;
    const std::string account = "ann";
    for (std::size_t i = 0; i < account.size(); ++i)
        login[offset::kPayload + i] = static_cast<std::uint8_t>(account[i]);
    server.Connected(1);
    server.FrameArrived(1, login);
    constexpr std::int64_t kRunMs = 400000;
    for (std::int64_t due = server.NextDue(); due <= kRunMs; due = server.NextDue()) {
        clock.now = std::max(clock.now, due);
        server.Tick();
    }
    return outlet.sent[1];
}

void Write(const fs::path& file, const Bytes& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Concatenated(const std::vector<Frame>& frames) {
    Bytes bytes;
    for (const Frame& frame : frames) bytes.insert(bytes.end(), frame.begin(), frame.end());
    return bytes;
}

Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }

Bytes Utf16(const std::u16string& text) {
    Bytes bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return bytes;
}

Bytes PhraseFile(GbkCodec& gbk) {
    Bytes file;
    for (int list = 1; list <= 2; ++list) {
        const auto phrases = tableserver::PhraseList(list);
        const Bytes head =
            Text("[Phrase" + std::to_string(list) + "]\r\nnum=" + std::to_string(phrases.size()) + "\r\n");
        file.insert(file.end(), head.begin(), head.end());
        for (std::size_t i = 0; i < phrases.size(); ++i) {
            const Bytes key = Text(std::to_string(i + 1) + "=");
            const Bytes phrase = gbk.TextToGbk(phrases[i]);
            file.insert(file.end(), key.begin(), key.end());
            file.insert(file.end(), phrase.begin(), phrase.end());
            file.push_back('\r');
            file.push_back('\n');
        }
    }
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: seed_corpus FOLDER\n";
        return 2;
    }
    const fs::path root = argv[1];
    GbkCodec gbk;
    const std::vector<Frame> frames = ServerFrames();
    if (frames.empty()) {
        std::cerr << "seed_corpus: the server sent nothing\n";
        return 1;
    }

    // The whole conversation, and each frame alone.
    Write(root / "dispatch" / "round", Concatenated(frames));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Write(root / "dispatch" / ("frame-" + std::to_string(i)), Bytes(frames[i].begin(), frames[i].end()));
    }
    // Pieces of 100, 272 and 1000 bytes with a frame cut after each.
    Bytes stream = {3, 0, 100, 1, 1, 16, 1, 3, 232, 1};
    const Bytes round = Concatenated(frames);
    stream.insert(stream.end(), round.begin(), round.end());
    Write(root / "receive_ring" / "round", stream);

    const std::vector<std::u16string> lines = {
        u"ann$k3y$127.0.0.1$8001$Room 1$0$$0$$$0$Wexo山庄$Cap$$$",
        u"ann$k3y$10.1.2.3$40000$Room 1$5$127.0.0.1$1080$user$secret$1$Wexo山庄$Cap$$$",
        u"ann$k3y$127.0.0.1$8001$Room 1$12345"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        Write(root / "launch_line" / ("line-" + std::to_string(i)), Utf16(lines[i]));

    // Piece size, bytes, pause: no authentication then the connect reply and a frame; or credentials first.
    Bytes plain = {1, 5, 0, 10, 9, 5, 0, 0, 1, 10, 9, 8, 7, 4, 56, 10};
    plain.insert(plain.end(), frames[0].begin(), frames[0].end());
    Write(root / "proxy_reply" / "no-authentication", plain);
    Write(root / "proxy_reply" / "credentials",
          {1, 5, 2, 10, 1, 1, 0, 10, 9, 5, 0, 0, 3, 4, 'h', 'o', 's', 't', 0, 80, 0});

    const std::string record =
        "[juNum:1]\r\nname( 0 )=ann\r\nPicIndex( 0 )=2\r\nname( 1 )=Bo\r\nPicIndex( 1 )=12\r\ncount( 0 )=ann\r\n"
        "count( 4 )=+200\r\ncount( 5 )=-300\r\ncount( 8 )=7\r\n[juNum:2]\r\ncount( 4 )=\"-30\"\r\n; kept\r\n";
    Write(root / "record_file" / "two-rounds", Text(record));
    Write(root / "ini_reader" / "record", Text(record));
    Write(root / "ini_reader" / "operator",
          Text("[Operator]\nWelcomeAddressA = www.example.com \nWelcomeAddressB='bbs'\n"));
    Write(root / "phrase_file" / "phrases", PhraseFile(gbk));
    Write(root / "ini_reader" / "phrases", PhraseFile(gbk));

    // GBK text as frames carry it: the payloads of the seat and chat frames.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::uint8_t type = frames[i][offset::kType];
        if (type == msg::kSeatInfo || type == msg::kChatLine || type == msg::kLoginAnswer) {
            Write(root / "gbk" / ("payload-" + std::to_string(i)),
                  Bytes(frames[i].begin() + offset::kPayload, frames[i].begin() + offset::kKeptPair));
        }
    }
    Write(root / "gbk" / "phrases", PhraseFile(gbk));
    return 0;
}
