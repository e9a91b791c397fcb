#include "game/input/sdl/joystick_sdl.h"

#include <algorithm>

#include <SDL.h>

namespace zx {

namespace {

constexpr std::int32_t AxisMin = 0;
constexpr std::int32_t AxisMax = 65535;
constexpr std::int32_t AxisCentre = 32767;

} // namespace

JoystickSdl::~JoystickSdl()
{
    for (auto& [id, joystick] : open_) SDL_JoystickClose(joystick);
}

std::int32_t JoystickSdl::numDevs()
{
    if (!sdl_.joystick()) return 0;
    // Events are off, so plugging and unplugging are only noticed here.
    SDL_JoystickUpdate();
    return std::max(0, SDL_NumJoysticks());
}

SDL_Joystick* JoystickSdl::device(std::int32_t id)
{
    if (!sdl_.joystick() || id < 0) return nullptr;
    SDL_JoystickUpdate();
    auto found = open_.find(id);
    if (found != open_.end()) {
        if (SDL_JoystickGetAttached(found->second)) return found->second;
        SDL_JoystickClose(found->second);
        open_.erase(found);
    }
    if (id >= SDL_NumJoysticks()) return nullptr;
    SDL_Joystick* joystick = SDL_JoystickOpen(id);
    if (joystick != nullptr) open_[id] = joystick;
    return joystick;
}

bool JoystickSdl::getPos(std::int32_t id, JoystickPosition& position)
{
    SDL_Joystick* joystick = device(id);
    if (joystick == nullptr) return false;
    position = JoystickPosition{AxisCentre, AxisCentre, false, false};
    if (SDL_JoystickNumAxes(joystick) >= 2) {
        position.x = joystickAxisPosition(SDL_JoystickGetAxis(joystick, 0));
        position.y = joystickAxisPosition(SDL_JoystickGetAxis(joystick, 1));
    } else if (SDL_JoystickNumHats(joystick) >= 1) {
        // A pad with only a direction hat steers as a stick pushed to its edges.
        const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
        if (hat & SDL_HAT_LEFT) position.x = AxisMin;
        if (hat & SDL_HAT_RIGHT) position.x = AxisMax;
        if (hat & SDL_HAT_UP) position.y = AxisMin;
        if (hat & SDL_HAT_DOWN) position.y = AxisMax;
    }
    position.button1 = SDL_JoystickGetButton(joystick, 0) != 0;
    position.button2 = SDL_JoystickGetButton(joystick, 1) != 0;
    return true;
}

bool JoystickSdl::getRanges(std::int32_t id, JoystickRanges& ranges)
{
    if (device(id) == nullptr) return false;
    ranges = JoystickRanges{AxisMin, AxisMax, AxisMin, AxisMax};
    return true;
}

} // namespace zx
