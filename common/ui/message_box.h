#pragma once
// The one way logic code talks to the user: a message box with a fixed text, caption, icon and
// buttons. The programs answer it with real dialogs; tests answer it with a script.

#include <string>
#include <string_view>

namespace zx {

enum class MessageIcon { None, Information, Warning, Stop, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    virtual MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                     MessageButtons buttons) = 0;

    MessageAnswer notify(std::string_view text, std::string_view caption, MessageIcon icon)
    {
        return messageBox(text, caption, icon, MessageButtons::Ok);
    }
};

// Says nothing and answers as if the user pressed the default button.
class SilentMessageBox final : public MessageBoxPort {
public:
    MessageAnswer messageBox(std::string_view, std::string_view, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                                    : MessageAnswer::Yes;
    }
};

// Keeps what was shown, for tests and headless tools.
struct ShownMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;
    MessageButtons buttons;
};

} // namespace zx
