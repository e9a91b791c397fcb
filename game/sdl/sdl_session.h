#pragma once
// SDL started once for the program's sound and joystick, and shut down with it. Either part may
// be missing (no sound card, no joystick support): the devices over it then stay silent or absent.

namespace zx {

class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool audio() const { return audio_; }
    bool joystick() const { return joystick_; }

private:
    bool audio_ = false;
    bool joystick_ = false;
};

} // namespace zx
