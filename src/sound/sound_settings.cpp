/*
 * Runs the sound settings dialog. Opening it for the first time lays out its controls and pictures
 * from the current switches; later openings just place and show it again. A click on a row takes
 * effect at once through Flip, which changes the switch, the music and the picture together.
 * ToggledSinceOpen records which rows differ from where they started, so Cancel can flip those
 * back, while OK simply keeps what has been done.
 */
#include "sound/sound_settings.h"

#include <cmath>

#include "sound/background_music.h"
#include "sound/effect_playback.h"
#include "state/sound_settings_state.h"
#include "view/design_pictures.h"
#include "view/form.h"

namespace tandrel {

namespace {

// Pixels on the dialog, which is 220 x 330.
constexpr int kDialogWidth = 220;
constexpr int kDialogHeight = 330;
constexpr double kLabelLeft = 16;
constexpr double kRowTops[kSoundSettingRows] = {40, 96, 152, 208};
constexpr double kLabelWidth = 91;
constexpr double kToggleGap = 20;
constexpr double kToggleDrop = 3;
constexpr double kButtonWidth = 65;
constexpr double kButtonHeight = 30;
constexpr double kOkLeft = 28;
constexpr double kBottomButtonsTop = 264;
// Cancel sits 1.4 button widths right of OK.
constexpr double kCancelLeft = kOkLeft + 1.4 * kButtonWidth;
// The dialog's place against the main window's lower right corner, in dialog sizes.
constexpr double kHeightsAboveBottom = 1.35;
// Measured to the dialog's upper left corner. Its lower edge therefore ends 0.35 of its height
// above the main window's lower edge, and its right edge 0.1 of its width inside the right one.
constexpr double kWidthsLeftOfRight = 1.1;

constexpr int kLabelPictures[kSoundSettingRows] = {design::kSoundLabelMusic, design::kSoundLabelSystem,
                                                   design::kSoundLabelFunction, design::kSoundLabelTable};
// Load indexes both control arrays by row, so a control array of another size has to stop the
// build.
static_assert(decltype(SoundSettingsControls::Image1)::size() == kSoundSettingRows);
static_assert(decltype(SoundSettingsControls::Command2)::size() == kSoundSettingRows);

void Button(Form& dialog, Item& button, double left, double top, int pictureId) {
    button.handCursor = true;
    dialog.SetStretch(button, true);
    dialog.SetPicture(button, pictureId);
    dialog.Move(button, left, top, kButtonWidth, kButtonHeight);
    dialog.SetVisible(button, true);
}

int SwitchPicture(bool on) { return on ? kSwitchOffPicture : kSwitchOnPicture; }

// Rows other than the first two tested fall through to the function sounds. The table colour has
// no switch, so Load chooses its picture separately and Flip returns before asking.
bool SwitchOfRow(const SoundSwitches& switches, int row) {
    if (row == kMusicRow) return switches.MusicOn;
    if (row == kSystemSoundRow) return switches.SystemSoundOn;
    return switches.FunctionSoundOn;
}

// Builds the dialog once; ToggleSoundSettings skips this while state.Loaded is set. Later openings
// therefore show the pictures as Flip left them, and the table colour picture is not chosen again
// until the dialog has been unloaded.
void Load(SoundSettingsControls& controls, const Form& main, SoundSettingsState& state, const SoundSwitches& switches,
          std::u16string_view ownVoiceTagA) {
    Form& dialog = controls.form;
    dialog.caption = u"音效设置";
    dialog.borderless = true;
    dialog.owner = main.Name();
    dialog.backgroundPictureId = design::kSoundSettings;
    // Keeps the position and sets the size, turning pixels into twips. The placing in
    // ToggleSoundSettings depends on this size.
    dialog.Place(dialog.left, dialog.top, kDialogWidth * kTwipsPerPixel, kDialogHeight * kTwipsPerPixel);
    for (int row = 0; row < kSoundSettingRows; ++row) {
        Item& label = controls.Image1[row];
        dialog.SetPicture(label, kLabelPictures[row]);
        dialog.Move(label, kLabelLeft, kRowTops[row]);
        dialog.SetVisible(label, true);
        const int picture = row == kTableColourRow ? (ownVoiceTagA == u"00" ? kBlueTablePicture : kGreenTablePicture)
                                                   : SwitchPicture(SwitchOfRow(switches, row));
        // The switch buttons start at 16 + 91 + 20 = 127 and end at 192, inside the width of 220;
        // the first one sits at 40 + 3 = 43 from the top.
        Button(dialog, controls.Command2[row], kLabelLeft + kLabelWidth + kToggleGap, kRowTops[row] + kToggleDrop,
               picture);
    }
    Button(dialog, controls.Command1[kOkButton], kOkLeft, kBottomButtonsTop, kOkPicture);
    // Cancel starts at 28 + 1.4 * 65 = 119, which leaves 26 pixels after OK.
    Button(dialog, controls.Command1[kCancelButton], kCancelLeft, kBottomButtonsTop, kCancelPicture);
    state.ToggledSinceOpen.fill(false);
    state.Loaded = true;
}

// Switches a row's sound over, the music with it, and shows the row's new state; the table colour does nothing.
void Flip(SoundSettingsControls& dialog, TableSounds& sounds, int row) {
    // Flipping a row a second time restores its switch, and Close relies on this to undo.
    SoundSwitches& switches = sounds.switches;
    switch (row) {
        case kMusicRow:
            switches.MusicOn = !switches.MusicOn;
            if (switches.MusicOn) {
                PlayBackgroundMusic(sounds);
            } else {
                StopEffect(sounds.port, switches);
            }
            break;
        case kSystemSoundRow:
            switches.SystemSoundOn = !switches.SystemSoundOn;
            break;
        case kFunctionSoundRow:
            // The device is not opened again here: the next deal does that.
            switches.FunctionSoundOn = !switches.FunctionSoundOn;
            break;
        default:
            // Returns before the picture is set; otherwise the table colour row would get a switch
            // picture.
            return;
    }
    dialog.form.SetPicture(dialog.Command2[row], SwitchPicture(SwitchOfRow(switches, row)));
}

// Undoing goes through Flip, so it has the same effects as a click: cancelling after the music was
// switched off starts it again.
void Close(SoundSettingsControls& dialog, SoundSettingsState& state, TableSounds& sounds, bool undo) {
    dialog.form.Hide();
    if (undo) {
        for (int row = 0; row < kTableColourRow; ++row) {
            // Just the rows flipped an odd number of times are marked. Music clicked twice is back
            // where it began and is left alone; clicked once, it is flipped back.
            if (state.ToggledSinceOpen[static_cast<std::size_t>(row)]) Flip(dialog, sounds, row);
        }
    }
    // Cleared after the loop that reads it, so the next opening starts with no changes to undo.
    state.ToggledSinceOpen.fill(false);
}

}  // namespace

void ToggleSoundSettings(SoundSettingsControls& controls, const Form& main, SoundSettingsState& state,
                         const SoundSwitches& switches, std::u16string_view ownVoiceTagA) {
    Form& dialog = controls.form;
    // Hiding it this way undoes nothing: the switches stay as the clicks left them, and so do the
    // marks.
    if (dialog.visible) {
        dialog.Hide();
        return;
    }
    // Comes before the placing because Load gives the dialog the height and width multiplied
    // below.
    if (!state.Loaded) Load(controls, main, state, switches, ownVoiceTagA);
    const auto top = std::lround(main.top + main.height - kHeightsAboveBottom * dialog.height);
    const auto left = std::lround(main.left + main.width - kWidthsLeftOfRight * dialog.width);
    dialog.Place(static_cast<int>(left), static_cast<int>(top), dialog.width, dialog.height);
    dialog.Show();
}

void SoundSettingsToggleClick(SoundSettingsControls& dialog, SoundSettingsState& state, TableSounds& sounds, int row) {
    // A row outside the array makes at() throw before a switch is touched. The table colour row
    // gets a mark too, but the undo loop ends before it.
    bool& toggled = state.ToggledSinceOpen.at(static_cast<std::size_t>(row));
    toggled = !toggled;
    Flip(dialog, sounds, row);
}

void SoundSettingsButtonClick(SoundSettingsControls& dialog, SoundSettingsState& state, TableSounds& sounds,
                              int button) {
    // A button other than Cancel keeps the changes, which are already in force.
    Close(dialog, state, sounds, button == kCancelButton);
}

// Forgets the marks without undoing them, so the switches stand. With Loaded cleared, the next
// opening builds the dialog afresh from the switches of that moment.
void UnloadSoundSettings(Form& dialog, SoundSettingsState& state) {
    dialog.Hide();
    state.ToggledSinceOpen.fill(false);
    state.Loaded = false;
}

}  // namespace tandrel
