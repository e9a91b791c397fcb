/*
 * Builds the music dialog's controls and moves the music fields of Settings into and out of them.
 * init fills the controls from the settings and keeps a full copy in kept_. The radio buttons and
 * Search write into the live settings at once, and enableGroups greys whichever group the current
 * choice does not use. OK reads the file name and both track numbers back from the controls.
 * Cancel copies the four music fields back from kept_.
 */
#include "game/shell/music_dialog.h"

#include "common/level/parse_digits.h"
#include "game/audio/music.h"

namespace zx {

namespace {

// The highest track number the spin boxes and the OK parsing accept; the lowest is 1.
constexpr std::int32_t MaxTrack = 50;
// The track fields are read as the first four characters they hold.
constexpr std::size_t TrackFieldChars = 4;

// A shorter text is returned whole, and a longer one is cut: "12345" becomes "1234".
std::string firstChars(const std::string& text) { return text.substr(0, TrackFieldChars); }

} // namespace

// The ids inside each group frame run without gaps, MidiGroup to Search and CdGroup to EndSpin.
// enableGroups walks exactly those ranges, so a new control must get an id inside its group's
// range or outside both.
MusicDialog::MusicDialog(Settings& settings, std::int32_t& cdTrack, GameHost& host)
    : DialogModel("MUSIK", "Music", 148, 140), s_(settings), cdTrack_(cdTrack), host_(host)
{
    add(NoId, ControlKind::Frame).place(7, 7, 134, 18);
    add(NoMusic, ControlKind::RadioButton, "&none").place(12, 11, 29, 10);
    add(MidiMusic, ControlKind::RadioButton, "&MIDI-File").place(44, 11, 42, 10);
    add(CdMusic, ControlKind::RadioButton, "&Audio-CD").place(90, 11, 46, 10);
    add(MidiGroup, ControlKind::Frame, "MIDI-File").style(FrameStyle::Group).place(7, 29, 134, 40);
    add(NameLabel, ControlKind::Static, "&Name:").place(13, 42, 23, 8);
    add(MidiName, ControlKind::Edit).place(37, 40, 98, 12);
    add(Search, ControlKind::Button, "&Search ...").place(91, 54, 44, 13);
    add(CdGroup, ControlKind::Frame, "Audio-CD").style(FrameStyle::Group).place(7, 73, 134, 40);
    add(StartLabel, ControlKind::Static, "&Start Track").place(13, 84, 52, 8);
    add(StartTrackEdit, ControlKind::Edit).digits().place(13, 94, 30, 12);
    add(StartSpin, ControlKind::UpDown).place(43, 94, 10, 12);
    add(EndLabel, ControlKind::Static, "&End Track").place(75, 84, 52, 8);
    add(EndTrackEdit, ControlKind::Edit).digits().place(75, 94, 30, 12);
    add(EndSpin, ControlKind::UpDown).place(105, 94, 10, 12);
    add(IdOk, ControlKind::DefaultButton, "&OK").place(7, 119, 40, 14);
    add(IdCancel, ControlKind::Button, "&Cancel").place(54, 119, 40, 14);
    add(IdHelp, ControlKind::Button, "&Help").place(101, 119, 40, 14);
}

void MusicDialog::init()
{
    for (std::int32_t spin : {StartSpin, EndSpin}) {
        at(spin).rangeMin = 1;
        at(spin).rangeMax = MaxTrack;
    }
    // Music holds 0, 1 or 2 counted from NoMusic, so a Music of 2 checks CdMusic (103).
    checkRadio(NoMusic, CdMusic, NoMusic + s_.Music);
    setText(MidiName, s_.MidiFile);
    setText(StartTrackEdit, std::to_string(s_.StartTrack));
    setText(EndTrackEdit, std::to_string(s_.EndTrack));
    enableGroups();
    // The copy holds all of Settings, but Cancel reads back only the four music fields.
    kept_ = s_;
}

void MusicDialog::enableGroups()
{
    for (std::int32_t id = MidiGroup; id <= Search; ++id) setEnabled(id, s_.Music == MusicMidi);
    for (std::int32_t id = CdGroup; id <= EndSpin; ++id) setEnabled(id, s_.Music == MusicCd);
}

void MusicDialog::onCommand(std::int32_t id)
{
    switch (id) {
    case NoMusic:
    case MidiMusic:
    case CdMusic:
        // This is the inverse of init's mapping: MidiMusic (102) stores 1.
        s_.Music = id - NoMusic;
        checkRadio(NoMusic, CdMusic, id);
        enableGroups();
        break;
    case Search:
        // The file dialog opens with the setting itself as its buffer, not the edit's text.
        if (host_.fileDialog(MidiSearchFileDialog, s_.MidiFile, nullptr)) setText(MidiName, s_.MidiFile);
        break;
    case IdOk:
        s_.MidiFile = textOf(MidiName);
        // The start track is parsed first because it becomes the end track's lower bound. For
        // example, a start of 7 and an end of 3 means the end is read with 7 as its lowest value.
        // cdTrack_ takes the new start track here.
        s_.StartTrack = ParseDigits(firstChars(textOf(StartTrackEdit)), 1, MaxTrack);
        cdTrack_ = s_.StartTrack;
        s_.EndTrack = ParseDigits(firstChars(textOf(EndTrackEdit)), s_.StartTrack, MaxTrack);
        end(1);
        break;
    case IdCancel:
        // cdTrack_ is left as it was, since only OK writes it.
        s_.Music = kept_.Music;
        s_.MidiFile = kept_.MidiFile;
        s_.StartTrack = kept_.StartTrack;
        s_.EndTrack = kept_.EndTrack;
        end(0);
        break;
    case IdHelp: host_.help(HelpCommand::Key, HelpKeyNewGame); break;
    default: break;
    }
}

} // namespace zx
