// The editor's Qt windows on the offscreen platform: the menu, the dialogs mirroring their models,
// the tool windows, keys, scroll bars and a mouse gesture that edits the level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include "common/level/cell.h"
#include "common/level/level_file.h"
#include "common/qt/client_surface_widget.h"
#include "common/qt/dialog_units.h"
#include "common/qt/help_window.h"
#include "common/qt/model_dialog.h"
#include "common/qt/qt_text.h"
#include "editor/editor_menu.h"
#include "editor/place_window.h"
#include "editor/property_dialogs.h"
#include "editor/qt/editor_dialogs.h"
#include "editor/qt/editor_program.h"
#include "editor/qt/level_check_window.h"
#include "editor/qt/window_templates.h"
#include "editor/size_dialog.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

// Shared base for every test in this file: its suite setup runs before any test of the suite
// builds a widget, and Qt needs an application object before any widget exists.
class EditorQtTest : public ::testing::Test {
protected:
    // Runs once per suite rather than once per test, so all tests of a suite share one application
    // object.
    static void SetUpTestSuite() { test::ensureQtApplication("editor_qt_test"); }
};

// ---- Dialogs --------------------------------------------------------------------------------------

// Every dialog the editor shows, made afresh for each look.
struct DialogCase {
    // The object name the built dialog must carry; the test compares it with dialog.objectName()
    // and also uses it as the trace label that tells which dialog failed.
    const char* name;
    // Builds a new model from the test's level and move settings on each call, so no dialog sees
    // another's changes; lambdas that need neither argument still take both to fit one signature.
    std::function<std::unique_ptr<DialogModel>(Level&, MoveSettings&)> make;
};

// A level whose fields and actors vectors each hold exactly width × height cells; the dialog tests
// read and change it through their models.
Level smallLevel()
{
    Level level;
    level.width = 20;
    level.height = 20;
    // 400 = 20 × 20; both vectors must match the width and height set just above.
    level.fields.assign(400, Cell{0x10});
    level.actors.assign(400, Cell{0});
    level.wallDesign = 256;
    level.floorDesign = 256;
    // The time-limit test relies on this -1 both to start with its check box cleared and to find
    // the same value after a cancelled dialog.
    level.timeLimitMs = -1;
    return level;
}

// A function-local static, built on the first call and reused after that; sharing it shares no
// dialog state, because each entry's lambda makes a new model whenever it is called.
const std::vector<DialogCase>& allDialogs()
{
    static const std::vector<DialogCase> cases{
        {"NEUE_DATEI",
         [](Level&, MoveSettings&) { return std::make_unique<SizeDialog>(SizeDialogKind::NewFile, 40, 40); }},
        {"LEVELGROESSE",
         [](Level&, MoveSettings&) { return std::make_unique<SizeDialog>(SizeDialogKind::LevelSize, 40, 40); }},
        {"WALLFLOOR", [](Level& l, MoveSettings&) { return std::make_unique<GraphicsDialog>(l, [] {}); }},
        {"MISSION", [](Level& l, MoveSettings&) { return std::make_unique<MissionDialog>(l); }},
        {"TIMELIMIT", [](Level& l, MoveSettings&) { return std::make_unique<TimeLimitDialog>(l); }},
        {"LEVELINFO", [](Level& l, MoveSettings&) { return std::make_unique<LevelInfoDialog>(l); }},
        {"VERSCHIEB", [](Level&, MoveSettings& m) { return std::make_unique<MoveContentsDialog>(m); }},
        {"TELEPORTDEST", [](Level&, MoveSettings&) { return std::make_unique<TeleportPromptDialog>(); }},
        {"BMPSAVEPROG", [](Level&, MoveSettings&) { return std::make_unique<BitmapProgressDialog>(639); }},
        {"INFO", [](Level&, MoveSettings&) { return std::make_unique<AboutDialog>("1.2.3"); }},
    };
    return cases;
}

using DialogTest = EditorQtTest;

// For each dialog, checks that the Qt dialog mirrors its model: the object name, the title, a
// pixel size converted from the model's dialog units with the base units of the dialog's font, and
// for each control a non-empty rectangle, a widget named by its id, a place inside the dialog and
// no overlap with any control before it.
TEST_F(DialogTest, EveryControlIsAWidgetNamedByItsIdInsideTheDialogWithoutOverlaps)
{
    for (const DialogCase& c : allDialogs()) {
        SCOPED_TRACE(c.name);
        Level level = smallLevel();
        MoveSettings move;
        auto model = c.make(level, move);
        // The model is initialised before the Qt dialog is built, so the widgets are created from
        // the model's first values.
        model->init();
        ModelDialog dialog(*model, editorDialogOptions(), nullptr);
        dialog.build();
        EXPECT_EQ(dialog.objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(dialog.windowTitle(), qtText(model->title()));
        // Both the size and the control rectangles are in dialog units; only the dialog's own
        // pixel size goes through the conversion.
        const DialogSize size = dialogSizeOf(*model, editorDialogOptions());
        const DialogBaseUnits base = dialogBaseUnits(dialog.font());
        EXPECT_EQ(dialog.width(), dialogUnitsToPixelsX(size.width, base));
        EXPECT_EQ(dialog.height(), dialogUnitsToPixelsY(size.height, base));

        std::vector<QRect> placed;
        for (const DialogControl& control : model->controls()) {
            EXPECT_FALSE(control.rect.empty()) << control.id << " " << control.text;
            // Controls without an id are not looked up; only controls that have an id must be
            // reachable through controlWidget.
            if (control.id != NoId) {
                QWidget* w = dialog.controlWidget(control.id);
                ASSERT_NE(w, nullptr) << control.id;
                EXPECT_EQ(w->objectName(), QString::number(control.id));
            }
            const QRect r(control.rect.x, control.rect.y, control.rect.width, control.rect.height);
            // Compared in dialog units, the units of control.rect, so no conversion is needed
            // here.
            EXPECT_TRUE(QRect(0, 0, size.width, size.height).contains(r)) << control.id << " " << control.text;
            // Each rectangle is tested against every earlier one, so every pair of controls is
            // checked once.
            for (const QRect& other : placed) EXPECT_FALSE(r.intersects(other)) << control.id << " " << control.text;
            placed.push_back(r);
        }
    }
}

TEST_F(DialogTest, SizeDialogStepsItsFieldsWithTheUpDownsAndEndsWithOkOrCancel)
{
    // Width starts at 255 so that two clicks of its up button reach the top of the range: 255
    // becomes 256, and the second click leaves it at 256.
    SizeDialog model(SizeDialogKind::NewFile, 255, 20);
    model.init();
    ModelDialog dialog(model, editorDialogOptions(), nullptr);
    dialog.build();
    auto* width = qobject_cast<QLineEdit*>(dialog.controlWidget(SizeWidthId));
    auto* height = qobject_cast<QLineEdit*>(dialog.controlWidget(SizeHeightId));
    ASSERT_TRUE(width && height);
    EXPECT_EQ(width->text(), QStringLiteral("255"));

    // The up-down stops at the top of its range; the one of the other field steps that field.
    auto* up = dialog.controlWidget(SizeWidthUpDownId)->findChild<QToolButton*>(QStringLiteral("up"));
    // The arrow buttons are found as children named "up" and "down" inside the up-down control's
    // widget.
    ASSERT_NE(up, nullptr);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(width->text(), QStringLiteral("256"));
    auto* down = dialog.controlWidget(SizeHeightUpDownId)->findChild<QToolButton*>(QStringLiteral("down"));
    QTest::mouseClick(down, Qt::LeftButton);
    // Height starts at 20 and a click on its down button leaves it at 20, so 20 is that field's
    // lowest value for this dialog.
    EXPECT_EQ(height->text(), QStringLiteral("20"));
    // Up in the field itself steps it too; typing reaches the model.
    QTest::keyClick(height, Qt::Key_Up);
    // The Up key in the field itself takes height from 20 to 21, the same step as the button.
    EXPECT_EQ(height->text(), QStringLiteral("21"));
    width->clear();
    // Of the typed "3x0" the x does not reach the number: the model's chosen width ends as 30.
    QTest::keyClicks(width, QStringLiteral("3x0"));
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog.controlWidget(IdOk)), Qt::LeftButton);
    EXPECT_TRUE(model.ended());
    // OK ends the model with result 1, and the Qt dialog reports the same result; Cancel below
    // gives 0.
    EXPECT_EQ(model.result(), 1);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(model.chosenWidth(), 30);
    EXPECT_EQ(model.chosenHeight(), 21);

    // A second model and dialog, since the first model has already ended with OK.
    SizeDialog cancelled(SizeDialogKind::LevelSize, 40, 40);
    cancelled.init();
    ModelDialog second(cancelled, editorDialogOptions(), nullptr);
    second.build();
    QTest::mouseClick(qobject_cast<QPushButton*>(second.controlWidget(IdCancel)), Qt::LeftButton);
    EXPECT_EQ(cancelled.result(), 0);
}

// Radio 101 starts checked for wall design 256. Clicking 103 changes the level at once to 320,
// calls the repaint callback once and moves the check; Cancel then puts 256 back and ends with
// result 0.
TEST_F(DialogTest, GraphicsDialogShowsTheDesignWhileChoosingAndCancelRestoresIt)
{
    Level level = smallLevel();
    int repaints = 0;
    // The callback counts repaints, so the test can require exactly one repaint for one choice
    // made while the dialog is open.
    GraphicsDialog model(level, [&] { ++repaints; });
    model.init();
    ModelDialog dialog(model, editorDialogOptions(), nullptr);
    dialog.build();
    EXPECT_TRUE(qobject_cast<QRadioButton*>(dialog.controlWidget(101))->isChecked());
    EXPECT_FALSE(dialog.controlWidget(104)->isEnabled());
    EXPECT_FALSE(dialog.controlWidget(115)->isEnabled());

    QTest::mouseClick(dialog.controlWidget(103), Qt::LeftButton);
    // The level already holds the new design while the dialog is still open, before any OK.
    EXPECT_EQ(level.wallDesign, 320);
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(dialog.controlWidget(103))->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(dialog.controlWidget(101))->isChecked());
    QTest::mouseClick(dialog.controlWidget(IdCancel), Qt::LeftButton);
    // Cancel restores the value the level had when the dialog began.
    EXPECT_EQ(level.wallDesign, 256);
    EXPECT_EQ(model.result(), 0);
}

// Choosing the kind in radio 102 enables combo 122 but not 123. The colour moves two entries down
// to "green" and "12" is typed into field 112; after OK the level's packed mission yields type 1,
// colour 3 and count 12.
TEST_F(DialogTest, MissionDialogEnablesTheChosenKindsFieldsAndStoresItsChoice)
{
    Level level = smallLevel();
    MissionDialog model(level);
    model.init();
    ModelDialog dialog(model, editorDialogOptions(), nullptr);
    dialog.build();
    EXPECT_FALSE(dialog.controlWidget(112)->isEnabled());
    EXPECT_FALSE(dialog.controlWidget(122)->isEnabled());

    QTest::mouseClick(dialog.controlWidget(102), Qt::LeftButton);
    ASSERT_TRUE(dialog.controlWidget(122)->isEnabled());
    EXPECT_FALSE(dialog.controlWidget(123)->isEnabled());
    // "pink", "yellow", "green": two steps down with the keyboard, as a user would.
    auto* colour = qobject_cast<QComboBox*>(dialog.controlWidget(122));
    EXPECT_EQ(colour->currentText(), QStringLiteral("pink"));
    // Focus is given first, so the key events below go to the combo box as they would for a user.
    colour->setFocus();
    QTest::keyClick(colour, Qt::Key_Down);
    QTest::keyClick(colour, Qt::Key_Down);
    EXPECT_EQ(colour->currentText(), QStringLiteral("green"));
    QTest::keyClicks(dialog.controlWidget(112), QStringLiteral("12"));
    QTest::mouseClick(dialog.controlWidget(IdOk), Qt::LeftButton);
    EXPECT_EQ(model.result(), 1);
    EXPECT_EQ(missionType(level.mission), 1u);
    EXPECT_EQ(missionColour(level.mission), 3u);
    EXPECT_EQ(missionCount(level.mission), 12u);
}

// Checking box 101 enables fields 111 and 112; Escape then ends the dialog with result 0 and
// leaves the time limit at -1 despite the check.
TEST_F(DialogTest, TimeLimitBoxEnablesTheFieldsAndEscapeCancels)
{
    Level level = smallLevel();
    TimeLimitDialog model(level);
    model.init();
    ModelDialog dialog(model, editorDialogOptions(), nullptr);
    dialog.build();
    EXPECT_FALSE(qobject_cast<QCheckBox*>(dialog.controlWidget(101))->isChecked());
    EXPECT_FALSE(dialog.controlWidget(111)->isEnabled());
    QTest::mouseClick(dialog.controlWidget(101), Qt::LeftButton);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(dialog.controlWidget(101))->isChecked());
    EXPECT_TRUE(dialog.controlWidget(111)->isEnabled());
    EXPECT_TRUE(dialog.controlWidget(112)->isEnabled());
    // Escape is sent to the dialog itself rather than to a control.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(model.ended());
    EXPECT_EQ(model.result(), 0);
    EXPECT_EQ(level.timeLimitMs, -1);
}

TEST_F(DialogTest, ModalDialogOpensCentredAndADialogWithoutCancelClosesWithOkOnEscape)
{
    Level level = smallLevel();
    // This single cell is what label 301 counts, so the label must read "1".
    level.fields[5] = Cell{0x80010}; // a bomb
    // The model is not initialised here, unlike the other dialog tests; the test only expects
    // run() to show it.
    LevelInfoDialog model(level);
    ModelDialog dialog(model, editorDialogOptions(), nullptr);
    QPoint shownAt;
    QSize frame;
    // A zero-delay single shot fires only once run() has entered the modal event loop, so the
    // position and frame are read while the dialog is shown; the code after run() comes too late
    // to see it.
    QTimer::singleShot(0, &dialog, [&] {
        shownAt = dialog.pos();
        frame = dialog.frameGeometry().size();
        EXPECT_EQ(qobject_cast<QLabel*>(dialog.controlWidget(301))->text(), QStringLiteral("1"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // run() blocks until the lambda's Escape ends the dialog; without a Cancel button the result
    // is OK's 1 rather than 0.
    EXPECT_EQ(dialog.run(), 1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The expected place comes from the same placement function with no remembered position, fed
    // with the frame size, decorations included, rather than the client size.
    const ScreenPoint centre =
        placeWindow(NoRememberedPosition, screen.width(), screen.height(), frame.width(), frame.height());
    EXPECT_EQ(shownAt, QPoint(centre.x, centre.y));
}

// ---- The program --------------------------------------------------------------------------------

// The editor in the build's data directory; message boxes are recorded and answered by the test.
class ProgramTest : public EditorQtTest {
protected:
    // Needs ZARNIX_DATA_DIR pointing at a folder with Zarnix.gfx and makes it the working
    // directory. The user's data and state folders go to a temporary home, level checks always
    // proceed, and message boxes are recorded and answered with answer_ before the program starts
    // and its window is exposed.
    void SetUp() override
    {
        const char* data = std::getenv("ZARNIX_DATA_DIR");
        ASSERT_NE(data, nullptr);
        dataDir_ = data;
        ASSERT_TRUE(std::filesystem::exists(dataDir_ / "Zarnix.gfx")) << "the build's data is missing";
        // Kept so TearDown can go back to the directory the test began in.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dataDir_);
        // The user's own folders lie in the test's.
        UserFolderEnvironment folders;
        folders.xdgDataHome = home_.path().string();
        folders.xdgStateHome = (home_ / "state").string();
        program_ = std::make_unique<EditorProgram>(dataDir_, folders);
        // Where a test does not look at the level check list, it goes on as saving always did.
        program_->levelCheck().runner = [](LevelCheckList& list) { list.proceed(); };
        // Each message box becomes one "caption: text" entry in messages_ and gets answer_, which
        // a test may change between boxes.
        window().hooks.messageResponder = [this](std::string_view text, std::string_view caption, MessageIcon,
                                                 MessageButtons) {
            messages_.push_back(std::string(caption) + ": " + std::string(text));
            return answer_;
        };
        program_->startUp(false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        // A short wait after exposure lets queued events run before the test starts acting.
        QTest::qWait(20);
    }
    void TearDown() override
    {
        // The program is destroyed first, while the working directory is still the data folder it
        // was started in.
        program_.reset();
        std::filesystem::current_path(previous_);
    }

    EditorWindow& window() { return program_->window(); }
    LevelEditor& editor() { return program_->editor(); }
    const EditorState& state() { return editor().state(); }
    const MouseToolState& mouse() { return editor().mouseTools().state(); }
    const EditorViewState& view() { return editor().view().state(); }
    const LevelDocument& document() { return editor().document(); }
    void trigger(std::int32_t id)
    {
        // Menu actions are found by command id, the id stored as each action's data in the menu
        // table.
        QAction* action = window().menuAction(id);
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
    }
    std::uint32_t fieldCell(std::int32_t x, std::int32_t y) const
    {
        // Reads the cell straight from the document's level, not from what the view has drawn.
        return zx::fieldCell(program_->editor().document().level(), x, y);
    }
    // The centre of a field in client pixels at the current zoom and scroll position.
    QPoint fieldCentre(std::int32_t x, std::int32_t y)
    {
        const std::int32_t z = view().zoom;
        // Example: at zoom 32 with scrollX 2, field x 5 gives (5 − 2) × 32 + 16 = 112 pixels from
        // the client's left edge.
        return {(x - view().scrollX) * z + z / 2, (y - view().scrollY) * z + z / 2};
    }
    QComboBox* toolList(ToolWindow w, std::int32_t id)
    {
        ModelDialog* window = program_->window().toolWindow(w);
        // Gives nullptr while that tool window is closed, which tests use to see whether it is
        // open.
        return window ? qobject_cast<QComboBox*>(window->controlWidget(id)) : nullptr;
    }
    // The user picks an entry of a tool window's list.
    static void choose(QComboBox* list, const QString& text)
    {
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the signal is emitted by hand to reach the editor as a real pick would.
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // The title as the window system shows it ("*" in place of Qt's "[*]" while modified).
    QString shownTitle() { return window().windowHandle()->title(); }

    // Serves as the XDG data home, with the state home in its "state" subfolder; it holds the
    // levels folder, saved files and the play-test copy.
    test::TempDir home_;
    std::filesystem::path dataDir_;
    std::filesystem::path previous_;
    std::unique_ptr<EditorProgram> program_;
    std::vector<std::string> messages_;
    // Every message box gets OK unless a test sets another answer first.
    MessageAnswer answer_ = MessageAnswer::Ok;
};

TEST_F(ProgramTest, MainWindowIsTheEditorsClassWithItsTitleAtTheScreensTopLeft)
{
    // The main window's object name, title, place at the screen's top left, full-screen size and
    // icon are checked, and starting up must show no message box.
    EXPECT_EQ(window().objectName(), QStringLiteral("ZXLevelEdit"));
    EXPECT_EQ(shownTitle(), QStringLiteral("Level Editor for Zarnix - Untitled"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window().pos(), screen.topLeft());
    EXPECT_EQ(window().size(), screen.size());
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(window().windowIcon().isNull());
    // The logic's client size is the client widget's, between the scroll bars.
    EXPECT_EQ(view().clientWidth, window().client().width());
    EXPECT_EQ(view().clientHeight, window().client().height());
}

TEST_F(ProgramTest, MenuBarHoldsTheMenuTableWithSubmenusSeparatorsChecksAndShortcuts)
{
    // Walk the menu bar as the user sees it and write it down as the table does.
    struct Seen {
        std::string menu, submenu, text;
        std::int32_t id;
        bool separator;
    };
    std::vector<Seen> seen;
    std::vector<std::string> bar;
    for (QAction* top : window().menuBar()->actions()) {
        bar.push_back(top->text().toStdString());
        // An action with a submenu adds that submenu's entries instead of itself, one level deep,
        // so the flat order matches the rows of EditorMenu.
        for (QAction* a : top->menu()->actions()) {
            if (a->menu()) {
                for (QAction* s : a->menu()->actions())
                    seen.push_back({top->text().toStdString(), a->text().toStdString(), s->text().toStdString(),
                                    s->data().toInt(), s->isSeparator()});
            } else {
                seen.push_back(
                    {top->text().toStdString(), "", a->text().toStdString(), a->data().toInt(), a->isSeparator()});
            }
        }
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Edit", "&Properties", "&View", "&Help"}));
    // seen[i] and EditorMenu[i] are paired by position, so the counts must agree before the loop.
    ASSERT_EQ(seen.size(), EditorMenu.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const MenuItem& item = EditorMenu[i];
        SCOPED_TRACE(item.text);
        EXPECT_EQ(seen[i].menu, item.menu);
        EXPECT_EQ(seen[i].submenu, item.submenu ? item.submenu : "");
        // Separators are compared only by kind; text, id and shortcuts are checked for commands
        // only.
        EXPECT_EQ(seen[i].separator, item.kind == MenuItemKind::Separator);
        if (item.kind == MenuItemKind::Command) {
            EXPECT_EQ(seen[i].text, item.text);
            EXPECT_EQ(seen[i].id, item.id);
            QAction* action = window().menuAction(item.id);
            QList<QKeySequence> keys;
            // Up to two shortcuts per item; null entries are skipped, so the list holds only the
            // keys the table gives.
            for (const char* key : {item.shortcut, item.secondShortcut})
                if (key) keys.push_back(QKeySequence(QString::fromLatin1(key)));
            EXPECT_EQ(action->shortcuts(), keys);
        }
    }
    // At start: 1:1 checked, both tool windows open and checked, Undo and Redo greyed.
    EXPECT_TRUE(window().menuAction(EdCmdZoom1To1)->isChecked());
    EXPECT_TRUE(window().menuAction(EdCmdToolbox)->isChecked());
    EXPECT_TRUE(window().menuAction(EdCmdMouseButtons)->isChecked());
    EXPECT_FALSE(window().menuAction(EdCmdUndo)->isEnabled());
    EXPECT_FALSE(window().menuAction(EdCmdRedo)->isEnabled());
    EXPECT_EQ(window().menuAction(EdCmdUndo)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
}

TEST_F(ProgramTest, ZoomEntriesMoveTheCheckMarkAndTheScrollBarsFollow)
{
    // The 1:4 entry gives 8 pixels per field.
    trigger(EdCmdZoom1To4);
    EXPECT_EQ(view().zoom, 8);
    // Exactly one zoom entry carries the check mark.
    for (const ZoomEntry& z : ZoomCommands)
        EXPECT_EQ(window().menuAction(z.id)->isChecked(), z.id == EdCmdZoom1To4) << z.id;
    // Triggering the checked entry again keeps its mark (Qt would flip it).
    trigger(EdCmdZoom1To4);
    EXPECT_TRUE(window().menuAction(EdCmdZoom1To4)->isChecked());
    // At 8 pixels a field the 40 × 40 level fits: nothing to scroll, the bars stay greyed.
    ASSERT_GE(view().clientWidth, 320);
    EXPECT_FALSE(window().scrollBar(ScrollBarId::Horizontal).isEnabled());
    // The 8:1 entry gives 256 pixels per field.
    trigger(EdCmdZoom8To1);
    EXPECT_EQ(view().zoom, 256);
    EXPECT_TRUE(window().scrollBar(ScrollBarId::Horizontal).isEnabled());
    // One page is the number of whole fields the client shows, at least one; for example a
    // 1000-pixel client gives 3.
    EXPECT_EQ(window().scrollBar(ScrollBarId::Horizontal).pageStep(), std::max(1, view().clientWidth / 256));
}

TEST_F(ProgramTest, KeysAndScrollBarsScrollTheViewAndTheBarsShowTheEditorsNumbers)
{
    trigger(EdCmdZoom8To1); // fields of 256 pixels: the level is larger than the window
    window().client().setFocus();
    // The Right arrow moves the view by one field.
    QTest::keyClick(&window().client(), Qt::Key_Right);
    EXPECT_EQ(view().scrollX, 1);
    EXPECT_EQ(window().scrollBar(ScrollBarId::Horizontal).value(), 1);
    // Keypad 6 takes scrollX from 1 to 6, a larger step than the arrow key's single field.
    QTest::keyClick(&window().client(), Qt::Key_6, Qt::KeypadModifier);
    EXPECT_EQ(view().scrollX, 6);
    QTest::keyClick(&window().client(), Qt::Key_Down);
    EXPECT_EQ(view().scrollY, 1);

    // A page down on the vertical bar moves by the window's rows of fields.
    QScrollBar& vertical = window().scrollBar(ScrollBarId::Vertical);
    // One page is the number of whole rows the client shows, at least one, the same rule as the
    // horizontal page step.
    const std::int32_t page = std::max(1, view().clientHeight / view().zoom);
    vertical.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(view().scrollY, 1 + page);
    EXPECT_EQ(vertical.value(), 1 + page);

    // Dragging the thumb changes nothing until it is let go.
    QScrollBar& horizontal = window().scrollBar(ScrollBarId::Horizontal);
    // While the thumb is held, a new slider position leaves the view alone; only letting go
    // applies it.
    horizontal.setSliderDown(true);
    horizontal.setSliderPosition(20);
    EXPECT_EQ(view().scrollX, 6);
    horizontal.setSliderDown(false);
    EXPECT_EQ(view().scrollX, 20);
    EXPECT_EQ(horizontal.value(), 20);
}

TEST_F(ProgramTest, WheelScrollsRowsAndZoomsWithCtrl)
{
    ClientSurfaceWidget& client = window().client();
    // Sends a synthetic vertical wheel turn to the client at (40, 40); in Qt's angle units 120 is
    // one notch.
    auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(40, 40);
        QWheelEvent wheel(at, client.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&client, &wheel);
    };
    // One notch towards the user scrolls three rows, from 0 to 3.
    turn(-120, Qt::NoModifier); // towards the user: further down the level
    EXPECT_EQ(view().scrollY, 3);
    EXPECT_EQ(window().scrollBar(ScrollBarId::Vertical).value(), 3);
    // With Shift held the same notch scrolls three columns instead.
    turn(-120, Qt::ShiftModifier);
    EXPECT_EQ(view().scrollX, 3);
    // Ctrl with a notch away from the user zooms in by one step, from 1:1 to 64 pixels a field,
    // and the check mark moves to the 2:1 entry.
    turn(120, Qt::ControlModifier);
    EXPECT_EQ(view().zoom, 64);
    EXPECT_TRUE(window().menuAction(EdCmdZoom2To1)->isChecked());
    EXPECT_FALSE(window().menuAction(EdCmdZoom1To1)->isChecked());
}

TEST_F(ProgramTest, ToolboxShowsTheSelectionAndHandsTheUsersChoiceToTheEditor)
{
    QComboBox* element = toolList(ToolWindow::Toolbox, 101);
    ASSERT_NE(element, nullptr);
    // The element list holds 15 entries and starts at "Wall", with the two attribute lists at
    // "automatic" and "adjust".
    EXPECT_EQ(element->count(), 15);
    EXPECT_EQ(element->currentText(), QStringLiteral("Wall"));
    EXPECT_EQ(toolList(ToolWindow::Toolbox, 102)->currentText(), QStringLiteral("automatic"));
    EXPECT_EQ(toolList(ToolWindow::Toolbox, 103)->currentText(), QStringLiteral("adjust"));

    // For Exit both attribute lists are greyed, since this element uses neither.
    choose(element, QStringLiteral("Exit"));
    EXPECT_EQ(state().selection.element, ElementExit);
    EXPECT_FALSE(toolList(ToolWindow::Toolbox, 102)->isEnabled());
    EXPECT_FALSE(toolList(ToolWindow::Toolbox, 103)->isEnabled());

    choose(element, QStringLiteral("Bomb"));
    // For a bomb set to explosive, the second list holds 14 phases and its caption, label 203,
    // reads "Animation Phase".
    choose(toolList(ToolWindow::Toolbox, 102), QStringLiteral("explosive"));
    QComboBox* phase = toolList(ToolWindow::Toolbox, 103);
    EXPECT_EQ(phase->count(), 14);
    auto* caption = qobject_cast<QLabel*>(window().toolWindow(ToolWindow::Toolbox)->controlWidget(203));
    EXPECT_EQ(caption->text(), QStringLiteral("Animation Phase"));
    // The keyboard works in the lists as in a dialog.
    phase->setFocus();
    QTest::keyClick(phase, Qt::Key_Down);
    EXPECT_EQ(phase->currentText(), QStringLiteral("ascending"));
    // The chosen phase sits in the upper 16 bits of the bomb's second attribute: "ascending", one
    // step down from the first entry, is stored as 1.
    EXPECT_EQ(state().selection.secondAttribute[ElementBomb] >> 16, 1u);
}

TEST_F(ProgramTest, ToolWindowsCloseAndReopenFromTheMenuWhereTheyWere)
{
    ModelDialog* toolbox = window().toolWindow(ToolWindow::Toolbox);
    ASSERT_NE(toolbox, nullptr);
    // The short waits let the move and close events be handled before the checks.
    toolbox->move(123, 77);
    QTest::qWait(10);
    toolbox->close();
    QTest::qWait(10);
    // Once closed, the main window hands out no tool window for it, the menu entry is cleared and
    // the editor's mouse tools count it as closed.
    EXPECT_EQ(window().toolWindow(ToolWindow::Toolbox), nullptr);
    EXPECT_FALSE(window().menuAction(EdCmdToolbox)->isChecked());
    EXPECT_FALSE(editor().mouseTools().toolWindowOpen(ToolWindow::Toolbox));

    // Reopening from the menu shows the window at the position it had when closed, (123, 77).
    trigger(EdCmdToolbox);
    toolbox = window().toolWindow(ToolWindow::Toolbox);
    ASSERT_NE(toolbox, nullptr);
    EXPECT_TRUE(toolbox->isVisible());
    EXPECT_EQ(toolbox->pos(), QPoint(123, 77));
    EXPECT_TRUE(window().menuAction(EdCmdToolbox)->isChecked());
    // Its selection survived the closing.
    EXPECT_EQ(toolList(ToolWindow::Toolbox, 101)->currentText(), QStringLiteral("Wall"));
}

TEST_F(ProgramTest, RectangleGestureWithTheLeftButtonFillsTheRectangleWithWalls)
{
    // The left button gets the rectangle tool in the Mouse Buttons window.
    QComboBox* left = toolList(ToolWindow::MouseButtons, MouseButtonsListLeft);
    ASSERT_NE(left, nullptr);
    choose(left, QStringLiteral("Edit rectangular area"));
    EXPECT_EQ(mouse().toolOf[0], ToolEditRectangle);
    EXPECT_EQ(left->currentText(), QStringLiteral("Edit rectangular area"));

    ASSERT_EQ(groundType(fieldCell(3, 4)), GroundFloor);
    ClientSurfaceWidget& client = window().client();
    // Pressed at (5, 7), dragged and released at (2, 3): the rectangle spans x 2 to 5 and y 3 to
    // 7, whichever corner the drag starts from.
    QTest::mousePress(&client, Qt::LeftButton, Qt::NoModifier, fieldCentre(5, 7));
    QTest::mouseMove(&client, fieldCentre(4, 6));
    QTest::mouseMove(&client, fieldCentre(2, 3));
    // Nothing is placed before the release.
    EXPECT_EQ(groundType(fieldCell(3, 4)), GroundFloor);
    QTest::mouseRelease(&client, Qt::LeftButton, Qt::NoModifier, fieldCentre(2, 3));

    // The loop runs one field past each edge, so fields just outside the rectangle are checked to
    // be still floor.
    for (std::int32_t x = 1; x <= 6; ++x) {
        for (std::int32_t y = 2; y <= 8; ++y) {
            const bool inside = x >= 2 && x <= 5 && y >= 3 && y <= 7;
            EXPECT_EQ(groundType(fieldCell(x, y)), inside ? GroundWall : GroundFloor) << x << "," << y;
        }
    }
    EXPECT_TRUE(document().modified());
    // After the release no button is active, so the gesture has ended.
    EXPECT_EQ(mouse().activeButton, ButtonNone);
    // The rectangle is one step to undo.
    EXPECT_TRUE(window().menuAction(EdCmdUndo)->isEnabled());
    // A single undo takes back the whole rectangle, both corners included.
    trigger(EdCmdUndo);
    EXPECT_EQ(groundType(fieldCell(3, 4)), GroundFloor);
    EXPECT_EQ(groundType(fieldCell(5, 7)), GroundFloor);
}

TEST_F(ProgramTest, AnotherWindowComingToTheFrontCancelsTheRectangle)
{
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    const Level before = document().level();
    // A copy of the drawn pixels before the drag; comparing with it shows whether the drag frame
    // is on screen.
    const IndexedImage clean = view().surface.pixels;
    ClientSurfaceWidget& client = window().client();
    // The middle button is not given a tool here; the test relies on its starting tool drawing a
    // frame while dragging, as the pixel check confirms.
    QTest::mousePress(&client, Qt::MiddleButton, Qt::NoModifier, fieldCentre(2, 2));
    QTest::mouseMove(&client, fieldCentre(5, 6));
    ASSERT_NE(view().surface.pixels, clean) << "the frame is shown";

    // The Toolbox is activated: the main window loses the focus and with it the mouse.
    QWidget* toolbox = window().toolWindow(ToolWindow::Toolbox);
    ASSERT_NE(toolbox, nullptr);
    QApplication::setActiveWindow(toolbox);
    // The wait lets the focus change reach the main window before the checks.
    QTest::qWait(20);
    EXPECT_EQ(mouse().activeButton, ButtonNone);
    EXPECT_EQ(view().surface.pixels, clean) << "the frame is erased";
    // No widget keeps the mouse grab once the gesture is cancelled.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // The release that comes later fills nothing.
    QApplication::setActiveWindow(&window());
    QTest::mouseRelease(&client, Qt::MiddleButton, Qt::NoModifier, fieldCentre(5, 6));
    // The whole level is compared with the copy taken before the press.
    EXPECT_EQ(document().level(), before);
    EXPECT_FALSE(document().modified());
}

TEST_F(ProgramTest, TheTitleShowsAStarWhileTheLevelHasUnsavedChanges)
{
    ClientSurfaceWidget& client = window().client();
    // The element is set directly in the editor's state instead of through the toolbox.
    editor().state().selection.element = ElementWall;
    QTest::mouseClick(&client, Qt::LeftButton, Qt::NoModifier, fieldCentre(3, 3));
    EXPECT_EQ(shownTitle(), QStringLiteral("*Level Editor for Zarnix - Untitled"));
    EXPECT_TRUE(window().isWindowModified());

    // The hook stands in for the file dialog: it sets the path and the shown title and returns
    // true as an accepted dialog would.
    window().hooks.fileChooser = [this](const FileDialogRequest&, std::string& file, std::string* title) {
        file = (home_ / "mine.zxl").string();
        *title = "mine.zxl";
        return true;
    };
    // Saving an untitled level asks for a file through the hook; once written, the title shows the
    // file name without the star.
    trigger(EdCmdSave);
    EXPECT_EQ(shownTitle(), QStringLiteral("Level Editor for Zarnix - mine.zxl"));
    // Undo after the save makes the level differ from the file again, so the star comes back.
    trigger(EdCmdUndo);
    EXPECT_EQ(shownTitle(), QStringLiteral("*Level Editor for Zarnix - mine.zxl"));
}

TEST_F(ProgramTest, TheFileMenuHasTheDesktopKeysAndTheyWork)
{
    const struct {
        std::int32_t id;
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown; // what it showed: a dialog's template or a file dialog
    } cases[] = {
        {EdCmdNew, "Ctrl+N", Qt::Key_N, Qt::ControlModifier, "NEUE_DATEI"},
        {EdCmdOpen, "Ctrl+O", Qt::Key_O, Qt::ControlModifier, "open"},
        {EdCmdSave, "Ctrl+S", Qt::Key_S, Qt::ControlModifier, "save"}, // untitled: Save As
        {EdCmdSaveAs, "Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "save"},
    };
    std::vector<std::string> shown;
    // Each model dialog is recorded by template name and cancelled, so New ends without replacing
    // the level.
    window().hooks.dialogRunner = [&](DialogModel& dialog) {
        shown.push_back(dialog.templateName());
        dialog.init();
        dialog.click(IdCancel);
        return dialog.result();
    };
    // Each file dialog is recorded as "save" or "open" and cancelled by returning false.
    window().hooks.fileChooser = [&](const FileDialogRequest& spec, std::string&, std::string*) {
        shown.push_back(spec.save ? "save" : "open");
        return false;
    };
    // Window shortcuts reach their actions only while their window is active, so the main window
    // is activated first.
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(window().menuAction(c.id)->shortcut(), QKeySequence(QString::fromLatin1(c.keys)));
        shown.clear();
        // The keys go to the client widget; the shortcut must work from the widget the user is
        // working in.
        QTest::keyClick(&window().client(), c.key, c.modifiers);
        // Each key must show exactly one dialog of the expected kind and nothing else.
        EXPECT_EQ(shown, std::vector<std::string>{c.shown});
    }
}

TEST_F(ProgramTest, CtrlShiftZRedoesAsCtrlYDoes)
{
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    editor().state().selection.element = ElementWall;
    QTest::mouseClick(&window().client(), Qt::LeftButton, Qt::NoModifier, fieldCentre(3, 3));
    const Level edited = document().level();
    // Ctrl+Z undoes the wall, so the level differs from the edited one.
    QTest::keyClick(&window().client(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_NE(document().level(), edited);
    QTest::keyClick(&window().client(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(document().level(), edited);
}

TEST_F(ProgramTest, FileDialogsOpenInTheUsersLevelsFolderThenWhereTheUserWas)
{
    const std::filesystem::path levels = home_ / "zarnix" / "levels";
    ASSERT_FALSE(std::filesystem::exists(levels));
    const std::filesystem::path elsewhere = home_ / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    // Schedules act for the next event loop pass, which runs inside the file dialog's own modal
    // loop, so the dialog can be found as the active modal widget.
    const auto inDialog = [](std::function<void(QFileDialog&)> act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
    };

    // Notes the folder the next file dialog opens in, and cancels it.
    const auto noteFolder = [&](QString& folder) {
        inDialog([&folder](QFileDialog& d) {
            folder = d.directory().absolutePath();
            d.reject();
        });
    };

    QString first;
    noteFolder(first);
    trigger(EdCmdOpen);
    // The first dialog opens in the levels folder under the data home, made on the spot because it
    // did not exist.
    EXPECT_EQ(first.toStdString(), levels.string());
    EXPECT_TRUE(std::filesystem::is_directory(levels)) << "made on first use";

    // The user saves in a folder of his own: the next dialog without a file starts there.
    inDialog([&](QFileDialog& d) {
        d.selectFile(QString::fromStdString((elsewhere / "mine.zxl").string()));
        static_cast<QDialog&>(d).accept(); // as its Save button does
    });
    trigger(EdCmdSaveAs);
    ASSERT_TRUE(std::filesystem::exists(elsewhere / "mine.zxl"));
    // New shows the size dialog; clicking OK in it makes a new untitled document.
    window().hooks.dialogRunner = [](DialogModel& dialog) { // New: OK in the size dialog
        dialog.init();
        dialog.click(IdOk);
        return dialog.result();
    };
    trigger(EdCmdNew);
    // The new document has no path, so the next dialog has no file to start from.
    ASSERT_TRUE(document().path().empty());
    QString next;
    noteFolder(next);
    trigger(EdCmdOpen);
    // With no file, Open starts in the folder the user last saved in.
    EXPECT_EQ(next.toStdString(), elsewhere.string());
}

TEST_F(ProgramTest, TeleportPairingOpensThePromptWindowAndTheSecondPressLinks)
{
    ClientSurfaceWidget& client = window().client();
    // Presses and releases at the same field centre: a click on one field.
    auto click = [&](Qt::MouseButton button, std::int32_t x, std::int32_t y) {
        QTest::mousePress(&client, button, Qt::NoModifier, fieldCentre(x, y));
        QTest::mouseRelease(&client, button, Qt::NoModifier, fieldCentre(x, y));
    };
    choose(toolList(ToolWindow::Toolbox, 101), QStringLiteral("Teleport"));
    // Two teleports are placed with the left button, at (3, 3) and (8, 5).
    click(Qt::LeftButton, 3, 3);
    click(Qt::LeftButton, 8, 5);
    ASSERT_EQ(itemKind(fieldCell(3, 3)), ItemTeleport);
    choose(toolList(ToolWindow::MouseButtons, MouseButtonsListRight),
           QStringLiteral("Select start/destination teleport"));

    // A right click on the first teleport opens the prompt tool window named TELEPORTDEST.
    click(Qt::RightButton, 3, 3);
    ModelDialog* prompt = window().toolWindow(ToolWindow::TeleportPrompt);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->objectName(), QStringLiteral("TELEPORTDEST"));
    EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Teleport"));
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_NE(prompt->findChild<QLabel*>()->text().indexOf(QStringLiteral("Click on destination teleport")), -1);

    // The second right click links them: (3, 3) becomes a start teleport and the prompt closes.
    click(Qt::RightButton, 8, 5);
    EXPECT_TRUE(isStartTeleport(fieldCell(3, 3)));
    EXPECT_EQ(window().toolWindow(ToolWindow::TeleportPrompt), nullptr);

    // A new pairing's prompt goes when another tool is chosen for a button.
    click(Qt::RightButton, 8, 5);
    // A right click on (8, 5) starts a new pairing from that teleport and opens the prompt again.
    ASSERT_NE(window().toolWindow(ToolWindow::TeleportPrompt), nullptr);
    choose(toolList(ToolWindow::MouseButtons, MouseButtonsListMiddle), QStringLiteral("Delete item"));
    EXPECT_EQ(window().toolWindow(ToolWindow::TeleportPrompt), nullptr);
}

TEST_F(ProgramTest, PropertiesCommandsRunTheirDialogsAndOkChangesTheLevel)
{
    std::vector<std::string> shown;
    // Builds a real Qt dialog for each model, types a new width for the level size, clicks OK and
    // records the template name.
    window().hooks.dialogRunner = [&](DialogModel& dialog) {
        shown.push_back(dialog.templateName());
        ModelDialog window(dialog, editorDialogOptions(), nullptr);
        dialog.init();
        window.build();
        if (dialog.templateName() == "LEVELGROESSE") {
            auto* width = qobject_cast<QLineEdit*>(window.controlWidget(SizeWidthId));
            // Selecting all first makes the typed "25" replace the field's current text instead of
            // adding to it.
            width->selectAll();
            QTest::keyClicks(width, QStringLiteral("25"));
        }
        QTest::mouseClick(window.controlWidget(IdOk), Qt::LeftButton);
        return dialog.result();
    };
    trigger(EdCmdLevelSize);
    EXPECT_EQ(document().level().width, 25);
    // A scroll bar's length is maximum − minimum + page step; with a minimum of 0, maximum + page
    // step − 1 is the last field index, 24 for 25 fields.
    EXPECT_EQ(window().scrollBar(ScrollBarId::Horizontal).maximum() +
                  window().scrollBar(ScrollBarId::Horizontal).pageStep() - 1,
              24);
    trigger(EdCmdTimeLimit);
    trigger(EdCmdAbout);
    EXPECT_EQ(shown, (std::vector<std::string>{"LEVELGROESSE", "TIMELIMIT", "INFO"}));
    EXPECT_TRUE(document().modified());
}

// Notes the progress window as it is shown: the export runs without returning to the event loop.
class ProgressSpy final : public QObject {
public:
    // Sees the events of every object in the application; when an object named BMPSAVEPROG is
    // shown, records its title and the maximum of its progress bar child named "110".
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QStringLiteral("BMPSAVEPROG")) {
            auto* window = static_cast<QWidget*>(watched);
            shownTitle = window->windowTitle();
            if (auto* bar = window->findChild<QProgressBar*>(QStringLiteral("110"))) barMaximum = bar->maximum();
        }
        // Returns false so the event still reaches the window as usual.
        return false;
    }
    QString shownTitle;
    // Stays -1 unless the progress bar was found.
    int barMaximum = -1;
};

TEST_F(ProgramTest, BitmapExportShowsItsProgressWindowAndWritesTheFile)
{
    test::TempDir dir;
    const std::string target = (dir / "level.bmp").string();
    // The hook checks that the export asks for bitmap files and answers with the target path.
    window().hooks.fileChooser = [&](const FileDialogRequest& spec, std::string& file, std::string*) {
        EXPECT_STREQ(spec.filterDescription, "Bitmap Files (*.bmp)");
        file = target;
        return true;
    };
    ProgressSpy spy;
    // Installed on the whole application, because the progress window is made, shown and closed
    // inside trigger, out of the test's reach.
    qApp->installEventFilter(&spy);
    trigger(EdCmdSaveBitmap);
    qApp->removeEventFilter(&spy);
    EXPECT_EQ(spy.shownTitle, QStringLiteral("Save As Bitmap File"));
    // For the 40-wide level the bar must top out at 40 × 32 − 1 = 1279.
    EXPECT_EQ(spy.barMaximum, 40 * 32 - 1);
    // The written file's size must equal the size computed for a 40 × 40 level bitmap.
    EXPECT_EQ(std::filesystem::file_size(target), levelBitmapFileSize(40, 40));
    // Afterwards no progress window is left visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QStringLiteral("BMPSAVEPROG") && w->isVisible());
    // Exporting a bitmap does not mark the level modified.
    EXPECT_FALSE(document().modified());
}

TEST_F(ProgramTest, FileNamesShowInTheTitleAsTheFileManagerShowsThem)
{
    test::TempDir dir;
    const struct {
        std::string name;
        QString shown;
    } cases[] = {
        {"Ren\xC3\xA9.zxl", QStringLiteral("Ren") + QChar(0xE9) + QStringLiteral(".zxl")},
        {"\xE6\x97\xA5\xE6\x9C\xAC.zxl", QString(QChar(0x65E5)) + QChar(0x672C) + QStringLiteral(".zxl")},
        {"Caf\xE9.zxl", QStringLiteral("Caf") + QChar(0xE9) + QStringLiteral(".zxl")}, // not UTF-8: Windows-1252
    };
    // Each name is saved under and then opened, and the title must show it as readable text; the
    // third name is not valid UTF-8 and must still show as the right characters.
    for (const auto& c : cases) {
        // Save As runs first so that the file exists when Open reads it.
        for (const std::int32_t command : {EdCmdSaveAs, EdCmdOpen}) {
            window().hooks.fileChooser = [&](const FileDialogRequest&, std::string& file, std::string* title) {
                file = (dir / c.name).string();
                *title = c.name;
                return true;
            };
            trigger(command);
            EXPECT_EQ(shownTitle(), QStringLiteral("Level Editor for Zarnix - ") + c.shown) << c.name;
        }
        // The file must exist under exactly the bytes the chooser gave.
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / c.name)) << "saved under the very bytes of its name";
    }
}

TEST_F(ProgramTest, HelpCommandsShowTheHelpWindowAndClosingTheEditorClosesIt)
{
    trigger(EdCmdHelpContents);
    ASSERT_NE(window().helpWindow(), nullptr);
    EXPECT_TRUE(window().helpWindow()->isVisible());

    // With changes, Cancel in the question keeps the window; OK ends the program.
    editor().document().setModified(true);
    answer_ = MessageAnswer::Cancel;
    // With Cancel as the answer the close is refused and the window stays visible.
    window().close();
    EXPECT_TRUE(window().isVisible());
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "Exit: The level has been changed!\nWith this command you will lose any changes!");
    answer_ = MessageAnswer::Ok;
    // With OK, Exit hides the main and help windows, leaves quit code 0 and closes the toolbox.
    trigger(EdCmdExit);
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(window().helpWindow()->isVisible());
    EXPECT_EQ(window().quitCode(), 0);
    EXPECT_EQ(window().toolWindow(ToolWindow::Toolbox), nullptr);
}

// ---- Level check and Play This Level ---------------------------------------------------------------

TEST_F(ProgramTest, CtrlRWithALevelTheGameRefusesShowsTheListWhoseShowFieldScrollsTheView)
{
    // A 100 × 80 level whose vectors hold 100 × 80 = 8000 cells each, matching its size.
    Level level = smallLevel();
    level.width = 100;
    level.height = 80;
    level.fields.assign(8000, Cell{0x10});
    level.actors.assign(8000, Cell{0});
    // The cell at (60, 70) has index y × width + x = 70 × 100 + 60 = 7060; it gets a key with
    // attribute 9.
    setItemKind(level.fields[70 * 100 + 60], ItemKey);
    setItemAttr(level.fields[70 * 100 + 60], 9);
    editor().document().level() = level;
    // Tells the editor the whole level was replaced, so everything drawn from it is rebuilt.
    editor().document().changed(LevelChange::Replaced);
    // An empty runner makes the real modal check window appear.
    program_->levelCheck().runner = {}; // the real window
    int started = 0;
    // Counts game starts instead of launching anything; the count must stay 0 for a level the game
    // refuses.
    program_->programs().starter = [&](const std::filesystem::path&, const std::vector<std::string>&) {
        ++started;
        return true;
    };

    QStringList rows;
    bool proceedOffered = true;
    bool levelWideShows = true;
    std::int32_t scrolledX = -1, scrolledY = -1;
    // Runs inside the check window's modal loop: reads the rows, checks for the proceed button,
    // shows the first row's field and notes the scroll, selects the level-wide second row to see
    // whether Show Field stays enabled, then closes.
    QTimer::singleShot(0, [&] {
        auto* list = qobject_cast<LevelCheckWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->rows().count(); ++i) rows << list->rows().item(i)->text();
        proceedOffered = list->proceedButton() != nullptr;
        list->rows().setCurrentRow(0);
        QTest::mouseClick(&list->showFieldButton(), Qt::LeftButton);
        scrolledX = view().scrollX;
        scrolledY = view().scrollY;
        list->rows().setCurrentRow(1);
        levelWideShows = list->showFieldButton().isEnabled();
        QTest::mouseClick(&list->closeButton(), Qt::LeftButton);
    });
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    // Ctrl+R runs the check, which opens the modal window handled by the scheduled lambda.
    QTest::keyClick(&window().client(), Qt::Key_R, Qt::ControlModifier);

    EXPECT_EQ(rows, (QStringList{QStringLiteral("Error: Key at (60, 70) has colour 9; the game knows 0 to 5"),
                                 QStringLiteral("Error: No start field for Pelko")}));
    EXPECT_FALSE(proceedOffered) << "the game would refuse it";
    // Columns and lines of 32-pixel fields, the field size at the starting zoom.
    const std::int32_t columns = window().client().width() / 32;
    const std::int32_t lines = window().client().height() / 32;
    // Show Field centres the field, with 0 as the lower bound; for example a 1024-pixel client
    // gives 32 columns and scrollX 60 − 16 = 44.
    EXPECT_EQ(scrolledX, std::max(0, 60 - columns / 2));
    EXPECT_EQ(scrolledY, std::max(0, 70 - lines / 2));
    EXPECT_FALSE(levelWideShows) << "a level-wide problem has no field";
    EXPECT_EQ(started, 0);
}

TEST_F(ProgramTest, SaveWritesALevelWithProblemsAndPlayStartsTheGameOnACopyInTheStateFolder)
{
    const std::filesystem::path file = home_ / "mine.zxl";
    window().hooks.fileChooser = [&](const FileDialogRequest&, std::string& chosen, std::string* title) {
        chosen = file.string();
        *title = "mine.zxl";
        return true;
    };
    bool listShown = false;
    // Would record any showing of the list, so the save below can be checked never to show it.
    program_->levelCheck().runner = [&](LevelCheckList&) { listShown = true; };
    trigger(EdCmdSave); // the fresh level has no start for Pelko
    EXPECT_FALSE(listShown) << "saving is never held up by the level's problems";
    // The saved file reads back as the document's level, problems included.
    EXPECT_EQ(readLevelFile(file).level, document().level());

    // Now with a start: Play goes straight to the game, on a copy once the level is changed.
    editor().state().selection.element = ElementStart;
    QTest::mouseClick(&window().client(), Qt::LeftButton, Qt::NoModifier, fieldCentre(3, 3));
    ASSERT_TRUE(document().modified());
    const std::filesystem::path game = home_ / "bin" / "zarnix";
    std::filesystem::create_directories(game.parent_path());
    // A minimal shell script, so that searching the path finds an executable file there.
    std::ofstream(game) << "#!/bin/sh\n";
    // Gives the owner read, write and execute, so the file counts as executable.
    std::filesystem::permissions(game, std::filesystem::perms::owner_all);
    // The state folder is kept, the second place is a folder that does not exist, and the bin
    // folder is given as the search path.
    editor().playTest().setPlaces(
        {editor().playTest().places().stateFolder, home_ / "nowhere", (home_ / "bin").string()});
    std::vector<std::pair<std::filesystem::path, std::vector<std::string>>> started;
    program_->programs().starter = [&](const std::filesystem::path& program, const std::vector<std::string>& args) {
        started.emplace_back(program, args);
        return true;
    };
    trigger(EdCmdPlayLevel);
    // Playing a changed level writes this copy under the state home and starts the game on it.
    const std::filesystem::path copy = home_ / "state" / "zarnix" / "play-test.zxl";
    ASSERT_EQ(started.size(), 1u);
    // The game gets one argument: the copy's path.
    EXPECT_EQ(started[0].second, std::vector<std::string>{copy.string()});
    EXPECT_EQ(started[0].first, game) << "found on the search path";
    // The copy holds the document's level, including the unsaved start field.
    EXPECT_EQ(readLevelFile(copy).level, document().level());
    EXPECT_TRUE(messages_.empty());
}

// ---- Copy and paste --------------------------------------------------------------------------------

TEST_F(ProgramTest, ASelectedRectangleIsCopiedWithTheKeysAndPastedWhereTheFollowingFrameIsClicked)
{
    QComboBox* left = toolList(ToolWindow::MouseButtons, MouseButtonsListLeft);
    ASSERT_NE(left, nullptr);
    // The list's entries line up with the tool values: the item at a tool's index is that tool's
    // name.
    ASSERT_EQ(left->count(), MouseToolCount);
    EXPECT_EQ(left->itemText(ToolSelectRectangle), QStringLiteral("Select rectangle"));
    EXPECT_EQ(left->itemText(ToolFillArea), QStringLiteral("Fill connected area"));
    choose(left, QStringLiteral("Select rectangle"));
    EXPECT_EQ(mouse().toolOf[0], ToolSelectRectangle);

    Level& level = editor().document().level();
    // Index 3 × width + 3 is field (3, 3); a key with attribute 2 is added to it by bitwise or.
    level.fields[static_cast<std::size_t>(3 * level.width + 3)] |= makeItem(ItemKey, 2, 0);
    // Reports the direct change so the editor redraws and stays in step with the level.
    editor().document().changed(LevelChange::Contents);
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    ClientSurfaceWidget& client = window().client();
    // Selects fields (2, 2) to (4, 4), which include the key at (3, 3).
    QTest::mousePress(&client, Qt::LeftButton, Qt::NoModifier, fieldCentre(2, 2));
    QTest::mouseMove(&client, fieldCentre(4, 4));
    QTest::mouseRelease(&client, Qt::LeftButton, Qt::NoModifier, fieldCentre(4, 4));
    EXPECT_TRUE(mouse().selectionShown);

    // Ctrl+C puts the selected fields on the system clipboard under the editor's own MIME type.
    QTest::keyClick(&client, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-zarnix-fields")));

    // The pasted rectangle follows the pointer with no button held until a click places it.
    QTest::mouseMove(&client, fieldCentre(10, 10));
    QTest::keyClick(&client, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(editor().clipboard().previewing());
    EXPECT_EQ(editor().clipboard().previewAt(), (FieldPos{10, 10}));
    QTest::mouseMove(&client, fieldCentre(12, 8));
    // Example: the key sat at offset (1, 1) in the selection from (2, 2); with the preview at (12,
    // 8) it lands at (13, 9).
    EXPECT_EQ(editor().clipboard().previewAt(), (FieldPos{12, 8}));
    const IndexedImage withFrames = view().surface.pixels;
    // The preview alone places nothing on the level.
    EXPECT_EQ(itemKind(fieldCell(13, 9)), ItemNone);
    QTest::mouseClick(&client, Qt::LeftButton, Qt::NoModifier, fieldCentre(12, 8));
    EXPECT_FALSE(editor().clipboard().previewing());
    EXPECT_EQ(itemKind(fieldCell(13, 9)), ItemKey);
    // Placing changes what is drawn, so the pixels differ from those with the frames.
    EXPECT_NE(view().surface.pixels, withFrames);
    EXPECT_TRUE(window().menuAction(EdCmdUndo)->isEnabled());
    EXPECT_EQ(window().menuAction(EdCmdPaste)->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));

    // Escape gives up a paste; text on the clipboard is no level's fields.
    QTest::keyClick(&client, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(editor().clipboard().previewing());
    QTest::keyClick(&client, Qt::Key_Escape);
    EXPECT_FALSE(editor().clipboard().previewing());
    // Plain text lacks the fields format, so the paste that follows shows a message and starts no
    // preview.
    QGuiApplication::clipboard()->setText(QStringLiteral("ZXFB"));
    QTest::keyClick(&client, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(editor().clipboard().previewing());
    ASSERT_EQ(messages_.size(), 1u);
    // The message is recorded with the caption "Paste".
    EXPECT_EQ(messages_[0], std::string("Paste: ") + NothingToPasteText);
}

} // namespace
} // namespace zx
