#include "game/sdl/sdl_session.h"

#include <SDL.h>

namespace zx {

SdlSession::SdlSession()
{
    // The window toolkit owns the signals and the event loop; SDL only plays and reads devices.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL has no window of its own here, so it would never see the game as focused.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(0) != 0) return;
    audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Game pads come with the joystick: SDL's mappings tell which button is which on a known pad.
    joystick_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Nobody pumps SDL's event queue: the joystick is read by polling, so queue no events.
    if (joystick_) {
        SDL_JoystickEventState(SDL_IGNORE);
        SDL_GameControllerEventState(SDL_IGNORE);
    }
}

SdlSession::~SdlSession()
{
    if (joystick_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_Quit();
}

} // namespace zx
