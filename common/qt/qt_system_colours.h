#pragma once
// The desktop's colours for window frames and backgrounds, as Qt's palette gives them.

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include "common/gfx/system_colours.h"

namespace zx {

class QtSystemColours final : public SystemColoursPort {
public:
    SystemColours systemColours() const override
    {
        const QPalette p = QGuiApplication::palette();
        return {rgbOf(p.color(QPalette::Button)), rgbOf(p.color(QPalette::Midlight)), rgbOf(p.color(QPalette::Light)),
                rgbOf(p.color(QPalette::Mid)), rgbOf(p.color(QPalette::Shadow))};
    }

private:
    static Rgb rgbOf(const QColor& c)
    {
        return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                static_cast<std::uint8_t>(c.blue())};
    }
};

} // namespace zx
