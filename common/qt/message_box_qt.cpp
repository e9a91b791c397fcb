#include "common/qt/message_box_qt.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QString>

#include "common/qt/centre_on_screen.h"
#include "common/qt/qt_text.h"

namespace zx {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A question with only Yes and No has no way out but its two buttons: Escape does nothing and the
// box has no close button, as the system's own boxes behave.
class AnswerBox final : public QMessageBox {
public:
    AnswerBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons, QWidget* owner,
              bool mustAnswer)
        : QMessageBox(icon, caption, text, buttons, owner), mustAnswer_(mustAnswer)
    {
        if (mustAnswer_) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (mustAnswer_ && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // A button's click ends the box without a close event; anything else asking it to close
        // (the window manager, Alt+F4) is no answer.
        if (mustAnswer_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool mustAnswer_;
};

} // namespace

MessageAnswer showMessageBox(QWidget* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons)
{
    AnswerBox box(qtIcon(icon), qtText(caption), qtText(text), qtButtons(buttons), owner,
                  buttons == MessageButtons::YesNo);
    // The first button is the default one, as on the platform these boxes come from.
    box.setDefaultButton(buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? QMessageBox::Yes
                                                                                                    : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    default:
        // Closed by the window's close button or Escape: what Cancel or the only answer means (a
        // Yes/No box cannot be closed so).
        if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        return MessageAnswer::Cancel;
    }
}

} // namespace zx
