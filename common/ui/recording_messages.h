#pragma once
// A message box without a screen, for headless hosts and tests.

#include <vector>

#include "common/ui/message_box.h"

namespace zx {

// Keeps every message box shown and answers with queued answers (default: Ok / Yes).
class RecordingMessages final : public MessageBoxPort {
public:
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons) override
    {
        shown.push_back({std::string(text), std::string(caption), icon, buttons});
        if (!answers.empty()) {
            const MessageAnswer a = answers.front();
            answers.erase(answers.begin());
            return a;
        }
        return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                                    : MessageAnswer::Yes;
    }

    std::vector<ShownMessage> shown;
    std::vector<MessageAnswer> answers;
};

} // namespace zx
