/*
 * Tests reading and writing the settings file at its two places: the current one inside the game's
 * own subfolder, and an older one beside that subfolder. Each case clears the temporary config
 * folder, lays out files, calls start() to read the place and load settings and high scores the
 * way the game does, then calls writeSettingsFile. The current file wins over the older one, and
 * only the current place is ever written. A file that exists but cannot be read whole marks the
 * source as not writable, so it is never written over.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "common/io/file_io.h"
#include "game/shell/settings_file.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

// Returns a file's bytes as text, or the marker (none) when they cannot be read, so a missing
// older file compares equal to an absent case text.
std::string contents(const fs::path& file)
{
    const auto bytes = readFileBytes(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
}

// Missing parent folders are created first, so a file can be placed in a config folder that
// remove_all has just deleted.
void put(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class SettingsFileTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // A fresh account: not even the configuration folder exists.
    SettingsPlace place{dir / "config" / "zarnix" / "QuorvelSoft.ini", dir / "config" / "QuorvelSoft.ini"};
    Settings settings;
    HighScoreTable scores;

    // Reads as the game does at start: the profile, and whether it may be written at exit.
    SettingsSource start()
    {
        SettingsSource source = readSettingsSource(place);
        // This probe never opens a tune, so loading leaves the tune path empty instead of filling
        // in the default tune.
        struct NoTune final : MidiFileProbe {
            bool canOpen(const std::string&) override { return false; }
        } probe;
        LoadSettings(source.profile, "/w", probe, settings, scores);
        return source;
    }
};

TEST_F(SettingsFileTest, TheNewPlaceIsReadElseTheOlderOneAndOnlyTheNewOneIsWritten)
{
    const std::string older = "[Other Game]\nVolume=7\n[Zarnix English]\nHS01Name=Old \xC3\xA9\nHS01Score=20000\n";
    const std::string current = "[Zarnix English]\nHS01Name=New \xE6\x97\xA5\xE6\x9C\xAC\nHS01Score=30000\n";
    const struct {
        const char* what;
        std::optional<std::string> olderText, currentText;
        std::string firstPlace; // as read at start
        bool otherSectionKept;  // the older file's other program's section reaches the new file
    } cases[] = {
        {"fresh account", std::nullopt, std::nullopt, "---", false},
        {"only the older file", older, std::nullopt, "Old \xC3\xA9", true},
        {"both: the new one wins", older, current, "New \xE6\x97\xA5\xE6\x9C\xAC", false},
        {"only the new file", std::nullopt, current, "New \xE6\x97\xA5\xE6\x9C\xAC", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing both places makes each case start as a fresh account.
        fs::remove_all(dir / "config");
        if (c.olderText) put(*place.olderFile, *c.olderText);
        if (c.currentText) put(place.file, *c.currentText);

        const SettingsSource source = start();
        EXPECT_TRUE(source.writable);
        EXPECT_EQ(scores[0].Name, c.firstPlace);

        // Writing always goes to place.file; the older file is only ever a source.
        ASSERT_TRUE(writeSettingsFile(place, settings, scores));
        const ProfileFile written = loadProfile(place.file);
        EXPECT_EQ(written.value("Zarnix English", "HS01Name"), c.firstPlace);
        // 17 settings keys plus 10 places × 4 high-score keys.
        EXPECT_EQ(written.keys("Zarnix English").size(), 17u + 40u);
        // Another program's section is carried over only when the older file was the one read;
        // when the current file exists, the older file's sections are not merged in.
        EXPECT_EQ(written.value("Other Game", "Volume"),
                  c.otherSectionKept ? std::optional<std::string>("7") : std::nullopt);
        EXPECT_EQ(contents(*place.olderFile), c.olderText.value_or("(none)")) << "the older file is never touched";
        // A folder made for the settings is the user's alone.
        if (!c.currentText) {
            // The writer makes the subfolder only when the test did not create it, and it then
            // gets owner_all with no group or other bits.
            EXPECT_EQ(fs::status(place.file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
        }
    }
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadWholeIsNeverWrittenOver)
{
    const std::string highScores = "[Zarnix English]\nHS01Name=Mine\nHS01Score=99999\n";
    const auto pipe = [](const fs::path& p) {
        fs::create_directories(p.parent_path());
        ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
    };
    const auto folder = [](const fs::path& p) { fs::create_directories(p / "inside"); };
    // The 16 MiB of filler reach the cap by themselves, so the high-score text pushes the file
    // over it.
    const auto tooLarge = [&](const fs::path& p) { put(p, highScores + std::string(16u * 1024u * 1024u, ';')); };
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool atOlderPlace; // the settings file does not exist yet; the older one is this
    } cases[] = {
        {"a named pipe (must not block)", pipe, false},
        {"a folder", folder, false},
        {"over the 16 MiB cap", tooLarge, false},
        // Left for a later start that can read it, so its high scores still reach the new place.
        {"an older file that is a pipe", pipe, true},
        {"an older file over the cap", tooLarge, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir / "config");
        const fs::path& target = c.atOlderPlace ? *place.olderFile : place.file;
        c.make(target);
        // symlink_status looks at the entry itself. A size is taken only for a regular file,
        // because that is the one type here with a size to compare.
        const fs::file_status before = fs::symlink_status(target);
        const auto sizeBefore = fs::is_regular_file(before) ? fs::file_size(target) : 0;

        settings = Settings{};
        const SettingsSource source = start();
        EXPECT_FALSE(source.writable);
        EXPECT_EQ(scores[0], defaultHighScore(1)) << "the run goes on with the defaults";

        // A changed setting gives the write something new to put on disk.
        settings.GameSpeed = 72;
        EXPECT_FALSE(writeSettingsFile(place, settings, scores));
        EXPECT_EQ(fs::symlink_status(target).type(), before.type());
        if (fs::is_regular_file(before)) {
            EXPECT_EQ(fs::file_size(target), sizeBefore);
        }
        if (c.atOlderPlace) {
            // When the older place cannot be read, no new file may appear either, so the older
            // file's high scores can still be picked up later.
            EXPECT_FALSE(fs::exists(place.file));
        }
    }
}

TEST_F(SettingsFileTest, AFileWithoutReadPermissionIsNeverWrittenOver)
{
    // The user's own file in the user's own folder, which the writer could replace: only its
    // permission keeps it from being read.
    const std::string highScores = "[Zarnix English]\nHS01Name=Mine\nHS01Score=99999\n";
    put(place.file, highScores);
    // Write-only permission: the owner can replace the file but cannot read it.
    fs::permissions(place.file, fs::perms::owner_write);
    // When the test runs as root, the folders and the file are given to uid and gid 65534 before
    // the checks run.
    if (::geteuid() == 0) {
        for (const fs::path& p : {dir.path(), dir / "config", dir / "config" / "zarnix", place.file})
            ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
    }

    // Only the lambda's result comes back: 0 when the source is not writable and the write is
    // refused.
    const int failed = test::asOrdinaryUser([&] {
        const SettingsSource source = readSettingsSource(place);
        if (source.writable) return 1;
        settings.GameSpeed = 72;
        if (writeSettingsFile(place, settings, scores)) return 2;
        return 0;
    });
    EXPECT_EQ(failed, 0) << "1: counted as read whole, 2: written over";
    // Read permission is restored only so the bytes can be compared.
    fs::permissions(place.file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(contents(place.file), highScores);
}

} // namespace
} // namespace zx
