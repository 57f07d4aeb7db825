// Everything the client knows about the table: four seats seen from the own chair, the players on them, the
// shown hands, and the round variables that handlers, controls, animations and the pump share. Every per-seat
// array is indexed by screen position (0 own chair, 1 left, 2 top, 3 right), never by seat number.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/seat_bits.h"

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

    std::int16_t Countdown = 0;
    std::int16_t CountdownDefault = 10;
    bool TurnCountdownOn = false;
    bool ContinueCountdownOn = false;
    bool MustAct = false;
    bool ActionOpen = false;
    bool ActionSent = false;
    bool BullPickOpen = false;
    std::int16_t BankerPos = 0;
    std::int32_t MaxBet = 0;
    std::int32_t MinBet = 0;
    bool RoundActive = false;
    bool TableCleared = false;
    bool OwnReady = false;
    std::int16_t SeatedCount = 0;
    std::int16_t GamesPlayed = 0;
    bool HiddenMode = false;
    bool SessionLive = false;
    bool LoggedIn = false;
    bool Reconnected = false;
    bool LoginSent = false;
    std::uint32_t RoundTag = 0;
    bool RoundStarted = false;
    bool CaptureCardHomes = false;
    bool ContinueLocked = true;
    bool FirstHandPending = true;
    std::u16string WebPageUrl;

    // Presentation values that the resets put back.
    std::int16_t CardBaseTop = 0;
    std::int32_t OwnBet = 0;
    std::int16_t HandCategory = 0;
};

}  // namespace tandrel
