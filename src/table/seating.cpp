#include "table/seating.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/ports/clock.h"
#include "platform/ports/message_box.h"
#include "platform/ports/timer.h"
#include "platform/ports/waits.h"
#include "platform/ports/web_pane.h"
#include "state/deal_state.h"
#include "state/launch_parameters.h"
#include "state/program_host.h"
#include "state/reconnect_state.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "state/transport.h"
#include "table/countdowns.h"
#include "table/resets.h"
#include "text/gbk.h"
#include "text/number_text.h"
#include "view/dealing.h"
#include "view/dialogs.h"
#include "view/form.h"
#include "view/picture_ids.h"
#include "view/picture_resources.h"
#include "view/system_lines.h"
#include "view/table_controls.h"
#include "view/table_texts.h"
#include "view/table_view.h"
#include "wire/frame_fields.h"

namespace tandrel {

namespace {

// One bit per seat, four in all. PlayersOutOfCoins walks them as 1, 2, 4 and 8, and one message
// may name several seats.
constexpr std::uint8_t kSeatBits = 0x0F;

constexpr std::string_view kGif = "GIF";
constexpr double kMiddleMarkCoins = 20000;
constexpr double kTopMarkCoins = 60000;
constexpr int kMiddleMark = 1;
constexpr int kTopMark = 2;
constexpr char16_t kWomanAvatar = u'w';
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

constexpr char16_t kDefaultAvatarCode[] = u"m1";
constexpr char16_t kCoinUnit[] = u"金币";
constexpr char16_t kLeftGame[] = u"退出了游戏 ";
constexpr char16_t kOutOfCoinsLead[] = u"玩家";
constexpr char16_t kOutOfCoinsTail[] = u"金币不够，退出游戏！";
constexpr char16_t kChangeRoomNote[] = u"您的金币不够，请更换房间或充值后继续游戏！";
constexpr char16_t kAllowanceNote[] = u"您的金币不够，请领取低保或充值后继续游戏！";
constexpr char16_t kSpectatingEnds[] = u"有用户退出，旁观结束！";

// An account name decoded in place: names arrive with every ready mark and every leave, and a string for them
// would be allocated each time.
class FrameName {
public:
    // At most kAccountNameLength bytes may be appended to one name.
    void Append(std::uint8_t byte) { chars_[size_++] = SingleByteChar(byte); }
    // The view points into this object, so the FrameName must outlive it. The handlers keep the
    // name in a local variable for as long as they compare it.
    std::u16string_view View() const { return {chars_.data(), size_}; }

private:
    std::array<char16_t, kAccountNameLength> chars_{};
    std::size_t size_ = 0;
};

FrameName NameOf(const AccountField& account) {
    FrameName name;
    for (std::uint8_t byte : account) name.Append(byte);
    return name;
}

// The leave message's first byte counts even when it is 0, and the server may have sent it one above the
// character code. A 0 sent one above is no character at all: the name cannot be read.
std::optional<FrameName> LeavingName(const player_left::Message& message) {
    const AccountField& account = message.account;
    // An empty account still gives a name, made of the single character for byte 0.
    std::uint8_t first = account.empty() ? std::uint8_t{0} : account[0];
    if (message.nameOneAbove) {
        if (first == 0) return std::nullopt;
        // Only the first byte is shifted: 98 is read as 97, and the bytes after it are taken as
        // they came.
        --first;
    }
    FrameName name;
    name.Append(first);
    for (std::size_t i = 1; i < account.size(); ++i) name.Append(account[i]);
    return name;
}

Form& HistoryBoard(TableView& view) { return view.ui.Hero.form; }

void ShowInFront(Form& f, Item& item) {
    f.SetVisible(item, true);
    f.BringToFront(item);
}

void HideWebPage(TableView& view) {
    if (view.WebBrowser2) view.WebBrowser2->Hide();
}

void StopSeatChangeBanner(TableView& view, Timer& TimerShuffle) {
    // Either sign is enough to take the banner down, because the label can be visible with the
    // timer stopped. The web page is hidden in any case.
    if (TimerShuffle.Enabled() || view.ui.main.LblShuffle.visible) HideSeatChangeBanner(view, TimerShuffle);
    HideWebPage(view);
}

// Rewrites a seat's plate in place from `pieces` and brings it to the front.
void SetPlate(Form& f, Item& plate, std::initializer_list<std::u16string_view> pieces) {
    // The pieces must not point into this plate's own caption, which is emptied before they are
    // read.
    plate.caption.clear();
    for (std::u16string_view piece : pieces) plate.caption += piece;
    f.Touch();
    f.BringToFront(plate);
}

// A seat is shown when its name plate carries a caption.
bool ShowsPlayer(TableView& view, TableState& table, int q, std::u16string_view name) {
    // The caption alone does not prove that somebody sits there: DropTable clears the account
    // names but leaves the captions up.
    return !view.ui.main.Nid[q].caption.empty() && table.Seats[q].AccountName == name;
}

void EmptyChairControls(Form& f, const MainFormControls& ui, int q) {
    f.SetVisible(ui.ok[q], false);
    f.SetPicture(ui.Tou[q], 0);
    for (const ControlArray<kSeatCount>* plates : {&ui.Nid, &ui.Cash, &ui.Level}) f.SetCaption((*plates)[q], u"");
}

void ForgetPlayer(TableState& t, int q) {
    // The chair keeps its SeatBit; SeatInfo writes it anew when another player sits down.
    t.Seats[q].AccountName.clear();
    t.Players[q] = PlayerInfo{};
}

// ResetTable clears the view and ClearHands the records. The flag then keeps SeatInfo from
// clearing a second time, and falls when a player leaves or runs out of coins.
void ClearTableForNextRound(TableView& view, TableState& table, ReconnectState& reconnect, Timer& TimerDcard) {
    ResetTable(view, table, reconnect, TimerDcard);
    ClearHands(table);
    table.TableCleared = true;
}

// The table is full and a round is near: the table comes up over the lobby, even while hidden.
void BringTableUp(ProgramHost& host, TableView& view) {
    view.MainForm.BringUp();
    host.MinimiseLobby();
}

void ShowLeaveLine(TableView& view, Clock& clock, std::u16string_view nickName) {
    // The parts of the time are not padded: 32705 seconds after midnight are 9 hours, 5 minutes
    // and 5 seconds, shown as 9:5:5.
    const int now = static_cast<int>(clock.SecondsSinceMidnight());
    // The number buffers are temporaries that live until this statement ends, so their views hold
    // for the whole call.
    ShowSystemLine(view, 0,
                   {nickName, kLeftGame, NumberTextBuffer(now / kSecondsPerHour).View(), u":",
                    NumberTextBuffer(now / kSecondsPerMinute % kSecondsPerMinute).View(), u":",
                    NumberTextBuffer(now % kSecondsPerMinute).View()});
}

// A player left a started round: the round is over, and the others get a short while to continue.
void EndRoundAfterLeave(TableView& view, TableState& table, const LaunchParameters& launch, bool shortWait) {
    // PlayerLeft sets this flag again right after the call, so it is false only while the round is
    // being closed.
    table.RoundStarted = false;
    table.ContinueLocked = false;
    table.RoundActive = false;
    table.OwnReady = false;
    table.TableCleared = false;
    // A spectator gets no countdown to continue; PlayerLeft ends the program for them shortly
    // after.
    if (launch.Spectator) return;
    // The message chooses between the short and the long wait, but a hidden table uses its own
    // length in both cases.
    std::int16_t seconds = shortWait ? kShortLeaveCountdown : kLongLeaveCountdown;
    if (table.HiddenMode) seconds = kHiddenLeaveCountdown;
    StartContinueCountdown(view, table, seconds);
    view.ui.main.Number.foreColor = kBlack;
    view.MainForm.Touch();
}

void EndSpectating(ProgramHost& host, TableView& view, MessageBox& messageBox) {
    messageBox.Show(kSpectatingEnds, view.MainForm.caption);
    host.EndProgram();
}

void CentreOverTable(const Form& main, Form& window) {
    // A window 400 wide over a table at 100 that is 1024 wide starts at 100 + 312 = 412. A window
    // larger than the table sticks out equally on both sides.
    window.Place(main.left + (main.width - window.width) / 2, main.top + (main.height - window.height) / 2,
                 window.width, window.height);
}

// The own player cannot pay for another round: the result stays up, the note says why, and the table is left.
void DropOwnSeat(ProgramHost& host, TableView& view, TableState& table, Transport& transport, Waits& waits,
                 std::uint8_t roomChangeSeats) {
    Form& f = view.MainForm;
    Form& result = view.ui.suanfen.form;
    CentreOverTable(f, result);
    result.Show();
    // The server marks in a bit mask the seats that should change rooms: with the own seat at 4, a
    // mask of 6 contains it and chooses the room note, while a mask of 3 chooses the allowance
    // note.
    const bool toOtherRoom = (roomChangeSeats & table.Seats[0].SeatBit) != 0;
    MessageWindowText(view).assign(toOtherRoom ? kChangeRoomNote : kAllowanceNote);
    view.frmOtherExit.Touch();
    // A minimised table skips this early opening; DropTable opens the window at its end in either
    // case.
    if (!f.minimized) OpenMessageWindow(view);

    Form& board = HistoryBoard(view);
    // The chairs are emptied in full here, because DropTable would leave the captions of the
    // plates on show.
    for (int q = 1; q < kPositions; ++q) {
        if (table.Seats[q].AccountName.empty()) continue;
        EmptyChairControls(f, view.ui.main, q);
        ClearSystemLine(view, 0);
        ForgetPlayer(table, q);
        board.SetPicture(view.ui.Hero.Tou[q], 0);
        board.SetCaption(view.ui.Hero.ID[q], u"");
    }
    // The keep-alive, the countdown and the connection watch are stopped before the drop, so that
    // none of them acts on a connection that is being closed on purpose.
    transport.TimerKeepAlive->SetEnabled(false);
    table.ContinueCountdownOn = false;
    transport.pump.WatchConnection = false;
    table.RoundActive = false;
    table.TableCleared = false;
    // The drop closes the connection, so the leave frame stays unsent.
    DropTable(view, table, transport, waits);
    host.LeaveTable();
}

void PlayersOutOfCoins(ProgramHost& host, TableView& view, TableState& table, Transport& transport,
                       const LaunchParameters& launch, Waits& waits, MessageBox& messageBox,
                       const seat_status::Message& message) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    f.SetVisible(ui.LblShuffle, false);
    f.SetVisible(ui.ImgShuffle, false);
    HideWebPage(view);
    for (int mask = 1; mask <= kSeatBits; mask *= 2) {
        if ((message.seats & mask) == 0) continue;
        const int p = ScreenPosition(static_cast<std::uint8_t>(mask), table.Seats[0].SeatBit);
        ShowSystemLine(view, 0, {kOutOfCoinsLead, table.Players[p].NickName, kOutOfCoinsTail});
        table.TableCleared = false;
        table.RoundActive = false;
        if (p == 0) {
            DropOwnSeat(host, view, table, transport, waits, message.roomChangeSeats);
            if (host.Ended()) return;
        }
    }
    if (launch.Spectator) EndSpectating(host, view, messageBox);
}

}  // namespace

void SeatInfo(ProgramHost& host, TableView& view, TableState& table, ReconnectState& reconnect, Timer& TimerDcard,
              Timer& TimerShuffle, GbkCodec& gbk, const seat_info::Message& message) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    StopSeatChangeBanner(view, TimerShuffle);
    const FrameName name = NameOf(message.account);
    SeatRecord& own = table.Seats[0];
    // The message carries two seats: the receiver's own, and that of the player it describes. The
    // own bit is taken once and then kept, since all screen positions are counted from it.
    if (own.SeatBit == 0) own.SeatBit = message.seat & kSeatBits;
    const std::uint8_t seatByte = message.playerSeat;
    const int p = ScreenPosition(seatByte, own.SeatBit);
    // Comes before the check for repeats, so a repeated message about the own player still unlocks
    // the continue button.
    if (p == 0) table.ContinueLocked = false;
    for (int q = 0; q < kPositions; ++q) {
        // A player already on show is ignored; otherwise a repeat would raise SeatedCount again
        // and make the table seem full too early.
        if (ShowsPlayer(view, table, q, name.View())) return;
    }

    // Compares the count before it is raised: with four positions, the fourth player finds 3 and
    // brings the table up.
    if (table.SeatedCount++ == kPositions - 1) {
        BringTableUp(host, view);
        if (host.Ended()) return;
    }
    table.Seats[p].AccountName.assign(name.View());
    if (p != 0) table.Seats[p].SeatBit = seatByte & kSeatBits;
    PlayerInfo& player = table.Players[p];
    // Has to run before the steps below, which take the coins, the avatar and the plate texts from
    // the profile.
    FillProfile(gbk, player, message);

    const int readyEntry = ReadyMarkEntry(player.Coins);
    Item& mark = ui.ok[p];
    // The picture is set even when the player is not ready yet, so that PlayerReady later only has
    // to show the mark.
    SetPictureFromResource(f, mark, view.pictureIds.ReadyPicId[readyEntry], kGif);
    if (message.ready) ShowInFront(f, mark);
    const int avatar = AvatarIndex(player.AvatarCode, readyEntry);
    const int face = view.pictureIds.FacePicId[avatar];
    SetPictureFromResource(f, ui.Tou[p], face, kGif);

    SetPlate(f, ui.Nid[p], {u"[", player.Title, u"] ", player.NickName});
    SetPlate(f, ui.Cash[p], {NumberTextBuffer(player.Coins).View(), kCoinUnit});
    SetPlate(f, ui.Level[p], {player.LevelTitle});

    Form& board = HistoryBoard(view);
    board.SetCaption(view.ui.Hero.ID[p], player.NickName);
    SetPictureFromResource(board, view.ui.Hero.Tou[p], face, kGif);
    // The roster holds its own copy of the name and face, which ForgetPlayer does not clear when
    // the player leaves.
    table.RoundRoster[p].Name = player.NickName;
    table.RoundRoster[p].AvatarIndex.assign(NumberTextBuffer(avatar).View());

    // The ready marks shown so far survive this clear, because ResetTable does not touch them;
    // StartRound hides them.
    if (table.SeatedCount == kPositions && !table.TableCleared) {
        ClearTableForNextRound(view, table, reconnect, TimerDcard);
        ShowSystemLine(view, 0, kStartSoonLine);
    }
}

void PlayerReady(TableView& view, TableState& table, ReconnectState& reconnect, Timer& TimerDcard,
                 const player_ready::Message& message) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    // A message without the ready flag hides no mark, but the check of the other seats below still
    // runs.
    if (message.ready) {
        const FrameName name = NameOf(message.account);
        for (int q = 0; q < kPositions; ++q) {
            if (ShowsPlayer(view, table, q, name.View())) ShowInFront(f, ui.ok[q]);
        }
    }
    for (int q = 1; q < kPositions; ++q) {
        if (!ui.ok[q].visible) return;
    }
    // Everybody else is ready: the table is cleared now, and the own press of continue only sends ready. The button
    // is not locked here: a player who has not pressed it yet would press it in vain and wait for the server (or a
    // countdown) to start the round; once pressed, it locks itself.
    SetPictureFromResource(f, ui.AnNiu[kContinueButton], view.pictureIds.ButtonPicId[kContinuePicture], kGif);
    ClearTableForNextRound(view, table, reconnect, TimerDcard);
}

void PlayerLeft(ProgramHost& host, TableView& view, TableState& table, Transport& transport, Timer& TimerShuffle,
                const LaunchParameters& launch, Clock& clock, MessageBox& messageBox,
                const player_left::Message& message) {
    // A leave that names no one cannot be told apart from damage: it is dropped as a whole.
    const std::optional<FrameName> leaving = LeavingName(message);
    if (!leaving) return;
    const FrameName& name = *leaving;
    StopSeatChangeBanner(view, TimerShuffle);
    if (table.Seats[0].AccountName == name.View()) {
        // A spectator's own chair is the watched player's: that player leaving ends the watch, which the watcher is
        // told of, as of any other leave, instead of seeing the table vanish.
        if (launch.Spectator) {
            EndSpectating(host, view, messageBox);
            return;
        }
        host.EndProgram();
        return;
    }
    for (int q = 1; q < kPositions; ++q) {
        if (table.Seats[q].AccountName != name.View()) continue;
        table.TableCleared = false;
        --table.SeatedCount;
        EmptyChairControls(view.MainForm, view.ui.main, q);
        ShowLeaveLine(view, clock, table.Players[q].NickName);
        ClearSystemLine(view, 1);
        ForgetPlayer(table, q);
    }
    if (table.RoundStarted) EndRoundAfterLeave(view, table, launch, message.shortWait);
    if (!transport.TimerKeepAlive->Enabled()) transport.TimerKeepAlive->SetEnabled(true);
    // The next leave or seat change belongs to the round after this one.
    table.RoundStarted = true;
    if (launch.Spectator) EndSpectating(host, view, messageBox);
}

void SeatStatus(ProgramHost& host, TableView& view, TableState& table, DealState& deal, Transport& transport,
                Timer& TimerShuffle, const LaunchParameters& launch, Waits& waits, MessageBox& messageBox,
                WebPaneFactory& webPanes, const seat_status::Message& message) {
    if (message.kind >= seat_status::kOutOfCoins) {
        PlayersOutOfCoins(host, view, table, transport, launch, waits, messageBox, message);
        return;
    }
    // Only the first seat change of a round has an effect: the flag is cleared below, and repeats
    // end here until StartRound or PlayerLeft sets it again.
    if (message.kind != seat_status::kSeatChange || !table.RoundStarted) return;
    table.RoundStarted = false;
    if (launch.Spectator) return;
    if (message.banner) ShowSeatChangeBanner(view, table, deal, TimerShuffle, webPanes);
}

void FillProfile(GbkCodec& gbk, PlayerInfo& profile, const seat_info::Message& message) {
    DecodeMixedGbk(gbk, message.nickName, profile.NickName);
    DecodeByteText(message.avatarCode, profile.AvatarCode);
    // The default m1 leads to face 0. An empty code would make AvatarIndex fall back on the ready
    // entry, and the face would change with the player's coins.
    if (profile.AvatarCode.empty()) profile.AvatarCode = kDefaultAvatarCode;
    profile.Gender = message.gender;
    DecodePairedGbk(gbk, message.location, profile.Location);
    profile.Score = AsDouble(message.score);
    profile.Credit = AsDouble(message.credit);
    profile.Coins = AsDouble(message.coins);
    DecodePairedGbk(gbk, message.levelTitle, profile.LevelTitle);
    profile.Logins = message.logins;
    profile.Disconnects = message.disconnects;
    profile.Wins = message.wins;
    profile.Losses = message.losses;
    DecodePairedGbk(gbk, message.title, profile.Title);
    DecodeByteText(message.voiceTagA, profile.VoiceTagA);
    DecodeByteText(message.voiceTagB, profile.VoiceTagB);
}

// Each limit belongs to the higher mark: 19999 coins give entry 0, 20000 give 1, 59999 still 1,
// and 60000 give 2.
int ReadyMarkEntry(double coins) {
    if (coins < kMiddleMarkCoins) return 0;
    return coins < kTopMarkCoins ? kMiddleMark : kTopMark;
}

// Expects a letter and one or two digits, counted from 1: m1 is index 0, m3 is 2, and w3 is 2 plus
// kAvatarsPerSet. A code of any other length uses the ready entry as its index, so such a player's
// face depends on the coins.
int AvatarIndex(std::u16string_view code, int readyEntry) {
    int index = readyEntry;
    if (code.size() == 2 || code.size() == 3) {
        int number = 0;
        for (char16_t digit : code.substr(1)) {
            // A number that is no number shows the first face of its set, as a number too large does.
            if (digit < u'0' || digit > u'9') {
                number = 1;
                break;
            }
            number = number * 10 + (digit - u'0');
        }
        index = number - 1;
    }
    // The limit is applied before the offset for the second set; after it, every face of that set
    // would be over the limit and fall back to 0.
    if (index >= seat_info::kAvatarsPerSet) index = 0;
    if (!code.empty() && code.front() == kWomanAvatar) index += seat_info::kAvatarsPerSet;
    // "m0" has no picture of its own.
    return index < 0 ? 0 : index;
}

}  // namespace tandrel
