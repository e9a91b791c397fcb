#pragma once
// "Play This Level": the editor hands its level to the game. A level saved and unchanged goes as
// its own file; any other is written to a play-test copy in the user's state folder first, so
// the game never sees half a level and the user's files stay as he left them.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "editor/field_pos.h"

namespace zx {

class EditorView;
class LevelCheckView;
class MessageBoxPort;
class ProgramStarter;
class LevelDocument;

inline constexpr const char* GameProgramName = "zarnix";
inline constexpr const char* PlayTestFileName = "play-test.zxl";

// Where the game and the play-test copy are looked for.
struct PlayTestPlaces {
    std::optional<std::filesystem::path> stateFolder; // $XDG_STATE_HOME/zarnix; none: no copy can be made
    std::filesystem::path programDirectory;           // the editor's own executable's folder
    std::string searchPath;                           // $PATH
    // Where the build puts the game, from the editor's folder: run from the build, the two
    // programs are not beside each other.
    std::filesystem::path gameInBuild{};
};

// The game beside the editor, else where the build puts it, else the first on the search path;
// none when none holds an executable file of that name.
std::optional<std::filesystem::path> findGameProgram(const PlayTestPlaces& places);

class PlayTest {
public:
    PlayTest(MessageBoxPort& messages, LevelCheckView& checkView, ProgramStarter& programs,
             const LevelDocument& document, EditorView& view)
        : messages_(messages), checkView_(checkView), programs_(programs), document_(document), view_(view)
    {
    }

    void setPlaces(PlayTestPlaces places) { places_ = std::move(places); }
    const PlayTestPlaces& places() const { return places_; }

    // Runs just before the game starts, with the level the game is handed (a recovery copy can
    // be written there).
    std::function<void()> beforeStart;

    // The menu command: check the level, find the game, write the copy if needed, start it.
    void run();

    // The file the last run handed the game; empty before.
    const std::filesystem::path& lastLevelFile() const { return lastLevelFile_; }

private:
    std::optional<std::filesystem::path> levelFileForGame();
    void fail(const std::string& why);

    MessageBoxPort& messages_;
    LevelCheckView& checkView_;
    ProgramStarter& programs_;
    const LevelDocument& document_;
    EditorView& view_;
    PlayTestPlaces places_;
    std::filesystem::path lastLevelFile_;
};

} // namespace zx
