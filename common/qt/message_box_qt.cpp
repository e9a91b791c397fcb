#include "common/qt/message_box_qt.h"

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

} // namespace

MessageAnswer showMessageBox(QWidget* owner, std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons)
{
    QMessageBox box(qtIcon(icon), qtText(caption), qtText(text), qtButtons(buttons), owner);
    // The first button is the default one, as on the platform these boxes come from.
    box.setDefaultButton(buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? QMessageBox::Yes
                                                                                                    : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    default:
        // Closed by the window's close button or Escape: what Cancel or the only answer means.
        if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        if (buttons == MessageButtons::YesNo) return MessageAnswer::No;
        return MessageAnswer::Cancel;
    }
}

} // namespace zx
