// The help window on the offscreen platform, with our installed pages and with small folders of
// its own: the requests of the programs, the keyword box, history, messages for what is missing,
// and how the window lives beside its main window and a modal dialog.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/qt/help_window.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

class HelpWindowTest : public ::testing::Test {
protected:
    // The Qt application is made sure of once per suite, before any widget is built.
    static void SetUpTestSuite() { test::ensureQtApplication("common_qt_help_window_test"); }

    static fs::path installedHelp()
    {
        // Installed pages come from the folder named by ZARNIX_DATA_DIR; when it is unset the path
        // is empty and the contents check in the first test fails.
        const char* data = std::getenv("ZARNIX_DATA_DIR");
        return data ? fs::path(data) / "help" : fs::path();
    }

    // Page and anchor come from the browser's current source URL: its file name and its fragment.
    static QString page(HelpWindow& help) { return help.browser().source().fileName(); }
    static QString anchor(HelpWindow& help) { return help.browser().source().fragment(); }
    static QString text(HelpWindow& help) { return help.browser().toPlainText(); }

    // Labels are matched whole, mnemonic ampersand included; nullptr when no button carries it.
    static QPushButton* button(HelpWindow& help, const QString& label)
    {
        for (QPushButton* b : help.findChildren<QPushButton*>())
            if (b->text() == label) return b;
        return nullptr;
    }

    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
    // statement.
    static void write(const fs::path& file, const char* content) { std::ofstream(file, std::ios::binary) << content; }
};

TEST_F(HelpWindowTest, ShowsThePagesTheProgramsAskFor)
{
    ASSERT_TRUE(fs::exists(installedHelp() / "contents.html")) << "the build's help pages are missing";
    // The owner stands in as main window; the help window stays hidden until a show call.
    QWidget owner;
    HelpWindow help(installedHelp(), &owner);
    EXPECT_FALSE(help.isVisible());

    help.showContents();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(page(help), "contents.html");
    EXPECT_TRUE(text(help).contains("Zarnix Help"));

    const struct {
        const char* keyword;
        const char* page;
        const char* anchor;
        const char* heading;
    } cases[] = {
        {"New Game", "menus.html", "new-game", "The Menus and Dialogs"}, // the game's option dialogs
        {"Level Editor", "editor.html", "", "The Level Editor"},         // the editor's Help | Contents
        {"  level   EDITOR ", "editor.html", "", "The Level Editor"},
        {"Teleports", "elements.html", "teleports", "Teleports"},
    };
    // Keywords match regardless of case and of surrounding or repeated spaces, and the anchor is
    // empty when a topic is a whole page.
    for (const auto& c : cases) {
        help.showKeyword(c.keyword);
        EXPECT_EQ(page(help), c.page) << c.keyword;
        EXPECT_EQ(anchor(help), c.anchor) << c.keyword;
        EXPECT_TRUE(text(help).contains(c.heading)) << c.keyword;
    }

    help.showUsingHelp();
    EXPECT_EQ(page(help), "using_help.html");
    EXPECT_TRUE(text(help).contains("Using Help"));
    EXPECT_EQ(help.windowTitle(), "Zarnix Help - Using Help");

    help.closeHelp();
    EXPECT_FALSE(help.isVisible());
}

TEST_F(HelpWindowTest, AnUnknownKeywordIsSaidSoAndBackLeadsAwayFromTheMessage)
{
    QWidget owner;
    HelpWindow help(installedHelp(), &owner);
    help.showContents();
    help.showKeyword("Flux Capacitor");
    EXPECT_TRUE(text(help).contains("There is no help topic for the keyword Flux Capacitor."))
        << text(help).toStdString();
    // The unknown keyword stays in the box as it was typed.
    EXPECT_EQ(help.keywordBox().currentText(), "Flux Capacitor");

    QPushButton* back = button(help, "< &Back");
    QPushButton* forward = button(help, "&Forward >");
    ASSERT_TRUE(back && forward);
    // Back is enabled because the contents page came before the message, and Forward is disabled
    // at the newest entry.
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    back->click();
    EXPECT_EQ(page(help), "contents.html");
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    // Forward leads back to the message, so the message itself is a history entry.
    EXPECT_TRUE(text(help).contains("Flux Capacitor"));
}

TEST_F(HelpWindowTest, TheKeywordBoxListsTheIndexAndLooksUpWhatIsTyped)
{
    QWidget owner;
    HelpWindow help(installedHelp(), &owner);
    QComboBox& box = help.keywordBox();
    ASSERT_GT(box.count(), 2);
    // Index entries must be sorted without regard to case.
    for (int i = 1; i < box.count(); ++i)
        EXPECT_LE(box.itemText(i - 1).compare(box.itemText(i), Qt::CaseInsensitive), 0) << "not in order at " << i;
    EXPECT_NE(box.findText("Level Editor"), -1);

    const int listed = box.count();
    box.lineEdit()->setText("bombs");
    // Return in the box's edit looks up the typed text directly.
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(page(help), "elements.html");
    EXPECT_EQ(anchor(help), "bombs");

    box.lineEdit()->setText("Keyboard");
    // The Show button looks up what is typed, just as Return does.
    button(help, "&Show")->click();
    EXPECT_EQ(page(help), "keys.html");
    EXPECT_EQ(box.count(), listed); // what is typed is not added to the list
}

TEST_F(HelpWindowTest, MissingPagesAndAMissingIndexShowAMessage)
{
    test::TempDir dir;
    fs::create_directory(dir / "help");
    // A help folder whose contents page links to a missing page and has no keywords.txt index,
    // while secret.html lies just outside it.
    write(dir / "help" / "contents.html", "<html><head><title>Contents</title></head><body><h1>Few Pages</h1>"
                                          "<a href=\"gone.html\">gone</a></body></html>");
    write(dir / "secret.html", "<html><body>SECRET</body></html>");
    QWidget owner;
    HelpWindow help(dir / "help", &owner);
    // With no index file the keyword box starts empty.
    EXPECT_EQ(help.keywordBox().count(), 0);

    help.showContents();
    EXPECT_TRUE(text(help).contains("Few Pages"));

    help.showKeyword("New Game");
    EXPECT_TRUE(text(help).contains("The keyword index is missing")) << text(help).toStdString();
    EXPECT_TRUE(text(help).contains("New Game"));

    help.showUsingHelp();
    EXPECT_TRUE(text(help).contains("Help page not found"));
    // The message names the file that was asked for.
    EXPECT_TRUE(text(help).contains("using_help.html"));

    // A link that leaves the help folder shows nothing from outside it.
    help.browser().setSource(
        QUrl::fromLocalFile(QString::fromStdString((dir / "help" / ".." / "secret.html").string())));
    // The "..' path resolves outside the help folder, so the browser shows the not-found message
    // instead of the file.
    EXPECT_FALSE(text(help).contains("SECRET"));
    EXPECT_TRUE(text(help).contains("Help page not found"));

    // The index turns up later (a second install): the next look-up finds it.
    write(dir / "help" / "keywords.txt", "Few\tcontents.html\n");
    // The index is read again at look-up time; its tab-separated line maps Few to contents.html,
    // matched here in lower case.
    help.showKeyword("few");
    EXPECT_EQ(page(help), "contents.html");
    // The box is refilled with the single index entry.
    EXPECT_EQ(help.keywordBox().count(), 1);
}

TEST_F(HelpWindowTest, ClosesWhenItsMainWindowCloses)
{
    QWidget owner;
    owner.show();
    HelpWindow help(installedHelp(), &owner);
    help.showContents();
    ASSERT_TRUE(help.isVisible());
    // Hiding the owner, as closing it does, must hide the help window too.
    owner.hide();
    EXPECT_FALSE(help.isVisible());
}

// Tracks whether Qt blocks input to a window because of a modal one.
class BlockWatch : public QObject {
public:
    bool blocked = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked) blocked = true;
        if (event->type() == QEvent::WindowUnblocked) blocked = false;
        // Returning false lets every event still reach the help window.
        return false;
    }
};

TEST_F(HelpWindowTest, StaysUsableWhenAModalDialogOpensIt)
{
    QWidget owner;
    owner.show();
    HelpWindow help(installedHelp(), &owner);
    BlockWatch watch;
    help.installEventFilter(&watch);
    help.showContents(); // open already, as when the player reads on and then opens a dialog

    QDialog dialog(&owner);
    dialog.setModal(true);
    // It starts at the failing value, so a callback that never runs cannot pass the test.
    bool blockedWhileModal = true;
    bool visibleWhileModal = false;
    // The timer fires inside exec's loop, so the look-up happens while the dialog is modal; accept
    // then ends exec.
    QTimer::singleShot(0, &dialog, [&] {
        help.showKeyword("New Game"); // the dialog's Help button
        // Pending events, such as a WindowBlocked, are delivered before the flag is read.
        QApplication::processEvents();
        blockedWhileModal = watch.blocked;
        visibleWhileModal = help.isVisible();
        dialog.accept();
    });
    dialog.exec();
    EXPECT_TRUE(visibleWhileModal);
    EXPECT_FALSE(blockedWhileModal);
    EXPECT_EQ(page(help), "menus.html");
}

} // namespace
} // namespace zx
