#pragma once
// The editor's main window (class "ZXLevelEdit"): the menu bar MENU_1, the client area showing the
// editor's client surface, both scroll bars, and the tool windows. ProgramWindow answers what
// every program asks; this answers the rest of the editor's EditorHost and translates Qt's events
// into the editor's event calls; nothing of the editor's logic lives here.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/qt/program_window.h"
#include "editor/bitmap_export.h"
#include "editor/editor_host.h"

class QScrollBar;

namespace zx {

class LevelEditor;
class ModelDialog;

class EditorWindow final : public ProgramWindow, public EditorHost {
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

    QScrollBar& scrollBar(ScrollBarId bar) const;
    // An open tool window, or nullptr.
    ModelDialog* toolWindow(ToolWindow window) const;

    // ---- EditorHost ----
    void setWindowTitle(std::string_view title) override;
    void showModified(bool modified) override;
    void setScrollBar(ScrollBarId bar, const ScrollBarSettings& settings) override;
    void surfaceChanged() override;
    void openToolWindow(ToolWindow window, ScreenPoint position) override;
    void closeToolWindow(ToolWindow window) override;
    void refreshToolbox() override;
    void showAbout() override;

    // The export's progress window: a tool window of this one, gone with it.
    BitmapProgressPort& bitmapProgress();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool attached() const override { return editor_ != nullptr; }
    void menuCommand(std::int32_t id) override;
    void paintClient(bool erase) override;
    void windowTimer(std::int32_t id) override;
    void closeRequested() override;
    void beforeDestroy() override;
    void windowDestroyed() override;
    std::filesystem::path helpDirectory() const override { return helpDirectory_; }
    QWidget* messageParent(MessageOwner owner) override;

private:
    class ProgressWindow;

    void scrollAction(ScrollBarId bar, int action);
    void thumbReleased(ScrollBarId bar);
    void dropToolWindows();

    LevelEditor* editor_ = nullptr;
    std::array<QScrollBar*, 2> scrollBars_{};
    std::array<ScrollBarSettings, 2> scrollSettings_{};
    std::array<ModelDialog*, ToolWindowCount> toolWindows_{};
    std::unique_ptr<DialogModel> teleportPrompt_;
    std::unique_ptr<ProgressWindow> progress_;
    std::filesystem::path helpDirectory_;
};

} // namespace zx
