#pragma once
// The editor program put together: the editor's logic with the Qt window as its host and the Qt
// adapters of its features.

#include <cstdint>
#include <filesystem>

#include "common/io/user_folders.h"
#include "common/qt/program_starter_qt.h"
#include "editor/level_editor.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/fields_clipboard.h"
#include "editor/qt/level_check_window.h"

namespace zx {

class EditorProgram {
public:
    // `dataDirectory` holds the graphics file, the help pages and the icons; `userFolders` is the
    // environment that names the user's levels folder, taken before the program changed into its
    // data.
    explicit EditorProgram(std::filesystem::path dataDirectory,
                           const UserFolderEnvironment& userFolders = currentUserFolderEnvironment());
    ~EditorProgram();
    EditorProgram(const EditorProgram&) = delete;
    EditorProgram& operator=(const EditorProgram&) = delete;

    // Creates the window at the screen's top left with the screen's size (maximised, or of that
    // size when `maximise` is false, as tests want it), shows it and opens the tool windows.
    void startUp(bool maximise = true);

    EditorWindow& window() { return window_; }
    LevelEditor& editor() { return editor_; }
    LevelCheckWindowView& levelCheck() { return levelCheck_; }
    DetachedProgramStarter& programs() { return programs_; }

private:
    std::filesystem::path dataDirectory_;
    EditorWindow window_;
    SystemFieldsClipboard clipboard_;
    LevelCheckWindowView levelCheck_{window_};
    DetachedProgramStarter programs_;
    LevelEditor editor_{window_, {window_.bitmapProgress(), clipboard_, levelCheck_, programs_}};
};

} // namespace zx
