/*
 * Reads SDL joysticks and game controllers as the game's joystick, on axes that run from 0 to
 * 65535 with 32767 at rest. `device` opens a device by index the first time it is asked for and
 * keeps it in `open_`. Before each lookup, `dropUnplugged` closes devices that have gone and
 * queues their release and unplug events in `unplugged_`. Game controllers are read through their
 * mapping, with the left stick, d-pad and A and B buttons; other devices are read from their first
 * two axes or their hat, with buttons 0 and 1. `pollPads` hands out the queued events together
 * with changes of each pad's Start and Back buttons.
 */
#include "game/input/sdl/joystick_sdl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SDL.h>

namespace zx {

namespace {

// The range `getRanges` reports, also used as the edges a hat or d-pad pushes to; `AxisCentre` is
// the position with nothing pushed.
constexpr std::int32_t AxisMin = 0;
constexpr std::int32_t AxisMax = 65535;
constexpr std::int32_t AxisCentre = 32767;
constexpr double StickTravel = 32767.0;

// A direction hat steers as a stick pushed to its edges.
void readHat(SDL_Joystick* joystick, JoystickPosition& position)
{
    // Without a hat, the position is left as it was, normally the centre.
    if (SDL_JoystickNumHats(joystick) < 1) return;
    const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
    // When both opposite bits are set, right and down win because they are written last.
    if (hat & SDL_HAT_LEFT) position.x = AxisMin;
    if (hat & SDL_HAT_RIGHT) position.x = AxisMax;
    if (hat & SDL_HAT_UP) position.y = AxisMin;
    if (hat & SDL_HAT_DOWN) position.y = AxisMax;
}

void readRaw(SDL_Joystick* joystick, JoystickPosition& position)
{
    // A device with fewer than two axes steers with its hat instead.
    if (SDL_JoystickNumAxes(joystick) >= 2) {
        position.x = joystickAxisPosition(SDL_JoystickGetAxis(joystick, 0));
        position.y = joystickAxisPosition(SDL_JoystickGetAxis(joystick, 1));
    } else {
        readHat(joystick, position);
    }
    position.button1 = SDL_JoystickGetButton(joystick, 0) != 0;
    position.button2 = SDL_JoystickGetButton(joystick, 1) != 0;
}

void readPad(SDL_GameController* pad, JoystickPosition& position)
{
    // The dead zone is applied to both axes together, so at most one axis comes back non-zero.
    const StickPosition stick = withoutDeadZone({SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                                 SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)});
    // A zero axis keeps the centre set by `getPos`. The cast is lossless because `withoutDeadZone`
    // keeps values in -32768..32767.
    if (stick.x != 0) position.x = joystickAxisPosition(static_cast<std::int16_t>(stick.x));
    if (stick.y != 0) position.y = joystickAxisPosition(static_cast<std::int16_t>(stick.y));
    // The d-pad is the stick pushed to its edges, and wins over it. A mapping without one leaves
    // the pad's hat, if it has one, to steer.
    if (!SDL_GameControllerHasButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT))
        readHat(SDL_GameControllerGetJoystick(pad), position);
    const auto held = [pad](SDL_GameControllerButton button) { return SDL_GameControllerGetButton(pad, button) != 0; };
    if (held(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) position.x = AxisMin;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) position.x = AxisMax;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_UP)) position.y = AxisMin;
    if (held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) position.y = AxisMax;
    position.button1 = held(SDL_CONTROLLER_BUTTON_A);
    position.button2 = held(SDL_CONTROLLER_BUTTON_B);
}

} // namespace

StickPosition withoutDeadZone(StickPosition stick)
{
    const double length = std::hypot(double(stick.x), double(stick.y));
    // The dead zone is measured on the stick's distance from centre, not on each axis alone, and
    // inside it the result is {0, 0}.
    if (length <= PadStickDeadZone) return {};
    // The game walks one way at a time and takes a joystick as pushed only past a third of its
    // travel; the dead zone before that would leave half the stick's travel doing nothing.
    const double along = std::min(1.0, (length - PadStickDeadZone) / (StickTravel - PadStickDeadZone));
    // On a tie the horizontal axis wins.
    const bool acrossWins = std::abs(stick.x) >= std::abs(stick.y);
    const std::int32_t value = acrossWins ? stick.x : stick.y;
    const double end = value < 0 ? -StickTravel - 1.0 : StickTravel; // SDL's axis runs -32768..32767
    const double walk = value < 0 ? -PadStickWalk : PadStickWalk;
    // Interpolates from `walk` to the axis end. Just past the dead zone the result is about
    // ±`PadStickWalk`, and at full travel it is 32767 or -32768.
    const auto pushed = static_cast<std::int32_t>(std::lround(walk + along * (end - walk)));
    return acrossWins ? StickPosition{pushed, 0} : StickPosition{0, pushed};
}

JoystickSdl::~JoystickSdl()
{
    // A pad's joystick is the one taken from it with `SDL_GameControllerGetJoystick`, so only the
    // pad is closed.
    for (auto& [id, device] : open_) {
        if (device.pad != nullptr) SDL_GameControllerClose(device.pad);
        else SDL_JoystickClose(device.joystick);
    }
}

std::int32_t JoystickSdl::numDevs()
{
    if (!sdl_.joystick()) return 0;
    // Events are off, so plugging and unplugging are only noticed here.
    SDL_JoystickUpdate();
    // `std::max` turns SDL's negative error result into no devices.
    return std::max(0, SDL_NumJoysticks());
}

void JoystickSdl::dropUnplugged()
{
    for (auto it = open_.begin(); it != open_.end();) {
        Device& device = it->second;
        // Devices that are still attached are kept as they are.
        if (SDL_JoystickGetAttached(device.joystick)) {
            ++it;
            continue;
        }
        // Whatever was held goes up with the device.
        if (device.start) unplugged_.push_back(PadEvent::StartUp);
        if (device.back) unplugged_.push_back(PadEvent::BackUp);
        unplugged_.push_back(PadEvent::Unplugged);
        if (device.pad != nullptr) SDL_GameControllerClose(device.pad);
        else SDL_JoystickClose(device.joystick);
        // `erase` returns the next entry, which keeps the loop valid while it removes entries.
        it = open_.erase(it);
    }
}

const JoystickSdl::Device* JoystickSdl::device(std::int32_t id)
{
    if (!sdl_.joystick() || id < 0) return nullptr;
    // Updating first lets `dropUnplugged` see the current attachment state.
    SDL_JoystickUpdate();
    dropUnplugged();
    if (const auto found = open_.find(id); found != open_.end()) return &found->second;
    if (id >= SDL_NumJoysticks()) return nullptr;
    Device opened;
    // A device is opened as a game controller when SDL has a mapping for it. If that open fails,
    // it is opened as a plain joystick instead.
    if (SDL_IsGameController(id)) {
        opened.pad = SDL_GameControllerOpen(id);
        if (opened.pad != nullptr) opened.joystick = SDL_GameControllerGetJoystick(opened.pad);
    }
    if (opened.pad == nullptr) opened.joystick = SDL_JoystickOpen(id);
    if (opened.joystick == nullptr) return nullptr;
    // The returned pointer stays valid only until a later `dropUnplugged` erases this entry.
    return &open_.emplace(id, opened).first->second;
}

bool JoystickSdl::getPos(std::int32_t id, JoystickPosition& position)
{
    const Device* open = device(id);
    if (open == nullptr) return false;
    // Every read starts from the centre with both buttons up, and the readers overwrite only what
    // the device reports.
    position = JoystickPosition{AxisCentre, AxisCentre, false, false};
    if (open->pad != nullptr) readPad(open->pad, position);
    else readRaw(open->joystick, position);
    return true;
}

bool JoystickSdl::getRanges(std::int32_t id, JoystickRanges& ranges)
{
    if (device(id) == nullptr) return false;
    // Every device reports the same range, because readings are already scaled to it.
    ranges = JoystickRanges{AxisMin, AxisMax, AxisMin, AxisMax};
    return true;
}

std::vector<PadEvent> JoystickSdl::pollPads()
{
    // Only devices the game has opened are watched: there is nothing to ask SDL otherwise.
    if (!sdl_.joystick() || (open_.empty() && unplugged_.empty())) return {};
    SDL_JoystickUpdate();
    dropUnplugged();
    // Release and unplug events from dropped devices come first. The cleared vector starts empty
    // for the next unplug.
    std::vector<PadEvent> events = std::move(unplugged_);
    unplugged_.clear();
    for (auto& [id, device] : open_) {
        // Plain joysticks have no Start or Back button to watch.
        if (device.pad == nullptr) continue;
        const bool start = SDL_GameControllerGetButton(device.pad, SDL_CONTROLLER_BUTTON_START) != 0;
        const bool back = SDL_GameControllerGetButton(device.pad, SDL_CONTROLLER_BUTTON_BACK) != 0;
        // Only a change since the last poll gives an event; a held button is reported once, when
        // it goes down.
        if (start != device.start) events.push_back(start ? PadEvent::StartDown : PadEvent::StartUp);
        if (back != device.back) events.push_back(back ? PadEvent::BackDown : PadEvent::BackUp);
        device.start = start;
        device.back = back;
    }
    return events;
}

} // namespace zx
