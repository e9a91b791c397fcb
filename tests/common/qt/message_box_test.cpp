// The programs' message boxes on the offscreen platform: how Escape and closing answer them.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "common/qt/message_box_qt.h"
#include "tests/support/qt_application.h"

namespace zx {
namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::ensureQtApplication("common_qt_message_box_test"); }
};

TEST_F(MessageBoxTest, EscapeAndClosingAnswerAsCancelWouldExceptInAYesNoBoxThatWaitsForItsAnswer)
{
    const struct {
        MessageButtons buttons;
        bool mustAnswer;        // Escape and closing leave it open
        MessageAnswer byEscape; // otherwise what they answer
    } cases[] = {
        {MessageButtons::YesNo, true, MessageAnswer::Yes}, // answered with Yes by the test
        {MessageButtons::Ok, false, MessageAnswer::Ok},
        {MessageButtons::OkCancel, false, MessageAnswer::Cancel},
        {MessageButtons::YesNoCancel, false, MessageAnswer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        bool stillOpen = false;
        bool closeButtonRemoved = false;
        // The timer fires inside the message box's own loop, once showMessageBox has made it the
        // active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const Qt::WindowFlags flags = box->windowFlags();
            // A box that must be answered has its title-bar close button taken away: a customised
            // frame without the close hint.
            closeButtonRemoved = flags.testFlag(Qt::CustomizeWindowHint) && !flags.testFlag(Qt::WindowCloseButtonHint);
            QTest::keyClick(box, Qt::Key_Escape);
            // In the other boxes Escape has already given the answer and closed the box, so
            // nothing more is done.
            if (!c.mustAnswer) return;
            box->close(); // the window manager's close button, Alt+F4
            QTest::qWait(20);
            // After Escape and a close request the Yes/No box must still be showing as the active
            // modal window; the short wait lets a pending close take effect.
            stillOpen = box->isVisible() && QApplication::activeModalWidget() == box;
            box->button(QMessageBox::Yes)->click();
        });
        const MessageAnswer answer =
            showMessageBox(nullptr, "Do you really?", "Zarnix", MessageIcon::Question, c.buttons);
        EXPECT_EQ(answer, c.byEscape);
        EXPECT_EQ(stillOpen, c.mustAnswer);
        EXPECT_EQ(closeButtonRemoved, c.mustAnswer);
    }
}

} // namespace
} // namespace zx
