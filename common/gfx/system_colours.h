#pragma once
// The user's system colours that the window's frames and background are drawn in.

#include "common/gfx/palette.h"

namespace zx {

struct SystemColours {
    Rgb buttonFace;
    Rgb light3d;
    Rgb highlight;
    Rgb shadow;
    Rgb darkShadow;
};

// The classic scheme, used where there is no desktop to ask (headless runs and tests).
inline constexpr SystemColours ClassicSystemColours{
    {192, 192, 192}, {192, 192, 192}, {255, 255, 255}, {128, 128, 128}, {0, 0, 0}};

class SystemColoursPort {
public:
    virtual ~SystemColoursPort() = default;
    virtual SystemColours systemColours() const = 0;
};

class ClassicSystemColoursPort final : public SystemColoursPort {
public:
    SystemColours systemColours() const override { return ClassicSystemColours; }
};

} // namespace zx
