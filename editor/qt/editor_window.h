#pragma once
// The editor's main window (class "ZXLevelEdit"): the menu bar MENU_1, the client area showing the
// editor's client surface, both scroll bars, and the tool windows. It answers the editor's
// EditorHost and translates Qt's events into the editor's event calls; nothing of the editor's
// logic lives here.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>

#include "common/qt/menu_bar_qt.h"
#include "common/qt/window_timers.h"
#include "editor/editor_host.h"

class QAction;
class QScrollBar;
class QTimer;

namespace zx {

class ClientSurfaceWidget;
class DialogFolders;
class HelpWindow;
class LevelEditor;
class ModelDialog;

class EditorWindow final : public QMainWindow, public EditorHost {
    Q_OBJECT
public:
    EditorWindow();
    ~EditorWindow() override;

    // The editor whose window this is; before start-up.
    void attach(LevelEditor& editor);
    // The editor is going away: no event reaches it any more.
    void detach();
    // Where the help pages are (the data directory's help/ folder).
    void setHelpDirectory(std::filesystem::path directory) { helpDirectory_ = std::move(directory); }
    // Where the file dialogs open; until set, the user's folders of the environment at start.
    void setDialogFolders(DialogFolders folders);

    ClientSurfaceWidget& client() { return *client_; }
    QScrollBar& scrollBar(ScrollBarId bar) const;
    QAction* menuAction(std::int32_t id) const { return menu_->action(id); }
    // An open tool window, or nullptr.
    ModelDialog* toolWindow(ToolWindow window) const;
    HelpWindow* helpWindow() const { return help_.get(); }
    std::optional<std::int32_t> quitCode() const { return quitCode_; }

    // Ends the message loop once the editor has quit; unset: the quit is only recorded (tests).
    std::function<void(int)> quit;
    // Stand-ins for the modal parts, for tests; unset: real dialogs and message boxes.
    std::function<std::int32_t(DialogModel&)> dialogRunner;
    std::function<bool(const EditorFileDialogSpec&, std::string&, std::string&)> fileChooser;
    std::function<MessageAnswer(std::string_view, std::string_view, MessageIcon, MessageButtons)> messageResponder;
    std::function<void(LevelCheckList&)> levelCheckRunner;
    std::function<bool(const std::filesystem::path&, const std::vector<std::string>&)> programStarter;

    // ---- EditorHost ----
    MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                             MessageButtons buttons) override;
    std::int32_t runDialog(DialogModel& dialog) override;
    bool fileDialog(const EditorFileDialogSpec& spec, std::string& file, std::string& fileTitle) override;
    void setWindowTitle(std::string_view title) override;
    void showModified(bool modified) override;
    void enableMenuItem(std::int32_t id, bool enabled) override;
    void checkMenuItem(std::int32_t id, bool checked) override;
    void setScrollBar(ScrollBarId bar, const ScrollBarSettings& settings) override;
    void invalidate() override;
    void surfaceChanged() override;
    void openToolWindow(ToolWindow window, ScreenPoint position) override;
    void closeToolWindow(ToolWindow window) override;
    void refreshToolbox() override;
    void captureMouse(bool capture) override;
    BitmapProgressPort& bitmapProgress() override;
    void putFieldsOnClipboard(std::span<const std::uint8_t> bytes) override;
    std::optional<std::vector<std::uint8_t>> fieldsOnClipboard() override;
    void setTimer(std::int32_t id, std::int32_t milliseconds) override;
    void killTimer(std::int32_t id) override;
    void showAbout() override;
    void help(EditorHelpCommand command, std::string_view keyword) override;
    void destroyMainWindow() override;
    void postQuit(std::int32_t exitCode) override;
    void showLevelCheck(LevelCheckList& list) override;
    bool startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ProgressWindow;

    void paintHook();
    void scrollAction(ScrollBarId bar, int action);
    void thumbReleased(ScrollBarId bar);
    void dropToolWindows();
    bool live() const { return editor_ && !destroyed_; }

    LevelEditor* editor_ = nullptr;
    ClientSurfaceWidget* client_ = nullptr;
    std::array<QScrollBar*, 2> scrollBars_{};
    std::array<ScrollBarSettings, 2> scrollSettings_{};
    std::unique_ptr<TableMenuBar> menu_;
    std::array<ModelDialog*, ToolWindowCount> toolWindows_{};
    std::unique_ptr<DialogModel> teleportPrompt_;
    std::unique_ptr<ProgressWindow> progress_;
    std::unique_ptr<HelpWindow> help_;
    std::filesystem::path helpDirectory_;
    std::unique_ptr<DialogFolders> folders_;
    void windowTimer(std::int32_t id);
    WindowTimers timers_{this, [this](std::int32_t id) { windowTimer(id); }};
    bool invalid_ = true;
    bool destroyed_ = false;
    std::optional<std::int32_t> quitCode_;
};

} // namespace zx
