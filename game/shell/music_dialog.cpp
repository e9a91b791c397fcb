#include "common/level/parse_digits.h"
#include "game/audio/music.h"
#include "game/shell/option_dialogs.h"

namespace zx {

namespace {

constexpr std::int32_t MaxTrack = 50;
// The track fields are read as the first four characters they hold.
constexpr std::size_t TrackFieldChars = 4;

std::string firstChars(const std::string& text) { return text.substr(0, TrackFieldChars); }

} // namespace

MusicDialog::MusicDialog(Settings& settings, std::int32_t& cdTrack, GameHost& host)
    : DialogModel("MUSIK", "Music", 148, 140), s_(settings), cdTrack_(cdTrack), host_(host)
{
    add(NoId, ControlKind::Frame);
    add(NoMusic, ControlKind::RadioButton, "&none");
    add(MidiMusic, ControlKind::RadioButton, "&MIDI-File");
    add(CdMusic, ControlKind::RadioButton, "&Audio-CD");
    add(MidiGroup, ControlKind::Frame, "MIDI-File");
    add(NameLabel, ControlKind::Static, "&Name:");
    add(MidiName, ControlKind::Edit);
    add(Search, ControlKind::Button, "&Search ...");
    add(CdGroup, ControlKind::Frame, "Audio-CD");
    add(StartLabel, ControlKind::Static, "&Start Track");
    add(StartTrackEdit, ControlKind::Edit);
    add(StartSpin, ControlKind::UpDown);
    add(EndLabel, ControlKind::Static, "&End Track");
    add(EndTrackEdit, ControlKind::Edit);
    add(EndSpin, ControlKind::UpDown);
    add(IdOk, ControlKind::DefaultButton, "&OK");
    add(IdCancel, ControlKind::Button, "&Cancel");
    add(IdHelp, ControlKind::Button, "&Help");
}

void MusicDialog::init()
{
    for (std::int32_t spin : {StartSpin, EndSpin}) {
        at(spin).rangeMin = 1;
        at(spin).rangeMax = MaxTrack;
    }
    checkRadio(NoMusic, CdMusic, NoMusic + s_.Music);
    setText(MidiName, s_.MidiFile);
    setText(StartTrackEdit, std::to_string(s_.StartTrack));
    setText(EndTrackEdit, std::to_string(s_.EndTrack));
    enableGroups();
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
        s_.StartTrack = ParseDigits(firstChars(textOf(StartTrackEdit)), 1, MaxTrack);
        cdTrack_ = s_.StartTrack;
        s_.EndTrack = ParseDigits(firstChars(textOf(EndTrackEdit)), s_.StartTrack, MaxTrack);
        end(1);
        break;
    case IdCancel:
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
