// The installer's windows on the offscreen platform: the two dialogs as their templates give
// them, the progress dialog following the copy, and the tiled background with and without its
// picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "common/qt/dialog_units.h"
#include "setup/qt/installer_ui_qt.h"
#include "setup/qt/progress_dialog.h"
#include "setup/qt/setup_background_window.h"
#include "setup/qt/setup_dialog.h"
#include "setup/setup_dialogs.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// Fixture that makes sure one QApplication exists before the suite's first test, since no widget
// can be built without it.
class SetupQtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::ensureQtApplication("setup_qt_test"); }
};

// Converts a size in dialog units to pixels with the base units of the dialog font, so the
// expected sizes follow the font just as the dialogs do.
QSize dialogPixels(int width, int height)
{
    const DialogBaseUnits base = dialogBaseUnits(dialogFont());
    return {dialogUnitsToPixelsX(width, base), dialogUnitsToPixelsY(height, base)};
}

// Finds a control by its object name, which holds the control's numeric id. A missing control
// throws std::runtime_error naming the id, so the test fails with that message instead of using a
// null pointer.
template <typename T>
T& control(const QWidget& dialog, int id)
{
    T* found = dialog.findChild<T*>(QString::number(id));
    if (!found) throw std::runtime_error("no control " + std::to_string(id));
    return *found;
}

// Gathers the text of every QLabel below the dialog at any depth, for checks that don't care which
// control holds a text.
QStringList staticTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// Expects the outer frame, not the client area, to be centred on the primary screen; with integer
// division, a 1024-pixel-wide screen and a 401-pixel-wide frame give x = 311.
void expectCentred(const QWidget& dialog)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = dialog.frameGeometry();
    EXPECT_EQ(frame.x(), (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.y(), (screen.height() - frame.height()) / 2);
}

TEST_F(SetupQtTest, SetupDialogShowsThePromptAndTheProposedDirectory)
{
    SetupDialog dialog(makeSetupDialog("Zarnix for Linux", "C:\\Games\\Zarnix"));
    EXPECT_EQ(dialog.objectName(), "SETUP");
    EXPECT_EQ(dialog.windowTitle(), "Quorvel Setup");
    // The size is compared in pixels derived from 200 by 84 dialog units, so it changes with the
    // dialog font.
    EXPECT_EQ(dialog.size(), dialogPixels(200, 84));
    // The title bar has no close button; the dialog is left through its buttons or Escape, as the
    // next test shows.
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(control<QLabel>(dialog, 101).text(), "Zarnix for Linux\nwill be installed in:");
    EXPECT_EQ(control<QLineEdit>(dialog, 110).text(), "C:\\Games\\Zarnix");
    EXPECT_EQ(control<QLineEdit>(dialog, 110).maxLength(), 259);
    EXPECT_EQ(control<QPushButton>(dialog, 1).text(), "OK");
    EXPECT_TRUE(control<QPushButton>(dialog, 1).isDefault());
    EXPECT_EQ(control<QPushButton>(dialog, 2).text(), "Cancel");
    EXPECT_GE(dialog.findChildren<QFrame*>().size(), 1);

    // The icon is built into the program.
    bool hasIcon = false;
    // Any label with a non-null pixmap counts as the icon.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) hasIcon = hasIcon || !label->pixmap().isNull();
    EXPECT_TRUE(hasIcon);

    // Every control lies inside the dialog.
    for (const QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(dialog.rect().contains(child->geometry())) << child->metaObject()->className();

    dialog.show();
    expectCentred(dialog);
}

// The dialog is where the destination becomes bytes: UTF-8, whatever the user typed.
TEST_F(SetupQtTest, ATypedDestinationIsKeptAsUtf8)
{
    // The proposed directory arrives as UTF-8 bytes, and the line edit holds it decoded, with the
    // ä as one character.
    SetupDialog dialog(makeSetupDialog("Zarnix", "C:\\Spiele\\Zärnix"));
    EXPECT_EQ(control<QLineEdit>(dialog, 110).text(), QStringLiteral("C:\\Spiele\\Z\u00e4rnix"));
    // The zero timer fires inside the event loop that exec() starts, so the typing and the click
    // happen while the dialog runs modally.
    QTimer::singleShot(0, &dialog, [&] {
        control<QLineEdit>(dialog, 110).setText(QStringLiteral("C:\\Spiele\\100% Z\u00e4rnix \u65e5\u672c"));
        QTest::mouseClick(&control<QPushButton>(dialog, 1), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), 1);
    // The QString typed with escaped code points comes back in the model as a std::string of UTF-8
    // bytes, the % and the CJK characters included.
    EXPECT_EQ(dialog.model().destination, "C:\\Spiele\\100% Zärnix 日本");
}

TEST_F(SetupQtTest, SetupDialogOkTakesTheTypedDirectoryAndCancelNothing)
{
    // Each case acts on a fresh dialog and gives the result of exec(), 1 for accepted and 0 for
    // rejected, and the destination the model then holds. After a cancel, the typed text is
    // dropped and the proposed directory stays.
    struct Case {
        const char* name;
        std::function<void(SetupDialog&)> act;
        int result;
        std::string destination;
    };
    const Case cases[] = {
        {"OK after typing",
         [](SetupDialog& d) {
             control<QLineEdit>(d, 110).clear();
             QTest::keyClicks(&control<QLineEdit>(d, 110), "D:\\Spiele\\Zarnix");
             QTest::mouseClick(&control<QPushButton>(d, 1), Qt::LeftButton);
         },
         1, "D:\\Spiele\\Zarnix"},
        {"Enter presses OK", [](SetupDialog& d) { QTest::keyClick(&control<QLineEdit>(d, 110), Qt::Key_Return); }, 1,
         "C:\\Games\\Zarnix"},
        {"Cancel after typing",
         [](SetupDialog& d) {
             QTest::keyClicks(&control<QLineEdit>(d, 110), "\\Other");
             QTest::mouseClick(&control<QPushButton>(d, 2), Qt::LeftButton);
         },
         0, "C:\\Games\\Zarnix"},
        {"Escape cancels", [](SetupDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 0, "C:\\Games\\Zarnix"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetupDialog dialog(makeSetupDialog("Zarnix", "C:\\Games\\Zarnix"));
        // The lambda captures the case and the dialog by reference; both outlive it, because
        // exec() returns only after the action has closed the dialog.
        QTimer::singleShot(0, &dialog, [&] { c.act(dialog); });
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_EQ(dialog.model().destination, c.destination);
    }
}

TEST_F(SetupQtTest, ProgressDialogShowsItsLabelsAndFollowsTheModel)
{
    SetupProgressModel model = makeProgressDialog("Zarnix");
    SetupProgressDialog dialog(model);
    EXPECT_EQ(dialog.objectName(), "SETUPPROGRESS");
    EXPECT_EQ(dialog.windowTitle(), "Zarnix Setup");
    EXPECT_EQ(dialog.size(), dialogPixels(216, 88));
    EXPECT_FALSE(dialog.isModal());
    EXPECT_TRUE(staticTexts(dialog).contains("Source file:"));
    EXPECT_TRUE(staticTexts(dialog).contains("Destination file:"));
    // QLabel derives from QFrame, so the frames found include the labels; subtracting them leaves
    // the plain frames, which must number two.
    EXPECT_EQ(dialog.findChildren<QFrame*>().size() - dialog.findChildren<QLabel*>().size(), 2)
        << "two etched frames besides the statics";
    EXPECT_TRUE(control<QLabel>(dialog, 101).alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(control<QLabel>(dialog, 102).alignment().testFlag(Qt::AlignHCenter));

    // The dialog shows a changed model only once display() is called with it; the bar then runs
    // from 0 to rangeMaximum 5, at position 2.
    model.rangeMaximum = 5;
    model.position = 2;
    model.sourceFile = "Z:\\media\\Level01.zxl";
    model.destinationFile = "C:\\Games\\Zarnix\\Level01.zxl";
    dialog.display(model);
    EXPECT_EQ(control<QLabel>(dialog, 101).text(), "Z:\\media\\Level01.zxl");
    EXPECT_EQ(control<QLabel>(dialog, 102).text(), "C:\\Games\\Zarnix\\Level01.zxl");
    EXPECT_EQ(control<QProgressBar>(dialog, 110).minimum(), 0);
    EXPECT_EQ(control<QProgressBar>(dialog, 110).maximum(), 5);
    EXPECT_EQ(control<QProgressBar>(dialog, 110).value(), 2);

    dialog.show();
    expectCentred(dialog);
}

// Counts the paints a widget receives.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    // Counts paints and returns false, so the event still reaches the label and it paints as
    // usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(SetupQtTest, ProgressIsPaintedBetweenFilesWithoutAnEventLoop)
{
    QtInstallerUi ui;
    SetupProgressModel model = makeProgressDialog("Zarnix");
    ui.openProgressDialog(model);
    ASSERT_NE(ui.progressDialog(), nullptr);
    EXPECT_TRUE(ui.progressDialog()->isVisible());

    // As the installer does: the bar moves, then the paths of that file show. A moving bar
    // paints at once, a changed path only asks for a paint later.
    PaintCounter counter;
    // Watches the source label, which changes on the second update of each round.
    QLabel& source = control<QLabel>(*ui.progressDialog(), 101);
    source.installEventFilter(&counter);
    model.rangeMaximum = 3;
    for (int i = 1; i <= 3; ++i) {
        model.position = i;
        // First update: only the position changes, so only the bar moves.
        ui.updateProgressDialog(model);
        EXPECT_EQ(control<QProgressBar>(*ui.progressDialog(), 110).value(), i);
        model.sourceFile = "Z:\\media\\File" + std::to_string(i);
        const int before = counter.paints;
        // No event loop runs here, as none runs while the installer copies.
        ui.updateProgressDialog(model);
        EXPECT_EQ(source.text().toStdString(), model.sourceFile);
        EXPECT_GT(counter.paints, before) << "file " << i;
    }
    ui.closeProgressDialog();
    EXPECT_EQ(ui.progressDialog(), nullptr);
}

TEST_F(SetupQtTest, WaitCursorWhileCopying)
{
    QtInstallerUi ui;
    ui.setWaitCursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.setWaitCursor(false);
    // Turning the cursor off must remove the override entirely, leaving no other cursor pushed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SetupQtTest, UnattendedRunAcceptsTheGivenOrTheProposedDirectory)
{
    struct Case {
        std::optional<std::string> given;
        std::string expected;
    };
    for (const Case& c : {Case{std::nullopt, "C:\\Games\\Zarnix"}, Case{"D:\\Elsewhere", "D:\\Elsewhere"}}) {
        // The unattended answers carry an optional destination: none keeps the proposed directory,
        // and a given one replaces it.
        QtInstallerUi ui(UnattendedAnswers{c.given});
        bool shown = false;
        // The hook is called with the dialog; recording isVisible() shows that the dialog is still
        // put on screen in an unattended run.
        ui.setupDialogShown = [&](QWidget& dialog) { shown = dialog.isVisible(); };
        SetupDialogModel model = makeSetupDialog("Zarnix", "C:\\Games\\Zarnix");
        EXPECT_TRUE(ui.runSetupDialog(model));
        EXPECT_EQ(model.destination, c.expected);
        EXPECT_TRUE(shown);
    }
}

TEST_F(SetupQtTest, MessagesAreBoxesOfTheActiveWindowOrLinesOnStandardError)
{
    QWidget owner;
    owner.show();
    // The owner becomes the active window, which the box must take as its parent.
    QApplication::setActiveWindow(&owner);
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
    // notify() runs the box modally, so this zero timer fires inside its loop: it reads the box
    // that is up and accepts it, which lets notify() return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        parent = box->parentWidget();
        box->accept();
    });
    ActiveWindowMessageBox shown;
    EXPECT_EQ(shown.notify("Setup did not install Zarnix.", "Setup Status", MessageIcon::Information),
              MessageAnswer::Ok);
    EXPECT_EQ(text, "Setup did not install Zarnix.");
    EXPECT_EQ(title, "Setup Status");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(parent, &owner);

    // The unattended box writes the title, a colon and the text as one line on standard error,
    // here "Error: Error copying file!", and answers Ok.
    UnattendedMessageBox printed;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(printed.notify("Error copying file!", "Error", MessageIcon::Stop), MessageAnswer::Ok);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Error copying file!\n");
}

// A picture whose every pixel names its place: 3 × 2 pixels of indices 10..15, each a colour of
// its own; index 0 is a static colour the picture also uses.
SetupBackground numberedPicture()
{
    SetupBackground p;
    p.picture = IndexedImage(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) p.picture.at(x, y) = static_cast<std::uint8_t>(10 + y * 3 + x);
    // The last pixel takes index 0 instead of 15, so a static colour is drawn too.
    p.picture.at(2, 1) = 0;
    // Starts from the game palette built on the standard system palette, then gives indices 10 to
    // 15 colours of their own; index 12, for example, becomes red 120, green 40, blue 238.
    p.palette = BuildGamePalette(Palette{}, StandardSystemPalette{});
    for (int i = 10; i < 16; ++i)
        p.palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i * 10), 40,
                                                  static_cast<std::uint8_t>(250 - i), 0};
    return p;
}

TEST_F(SetupQtTest, BackgroundIsTiledWithThePictureFromTheTopLeft)
{
    const SetupBackground picture = numberedPicture();
    SetupBackgroundWindow window(picture);
    EXPECT_EQ(window.objectName(), "QuorvelSetup");
    EXPECT_EQ(window.windowTitle(), "Quorvel Setup");
    EXPECT_FALSE(window.windowIcon().isNull());
    // 8 by 5 is not a multiple of the 3 by 2 picture, so the last two columns and the last row
    // show cut tiles.
    window.resize(8, 5);
    const QImage shot = window.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(8, 5));
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Tiling from the top left means pixel (x, y) shows picture pixel (x mod 3, y mod 2):
            // (7, 4) shows (1, 0), index 11, and (5, 3) shows (2, 1), index 0.
            const Rgb want = picture.palette[picture.picture.at(x % 3, y % 2)].rgb();
            EXPECT_EQ(shot.pixelColor(x, y), QColor(want.red, want.green, want.blue)) << x << "," << y;
        }
    }
}

// Asked to close while setup works, the background stays: it goes when setup ends.
TEST_F(SetupQtTest, TheBackgroundCannotBeClosed)
{
    test::TempDir dir;
    // The temporary folder is empty, so Setup.gfx does not exist and the window is built without a
    // picture.
    SetupBackgroundWindow window(loadSetupBackground(dir / "Setup.gfx", StandardSystemPalette{}));
    window.show();
    // close() answers false because the window refuses the close, and it stays visible.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(SetupQtTest, BackgroundWithoutPictureIsButtonFace)
{
    test::TempDir dir;
    SetupBackgroundWindow window(loadSetupBackground(dir / "Setup.gfx", StandardSystemPalette{}));
    EXPECT_FALSE(window.hasPicture());
    window.resize(40, 30);
    const QImage shot = window.grab().toImage();
    // Without a picture, every pixel is the application palette's button colour.
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) ASSERT_EQ(shot.pixelColor(x, y), face) << x << "," << y;
}

} // namespace
} // namespace zx
