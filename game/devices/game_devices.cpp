/*
 * Builds the game's devices on one SDL session and wires them together, handing one MusicEndNotice
 * to the MIDI player and to both CD players.
 */
#include "game/devices/game_devices.h"

#include <cstdlib>

#include "game/audio/cd_track_folder.h"
#include "game/audio/fluidsynth/sound_font.h"

namespace zx {

// Members are built in declaration order, so sdl_ and musicEnd_ exist before the devices that take
// them. ZARNIX_SOUNDFONT is read here; ZARNIX_CD_DIR is read only when the lambda runs.
GameDevices::GameDevices(std::filesystem::path dataDirectory)
    : dataDirectory_(std::move(dataDirectory)), waveOut_(sdl_), joystick_(sdl_), midiOutput_(sdl_), cdOutput_(sdl_),
      midi_(midiOutput_, musicEnd_, findSoundFont(std::getenv("ZARNIX_SOUNDFONT"))),
      rippedTracks_([this] { return virtualCdFolder(std::getenv("ZARNIX_CD_DIR"), dataDirectory_); }),
      driveMusic_(drive_, cdOutput_, musicEnd_), rippedMusic_(rippedTracks_, cdOutput_, musicEnd_),
      music_(midi_, {&driveMusic_, &rippedMusic_})
{
}

void GameDevices::onMusicEnd(MusicEndNotice::Post post, MusicEndNotice::Deliver deliver)
{
    // Both handlers go to the one notice that all three music players share.
    musicEnd_.setPost(std::move(post));
    musicEnd_.setDeliver(std::move(deliver));
}

} // namespace zx
