/*
 * Ties each table event to a wave file and the switch that governs it. RowOf holds that table and
 * both halves read it: InitSoundFiles turns its rows into full paths, and PlayTableSound takes
 * only the switch from it, fetching the ready path from SoundFiles. The paths must therefore be
 * built before the first sound is played, since until then every entry is an empty string.
 */
#include "sound/table_sounds.h"

#include "sound/effect_playback.h"
#include "state/table_sounds.h"
#include "view/resource_paths.h"

namespace tandrel {

namespace {

enum class Folder { Card, Game, Tick };

struct Row {
    Folder folder;
    const char* file;  // inside the folder; none for the tick, whose path is one of the sound paths
    SoundSwitch soundSwitch;
};

Row RowOf(TableSound sound) {
    switch (sound) {
        case TableSound::CardDealt:
            return {Folder::Card, "sys010.wav", SoundSwitch::Function};
        case TableSound::CountdownTick:
            return {Folder::Tick, "", SoundSwitch::Function};
        case TableSound::CardRaised:
            return {Folder::Card, "sys020.wav", SoundSwitch::System};
        case TableSound::CardLowered:
            return {Folder::Card, "sys030.wav", SoundSwitch::System};
        case TableSound::NoBullShown:
            return {Folder::Card, "sys080.wav", SoundSwitch::System};
        case TableSound::BankerDeclined:
            return {Folder::Card, "sys080.wav", SoundSwitch::Function};
        case TableSound::HintAsked:
            return {Folder::Card, "sys110.wav", SoundSwitch::Function};
        case TableSound::HandShown:
            return {Folder::Card, "sys070.wav", SoundSwitch::Function};
        case TableSound::BetPlaced:
            return {Folder::Game, "showmoney.wav", SoundSwitch::System};
        case TableSound::RoundWon:
            return {Folder::Game, "win.wav", SoundSwitch::System};
        case TableSound::RoundLost:
            return {Folder::Game, "lost.wav", SoundSwitch::System};
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    return {Folder::Tick, "", SoundSwitch::Function};
}

}  // namespace

SoundSwitch SwitchOf(TableSound sound) { return RowOf(sound).soundSwitch; }

void InitSoundFiles(SoundFiles& files, const ResourcePaths& paths) {
    // The cast needs the enumerators to run from 0 without gaps and kTableSounds to equal their
    // number. Index 0 is CardDealt and becomes CardSoundFolder + "sys010.wav"; nothing is put
    // between the two, so the folder must end in its separator.
    for (std::size_t i = 0; i < kTableSounds; ++i) {
        const Row row = RowOf(static_cast<TableSound>(i));
        switch (row.folder) {
            case Folder::Card:
                files.TableSounds[i] = paths.CardSoundFolder + row.file;
                break;
            case Folder::Game:
                files.TableSounds[i] = paths.GameSoundFolder + row.file;
                break;
            case Folder::Tick:
                files.TableSounds[i] = paths.SoundPaths[kTickSound];
                break;
        }
    }
    files.Music = paths.SoundPaths[kMusicSound];
}

void PlayTableSound(TableSounds& sounds, TableSound which) {
    Sound& sound = sounds.port;
    SoundSwitches& switches = sounds.switches;
    // The switch belongs to the event, not the file: sys080.wav follows the system switch for
    // NoBullShown but the function switch for BankerDeclined.
    const bool on = SwitchOf(which) == SoundSwitch::System ? switches.SystemSoundOn : switches.FunctionSoundOn;
    if (!on) return;
    if (which == TableSound::CardDealt) {
        // The switch was read before this call, so PlayEffect is still reached when InitSound
        // clears it.
        InitSound(sound, switches);
        StopEffect(sound, switches);
    }
    PlayEffect(sound, switches, sounds.files.Of(which), false);
    SetEffectVolume(sound, switches, kFullEffectVolume);
}

}  // namespace tandrel
