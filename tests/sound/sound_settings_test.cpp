// The sound settings dialog: its rows and buttons, toggles that take effect at once, OK that keeps them and Cancel
// that undoes every toggle since the dialog was last closed by OK or Cancel.
#include "sound/sound_settings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "launch/leaving.h"
#include "sound/sound_calls.h"
#include "table/action_buttons.h"
#include "table/round_fixture.h"
#include "view/design_pictures.h"

namespace tandrel {
namespace {

using Op = FakeSound::Op;

// The button index that SettingsButton hands to AnNiuClick; with it the same call both opens and
// closes the dialog.
constexpr int kSettingsButton = 3;

// Drives a whole client over the fake sound, so a toggle can be checked in three places: the
// switch it flips, the picture on its button and the calls that reach the effect channel.
class SoundSettingsTest : public ::testing::Test {
protected:
    // The lookup is dereferenced unchecked, so the form has to stay in the model even while the
    // dialog is hidden or unloaded; the leaving test reads it in that state.
    Form& Dialog() { return *r.client->view.model.FindForm("VosSet"); }
    SoundSettingsControls& Controls() { return r.client->view.ui.VosSet; }
    Item& Row(int i) { return Control(Dialog(), "Command2", i); }
    SoundSwitches& Switches() { return r.client->sounds.switches; }
    // Music has no channel of its own: it loops on the effect channel, so that is where the tests
    // look for it.
    const FakeSound::Channel& Effect() const { return r.fake.sound.ChannelState(kEffectChannel); }

    void SettingsButton() {
        AnNiuClick(r.client->view, r.client->table, r.client->reconnect, r.client->transport, r.client->sounds,
                   r.client->soundSettings, r.client->chat, *r.client->TimerDcard, r.client->launch, r.client->settings,
                   r.client->gbk, r.client->ports.desktop, kSettingsButton);
    }
    // A click as the shell delivers it.
    // An event on a control of the dialog, or on its bare surface, as the shell delivers it.
    void Send(const Item* control, MouseAction action) {
        // A null control stands for a hit on the bare surface of the dialog.
        r.client->OnItemEvent(ItemEvent{&Dialog(), control, action, 1, 10, 10});
    }
    void Click(const Item& control) { Send(&control, MouseAction::Click); }
    void Toggle(int row) { Click(Controls().Command2[row]); }
    void Ok() { Click(Controls().Command1[kOkButton]); }
    void Cancel() { Click(Controls().Command1[kCancelButton]); }
    // Looping and the path are checked along with playing, because a short effect on this shared
    // channel would also count as playing.
    bool MusicPlays() const {
        return Effect().playing && Effect().looping && Effect().path == r.client->sounds.files.Music;
    }

    RoundTable r;
};

// One button does both jobs, so the second press at the end must hide what the first one showed.
TEST_F(SoundSettingsTest, TheSettingsButtonOpensTheDialogNearTheLowerRightCornerAndClosesIt) {
    SettingsButton();
    Form& dialog = Dialog();
    const Form& main = r.Main();
    EXPECT_TRUE(dialog.visible);
    EXPECT_EQ(dialog.caption, u"音效设置");
    EXPECT_EQ(dialog.width, 220 * kTwipsPerPixel);
    EXPECT_EQ(dialog.height, 330 * kTwipsPerPixel);
    // Measured from the lower right corner of the main form, the dialog's bottom edge ends 0.35 of
    // its height above (115.5 pixels of 330) and its right edge 0.1 of its width inside (22 pixels
    // of 220). The tolerance of 1 twip absorbs rounding.
    EXPECT_NEAR(dialog.top, main.top + main.height - 1.35 * dialog.height, 1);
    EXPECT_NEAR(dialog.left, main.left + main.width - 1.1 * dialog.width, 1);
    EXPECT_TRUE(dialog.borderless);
    EXPECT_EQ(dialog.owner, main.Name()) << "a tool window of the table";
    EXPECT_EQ(dialog.backgroundPictureId, design::kSoundSettings);
    SettingsButton();
    EXPECT_FALSE(dialog.visible);
}

TEST_F(SoundSettingsTest, FourRowsOfLabelAndToggleAboveOkAndCancel) {
    SettingsButton();
    for (int i = 0; i < kSoundSettingRows; ++i) {
        SCOPED_TRACE(i);
        const Item& label = Control(Dialog(), "Image1", i);
        // The label pictures have consecutive ids in row order, so reordering either the rows or
        // the ids breaks this.
        EXPECT_EQ(label.pictureId, design::kSoundLabelMusic + i);
        EXPECT_DOUBLE_EQ(label.left, 16);
        // Rows are 56 apart, at 40, 96, 152 and 208; the last label ends at 243 and leaves 21 free
        // above the buttons at 264.
        EXPECT_DOUBLE_EQ(label.top, 40 + 56 * i);
        EXPECT_DOUBLE_EQ(label.width, 91);
        EXPECT_DOUBLE_EQ(label.height, 35);
        const Item& toggle = Row(i);
        EXPECT_DOUBLE_EQ(toggle.left, 16 + 91 + 20);
        // The toggle is 5 lower in height than its label, so an offset of 3 roughly centres it.
        EXPECT_DOUBLE_EQ(toggle.top, label.top + 3);
        EXPECT_DOUBLE_EQ(toggle.width, 65);
        EXPECT_DOUBLE_EQ(toggle.height, 30);
        EXPECT_TRUE(toggle.visible && toggle.enabled && toggle.handCursor);
    }
    // A button shows what a click would do, not the present state: a switch that is on carries the
    // off picture.
    for (int i = 0; i < kTableColourRow; ++i) EXPECT_EQ(Row(i).pictureId, kSwitchOffPicture) << "every switch is on";
    EXPECT_EQ(Row(kTableColourRow).pictureId, kGreenTablePicture);
    const struct {
        int index;
        double left;
        int picture;
    } buttons[] = {{kOkButton, 28, kOkPicture}, {kCancelButton, 119, kCancelPicture}};
    for (const auto& b : buttons) {
        const Item& button = Control(Dialog(), "Command1", b.index);
        EXPECT_DOUBLE_EQ(button.left, b.left);
        EXPECT_DOUBLE_EQ(button.top, 264);
        EXPECT_DOUBLE_EQ(button.width, 65);
        EXPECT_DOUBLE_EQ(button.height, 30);
        EXPECT_EQ(button.pictureId, b.picture);
    }
}

TEST_F(SoundSettingsTest, TheTableColourButtonOffersGreenUnlessTheOwnVoiceTagIsDoubleZero) {
    // Set before the first opening, so the dialog already picks its picture from this tag when it
    // appears.
    r.Table().Players[0].VoiceTagA = u"00";
    SettingsButton();
    EXPECT_EQ(Row(kTableColourRow).pictureId, kBlueTablePicture);
}

TEST_F(SoundSettingsTest, EachToggleTakesEffectAtOnceAndItsButtonOffersTheOpposite) {
    SettingsButton();
    // Drops the calls made while the table and the dialog were set up, so that the list below
    // holds only what the music toggle caused.
    r.fake.sound.ClearCalls();
    Toggle(kMusicRow);
    EXPECT_FALSE(Switches().MusicOn);
    EXPECT_FALSE(Effect().playing);
    // Switching the music off stops and rewinds the channel without loading anything.
    EXPECT_EQ(Ops(r.fake.sound), (std::vector<Op>{Op::Stop, Op::Rewind}));
    Toggle(kSystemSoundRow);
    EXPECT_FALSE(Switches().SystemSoundOn);
    Toggle(kFunctionSoundRow);
    EXPECT_FALSE(Switches().FunctionSoundOn);
    for (int i = 0; i < kTableColourRow; ++i) EXPECT_EQ(Row(i).pictureId, kSwitchOnPicture) << i;

    // Cleared again, because the stop and rewind from above would hide whether switching function
    // sounds back on touches the device.
    r.fake.sound.ClearCalls();
    Toggle(kFunctionSoundRow);
    EXPECT_TRUE(Switches().FunctionSoundOn);
    EXPECT_TRUE(r.fake.sound.Calls().empty()) << "the device is not opened again";
    Toggle(kMusicRow);
    EXPECT_TRUE(Switches().MusicOn);
    EXPECT_TRUE(MusicPlays()) << "switched on, the music starts again";
    // Zero is full volume on this scale; lower levels are negative.
    EXPECT_EQ(Effect().volume, 0);
    EXPECT_TRUE(Dialog().visible) << "a toggle does not close the dialog";
}

// Two clicks on a row must cancel out. If the dialog only remembered that the row had been
// touched, Cancel would flip the music once more and leave it off.
TEST_F(SoundSettingsTest, TheMusicClickedTwiceAndCancelledStaysOnAndPlays) {
    SettingsButton();
    Toggle(kMusicRow);
    Toggle(kMusicRow);
    r.fake.sound.ClearCalls();
    Cancel();
    EXPECT_FALSE(Dialog().visible);
    EXPECT_TRUE(Switches().MusicOn);
    EXPECT_TRUE(r.fake.sound.Calls().empty()) << "nothing is undone";
    EXPECT_TRUE(MusicPlays());
    EXPECT_FALSE(r.client->soundSettings.ToggledSinceOpen[kMusicRow]);
}

// Flipping the switches back is not enough for the music: its toggle stopped the channel, so
// Cancel also has to start it again.
TEST_F(SoundSettingsTest, CancelUndoesEveryToggleTheMusicWithIt) {
    SettingsButton();
    Toggle(kMusicRow);
    Toggle(kSystemSoundRow);
    Toggle(kFunctionSoundRow);
    Cancel();
    EXPECT_TRUE(Switches().MusicOn && Switches().SystemSoundOn && Switches().FunctionSoundOn);
    EXPECT_TRUE(MusicPlays());
    for (int i = 0; i < kTableColourRow; ++i) EXPECT_EQ(Row(i).pictureId, kSwitchOffPicture) << i;
}

// OK makes the toggle final by forgetting it, so the later Cancel finds nothing to undo and the
// button still offers to switch on.
TEST_F(SoundSettingsTest, SystemSoundsSwitchedOffAndConfirmedStayOffThroughALaterCancel) {
    SettingsButton();
    Toggle(kSystemSoundRow);
    Ok();
    EXPECT_FALSE(Dialog().visible);
    EXPECT_FALSE(Switches().SystemSoundOn);
    SettingsButton();
    Cancel();
    EXPECT_FALSE(Switches().SystemSoundOn);
    EXPECT_EQ(Row(kSystemSoundRow).pictureId, kSwitchOnPicture);
}

// Hiding by the settings button is neither OK nor Cancel: the toggle stays in effect but also
// stays pending, and reopening must not clear it.
TEST_F(SoundSettingsTest, AToggleBeforeTheDialogWasHiddenByItsButtonIsStillUndoneByCancel) {
    SettingsButton();
    Toggle(kFunctionSoundRow);
    SettingsButton();
    EXPECT_FALSE(Dialog().visible);
    EXPECT_FALSE(Switches().FunctionSoundOn) << "hiding keeps the change";
    SettingsButton();
    Cancel();
    EXPECT_TRUE(Switches().FunctionSoundOn);
}

TEST_F(SoundSettingsTest, TheTableColourButtonChangesNothingThatIsSeen) {
    SettingsButton();
    // An unchanged revision shows that the click altered nothing in the view model, which covers
    // more than comparing single pictures.
    const std::uint64_t before = r.client->view.model.Revision();
    const SoundSwitches switches = Switches();
    Toggle(kTableColourRow);
    EXPECT_EQ(r.client->view.model.Revision(), before);
    EXPECT_EQ(Switches().MusicOn, switches.MusicOn);
    EXPECT_EQ(Switches().SystemSoundOn, switches.SystemSoundOn);
    EXPECT_EQ(Switches().FunctionSoundOn, switches.FunctionSoundOn);
    Cancel();
    EXPECT_EQ(Row(kTableColourRow).pictureId, kGreenTablePicture);
}

// The switches live with the client's sounds and outlast the dialog, while the record of pending
// toggles is lost with the unload. Cancel after the reload therefore keeps system sounds off.
TEST_F(SoundSettingsTest, LeavingTheTableUnloadsTheDialogAndItsNextOpeningForgetsTheToggles) {
    SettingsButton();
    Toggle(kSystemSoundRow);
    ExitConfirmed(*r.client);
    EXPECT_FALSE(Dialog().visible);
    EXPECT_FALSE(r.client->soundSettings.Loaded);
    SettingsButton();
    EXPECT_EQ(Row(kSystemSoundRow).pictureId, kSwitchOnPicture) << "the button follows the switch";
    Cancel();
    EXPECT_FALSE(Switches().SystemSoundOn) << "the toggle went with the unload";
}

TEST_F(SoundSettingsTest, ClicksOnTheLabelsOrTheBareDialogAndOtherActionsOnTheButtonsDoNothing) {
    SettingsButton();
    const std::uint64_t before = r.client->view.model.Revision();
    for (int row = 0; row < kSoundSettingRows; ++row) Click(Controls().Image1[row]);
    Send(nullptr, MouseAction::Click);
    for (const MouseAction action :
         {MouseAction::Down, MouseAction::Up, MouseAction::DoubleClick, MouseAction::Move, MouseAction::Leave}) {
        // One button of each kind is tried: a toggle, OK and Cancel. Acting on Down or Up as well
        // as on Click would make one press count twice.
        for (const Item* button :
             {&Controls().Command2[kMusicRow], &Controls().Command1[kOkButton], &Controls().Command1[kCancelButton]}) {
            Send(button, action);
        }
    }
    EXPECT_EQ(r.client->view.model.Revision(), before);
    EXPECT_TRUE(Dialog().visible);
}

}  // namespace
}  // namespace tandrel
