// A table client with the large picture set, and the seating frames a server sends: a player's profile, a ready
// mark, a leave and a seat status.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ports/lobby_link.h"
#include "table/seating.h"
#include "table_fixture.h"
#include "view/picture_ids.h"

namespace tandrel {

// What a seat-information frame says about one player.
struct Arrival {
    std::uint8_t own = 8;  // byte 6: the receiving client's seat
    std::uint8_t seat = 8;
    std::string account{};
    std::u16string nickName{};
    std::uint64_t coins = 1000;
    std::string avatar = "m1";
    bool ready = false;
};

class SeatingFixture : public TableFixture {
protected:
    SeatingFixture() { InitPictureIds(client->view.pictureIds, 1); }

    void PutGbk(Frame& frame, std::size_t at, const std::u16string& text) {
        PutBytes(frame, at, client->gbk.TextToGbk(text));
    }

    Frame SeatInfoFrame(const Arrival& a) {
        Frame frame = FrameOfType(20);
        frame[6] = a.own;
        frame[226] = a.seat;
        PutGbk(frame, 16, a.nickName);
        PutAscii(frame, 48, a.avatar);
        PutLE64(frame, 96, a.coins);
        PutAscii(frame, 168, a.account);
        frame[208] = a.ready ? 1 : 0;
        return frame;
    }

    void Arrive(const Arrival& a) {
        SeatInfo(*client, client->view, client->table, client->reconnect, *client->TimerDcard, *client->TimerShuffle,
                 client->gbk, seat_info::Read(SeatInfoFrame(a)));
    }

    // The own player "me" on seat 8, then Alice (seat 1, left), Bob (seat 2, top) and Carol (seat 4, right).
    void SeatFour() {
        Arrive({.seat = 8, .account = "me", .nickName = u"Me"});
        Arrive({.seat = 1, .account = "alice", .nickName = u"Alice"});
        Arrive({.seat = 2, .account = "bob", .nickName = u"Bob"});
        Arrive({.seat = 4, .account = "carol", .nickName = u"Carol"});
    }

    static Frame ReadyMarkFrame(const std::string& account, std::uint8_t show = 1) {
        Frame frame = FrameOfType(23);
        frame[15] = show;
        PutAscii(frame, 16, account);
        return frame;
    }

    static Frame LeaveFrame(const std::string& account, std::uint8_t shortCountdown = 0) {
        Frame frame = FrameOfType(21);
        frame[11] = shortCountdown;
        PutAscii(frame, 16, account);
        return frame;
    }

    static Frame SeatStatusFrame(std::uint8_t kind, std::uint8_t seats = 0, std::uint8_t changeRoom = 0,
                                 std::uint8_t showShuffle = 0) {
        Frame frame = FrameOfType(16);
        frame[6] = seats;
        frame[11] = changeRoom;
        frame[13] = showShuffle;
        frame[15] = kind;
        return frame;
    }

    bool LobbyMinimised() const {
        for (const FakeLobbyLink::Record& r : fake.lobby.Records()) {
            if (r.message.message == kWmSysCommand && r.message.first == kScMinimize) return true;
        }
        return false;
    }

    Form& Board() { return *client->model.FindForm("Hero"); }
    // Nobody sits at position p and nothing of a player shows there.
    bool ChairEmpty(int p) {
        return client->table.Seats[p].AccountName.empty() && client->table.Players[p].NickName.empty() &&
               Ctl("Nid", p).caption.empty() && Ctl("Cash", p).caption.empty() && Ctl("Level", p).caption.empty() &&
               Ctl("Tou", p).pictureId == 0 && !Ctl("ok", p).visible;
    }
};

}  // namespace tandrel
