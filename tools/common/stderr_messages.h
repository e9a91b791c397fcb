#pragma once
// Our command-line tools show the game's message boxes as lines on standard error.

#include <iostream>

#include "common/ui/message_box.h"

namespace zx {

class StderrMessages final : public MessageBoxPort {
public:
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon, MessageButtons) override
    {
        std::cerr << caption << ": " << text << '\n';
        return MessageAnswer::Ok;
    }
};

} // namespace zx
