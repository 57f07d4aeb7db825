// Everything the client knows about the table: four seats seen from the own chair, the players on them, the
// shown hands, and the round variables that handlers, controls, animations and the pump share. Every per-seat
// array is indexed by screen position (0 own chair, 1 left, 2 top, 3 right), never by seat number.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/seat_bits.h"
#include "state/round_seen.h"
#include "state/timings.h"

namespace tandrel {

inline constexpr int kPositions = 4;
inline constexpr int kCardSlots = 14;

struct CardEntry {
    std::int32_t Code = 0;
    std::int16_t ImageSlot = -1;
};

struct SeatRecord {
    std::u16string AccountName;
    std::uint8_t SeatBit = 0;
    std::int16_t CardHomeX = 0;
    std::int16_t CardHomeY = 0;
    std::array<CardEntry, kCardSlots> Cards{};
    std::int16_t CardCount = 0;
};

struct PlayerInfo {
    std::u16string NickName;
    std::u16string AvatarCode;
    std::uint8_t Gender = 0;
    std::u16string Location;
    double Score = 0;
    double Credit = 0;
    double Coins = 0;
    std::u16string LevelTitle;
    std::uint32_t Logins = 0;
    std::uint32_t Disconnects = 0;
    std::uint32_t Wins = 0;
    std::uint32_t Losses = 0;
    std::u16string Title;
    std::u16string VoiceTagA;
    std::u16string VoiceTagB;
    std::uint8_t VoiceSet = 0;
};

struct ShownHandRecord {
    std::array<std::int16_t, 5> Grouped{};
    std::int16_t HandType = 0;
};

struct RosterEntry {
    std::u16string Name;
    std::u16string AvatarIndex;
};

struct TableState {
    std::array<SeatRecord, kPositions> Seats{};
    std::array<PlayerInfo, kPositions> Players{};
    std::array<ShownHandRecord, kPositions> ShownHand{};
    std::array<RosterEntry, kPositions> RoundRoster{};
    std::array<double, kPositions> SessionNet{};

    // Seconds left on the clock, and what a turn's countdown starts from (the login answer names it).
    std::int16_t Countdown = 0;
    std::int16_t CountdownDefault = kCountdownDefault;
    // Which countdown the pump steps each clock second: the turn's (banker call, bet, hand) or the continue's.
    bool TurnCountdownOn = false;
    bool ContinueCountdownOn = false;
    // The running turn is the own seat's: when its countdown runs out, the client answers for the player.
    bool MustAct = false;
    // The own turn's choice buttons still take a click: closed once an answer went out or the countdown ended.
    bool ActionOpen = false;
    // The own answer of the running turn went out (banker choice, bet or hand); cleared when a new turn opens.
    bool ActionSent = false;
    // The own cards may still be raised and lowered to pick the bull: from the deal until the hand is shown.
    bool BullPickOpen = false;
    std::int16_t BankerPos = 0;
    std::int32_t MaxBet = 0;
    std::int32_t MinBet = 0;
    // A round runs (from the first banker call to the result): the lobby may not take the table back, and the
    // pump counts the server's silence only then.
    bool RoundActive = false;
    // The last round's cards and marks are cleared already, so neither the continue button nor the end of the
    // continue countdown clears them a second time (which would drop frames queued since).
    bool TableCleared = false;
    // The player pressed continue (ready) since the last result.
    bool OwnReady = false;
    std::int16_t SeatedCount = 0;
    std::int16_t GamesPlayed = 0;
    // F1 hid the table: no attention requests, and every own turn is answered at once by the countdown.
    bool HiddenMode = false;
    // Logged in and not lost: the countdowns step and the chat faces answer only while it holds.
    bool SessionLive = false;
    // The server accepted the login; a connection lost while it holds starts the reconnection.
    bool LoggedIn = false;
    // This session came back through a re-login, so leaving waits longer for the leave frame to go out.
    bool Reconnected = false;
    // The login went out and its answer has not come: the lobby may not take the table back meanwhile.
    bool LoginSent = false;
    std::uint32_t RoundTag = 0;
    // Since the round's first message: a leave ends the round and a seat change shows the banner, once each.
    bool RoundStarted = false;
    // The own cards' resting places are taken from the dealt cards when the first hand is shown.
    bool CaptureCardHomes = false;
    // The continue button does nothing: pressed already, or a round is on.
    bool ContinueLocked = true;
    // No round was dealt since the player sat down: the continue button shows its start picture.
    bool FirstHandPending = true;
    std::u16string WebPageUrl;

    // Presentation values that the resets put back.
    std::int16_t CardBaseTop = 0;
    std::int32_t OwnBet = 0;
    std::int16_t HandCategory = 0;

    // For the round history.
    RoundSeen Seen;
};

}  // namespace tandrel
