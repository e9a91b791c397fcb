#pragma once
// The programs' message boxes as Qt message boxes: texts are UTF-8 bytes.

#include <string_view>

#include "common/ui/message_box.h"

class QWidget;

namespace zx {

MessageAnswer showMessageBox(QWidget* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons);

// A message box port owned by one window (nullptr: none).
class QtMessageBox final : public MessageBoxPort {
public:
    explicit QtMessageBox(QWidget* owner) : owner_(owner) {}
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons) override
    {
        return showMessageBox(owner_, text, caption, icon, buttons);
    }

private:
    QWidget* owner_;
};

} // namespace zx
