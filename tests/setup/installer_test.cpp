/*
 * Exercises the installer end to end through InstallerRig. Each test builds a fresh rig, writes a
 * script and files onto the fake medium and sets the fakes' switches. It then calls run() once or
 * twice and checks the exit code, the ordered event log, the shown messages, the recorded
 * InstallerState and the files left in the temporary home directory. Log prefixes such as "copy",
 * "mkdir" and "dde" pick one port's calls out of the shared log. A missing or incomplete script
 * and Cancel return 99, while the failures checked after the user confirms return 0 and differ
 * only in their messages. The helpers freeBytes and parentDirectories are also checked directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>

#include "setup/installer.h"
#include "tests/setup/installer_rig.h"

namespace zx::test {
namespace {

// Built from Name2, so tests that change Name2 build the expected text themselves instead of using
// this one.
const std::string Installed = "Setup has installed Zarnix for Linux. A new entry in the Start Menu has been created.";
const std::string NotInstalled = "Setup has not been able to install Zarnix for Linux completely!";

// Replaces only the first occurrence of from. When from is absent, EXPECT_NE records a failure
// without aborting the test, and the script comes back unchanged, so the caller still gets a
// usable script.
std::string withLine(const std::string& script, const std::string& from, const std::string& to)
{
    std::string s = script;
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

TEST(Installer, InstallsFilesAndStartMenuItemsInTheirOrder)
{
    InstallerRig rig;
    rig.standardMedium();

    // Exit code 0 here is the success case; other tests show that failures after the dialog also
    // return 0, so the message texts are what tell success from failure.
    EXPECT_EQ(rig.run(), 0);

    // The whole log in order. It shows that the disk check comes before any directory is made,
    // that the wait cursor covers only the copy loop, and that deletions are sent before the
    // AddItem batch. The DDE teardown runs in the reverse order of setup, and the progress window
    // closes before the final message.
    const std::vector<std::string> expected = {
        "setup dialog",
        "progress open",
        "diskfree 3",
        "mkdir C:\\Games\\Zarnix", // Games is missing: parents first, then again
        "mkdir C:\\Games",
        "mkdir C:\\Games\\Zarnix",
        "wait cursor",
        "copy D:\\zarnix -> C:\\Games\\Zarnix\\zarnix",
        "expanded name D:\\ZARNIX.GF_",
        "expand D:\\ZARNIX.GF_ -> C:\\Games\\Zarnix\\ZARNIX.GFX",
        "copy D:\\README.TXT -> C:\\Games\\Zarnix\\README.TXT",
        "arrow cursor",
        "dde initialize",
        "dde string handles",
        "dde connect",
        "dde execute [CreateGroup(Zarnix)]",
        "dde execute [DeleteItem(Zarnix)][DeleteItem(Read me)]",
        "dde execute [AddItem(C:\\Games\\Zarnix\\zarnix,Zarnix)]"
        "[AddItem(Z:\\usr\\bin\\xdg-open C:\\Games\\Zarnix\\README.TXT,Read me)]",
        "dde disconnect",
        "dde free string handles",
        "dde uninitialize",
        "progress close",
        "message " + Installed,
    };
    EXPECT_EQ(rig.log, expected);
    // Exactly one message, so a successful run shows no extra status or error box.
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].caption, "Setup Status");
    EXPECT_EQ(rig.messages.shown[0].icon, MessageIcon::Information);

    EXPECT_EQ(readNative(rig.installed("zarnix")), std::string("\x7f"
                                                               "ELF program\0\1\2",
                                                               16));
    EXPECT_EQ(readNative(rig.installed("ZARNIX.GFX")), "sheet pixels");
    // The compressed name is never written to the destination; only its expanded name appears
    // there.
    EXPECT_FALSE(std::filesystem::exists(rig.installed("ZARNIX.GF_")));
    // "cmp" is not "CMP": the file arrives as it is on the medium.
    EXPECT_EQ(readNative(rig.installed("README.TXT")), fakeCompressed('T', "read me"));

    // SourceDirectory is the directory part of the options path: "D:\setup" loses its last
    // component and becomes "D:\", and the script path is that directory plus SETUP.INI.
    EXPECT_EQ(rig.state.SourceDirectory, "D:\\");
    EXPECT_EQ(rig.state.ScriptPath, "D:\\SETUP.INI");
    EXPECT_EQ(rig.state.DestinationDrive, "C:");
    // The destination is split into its drive "C:" and the rest, which keeps a trailing backslash,
    // while DestinationPath keeps neither a trailing backslash nor the split.
    EXPECT_EQ(rig.state.DestinationDirectory, "\\Games\\Zarnix\\");
    EXPECT_EQ(rig.state.DestinationPath, "C:\\Games\\Zarnix");
    EXPECT_FALSE(rig.state.StartMenuMessageShown);
}

TEST(Installer, DialogsShowTheProductAndEachFileInTurn)
{
    InstallerRig rig;
    rig.standardMedium();
    rig.run();

    ASSERT_TRUE(rig.ui.setupDialog);
    // The dialog title is fixed text: it comes from none of the script's name keys.
    EXPECT_EQ(rig.ui.setupDialog->title, "Quorvel Setup");
    // The prompt is built from Name2, whereas the progress title below is built from Name followed
    // by " Setup".
    EXPECT_EQ(rig.ui.setupDialog->prompt, "Zarnix for Linux\nwill be installed in:");
    EXPECT_EQ(rig.ui.setupDialog->destination, "C:\\Games\\Zarnix");

    ASSERT_FALSE(rig.ui.progress.empty());
    EXPECT_EQ(rig.ui.progress.front().title, "Zarnix Setup");
    std::vector<std::int32_t> positions;
    for (const SetupProgressModel& p : rig.ui.progress) {
        EXPECT_EQ(p.title, "Zarnix Setup");
        // Snapshots without a source file come from before the first copy and carry no range or
        // position worth checking.
        if (p.sourceFile.empty()) continue;
        EXPECT_EQ(p.rangeMinimum, 0);
        EXPECT_EQ(p.rangeMaximum, 3);
        // Collapses repeated snapshots at the same position, so the list records each step once;
        // 1, 2, 3 means one step per file, with the range 0..3 set from the file count.
        if (positions.empty() || positions.back() != p.position) positions.push_back(p.position);
    }
    EXPECT_EQ(positions, (std::vector<std::int32_t>{1, 2, 3}));
    // Later snapshots overwrite earlier ones, so each position maps to the last state the window
    // showed for that file.
    std::map<std::int32_t, SetupProgressModel> lastAt;
    for (const SetupProgressModel& p : rig.ui.progress) lastAt[p.position] = p;
    const struct {
        std::int32_t position;
        const char* source;
        const char* destination;
    } shown[] = {
        {1, "D:\\zarnix", "C:\\Games\\Zarnix\\zarnix"},
        // The compressed file shows where it goes under its expanded name.
        {2, "D:\\ZARNIX.GF_", "C:\\Games\\Zarnix\\ZARNIX.GFX"},
        {3, "D:\\README.TXT", "C:\\Games\\Zarnix\\README.TXT"},
    };
    for (const auto& f : shown) {
        EXPECT_EQ(lastAt[f.position].sourceFile, f.source);
        EXPECT_EQ(lastAt[f.position].destinationFile, f.destination);
    }
}

TEST(Installer, WithoutAScriptNothingElseHappens)
{
    InstallerRig rig;
    rig.put("zarnix", "program");

    // 99 with only the message logged: no dialog, no progress window and no disk query happen
    // without a script.
    EXPECT_EQ(rig.run(), 99);
    EXPECT_EQ(rig.log, (std::vector<std::string>{"message Can't find SETUP.INI file!\n\nSetup not possible!"}));
    EXPECT_EQ(rig.messages.shown[0].caption, "Error");
    EXPECT_EQ(rig.messages.shown[0].icon, MessageIcon::Stop);
}

TEST(Installer, AScriptWithoutARequiredValueEndsBeforeTheDialog)
{
    const char* const lines[] = {
        "Name=Zarnix\r\n",    "Name2=Zarnix for Linux\r\n", "NameShort=Zarnix\r\n",
        "NameExe=zarnix\r\n", "Pfad=C:\\Games\\Zarnix\r\n",
    };
    // The loop copies each line into a std::string so that find and substr can be used on it.
    for (const std::string line : lines) {
        // Keeps the key and its '=' but drops the value, e.g. "Pfad=C:\Games\Zarnix\r\n" becomes
        // "Pfad=\r\n".
        const std::string emptied = line.substr(0, line.find('=') + 1) + "\r\n";
        // Each required key is tried twice, once with its line removed and once present but empty;
        // both count as missing. The space and group keys are not in this list because their
        // absence is reported later, in the tests below.
        for (const std::string& replacement : {std::string(), emptied}) {
            InstallerRig rig;
            rig.standardMedium(withLine(StandardScript, line, replacement));
            EXPECT_EQ(rig.run(), 99) << line;
            EXPECT_EQ(rig.log, (std::vector<std::string>{
                                   "message SETUP.INI does not contain enough information!\n\nSetup not possible!"}))
                << line << " replaced by '" << replacement << "'";
        }
    }
}

TEST(Installer, CancelInstallsNothing)
{
    InstallerRig rig;
    rig.standardMedium();
    rig.ui.pressOk = false;

    // Cancel returns 99 like a missing script, although the dialog was shown; nothing after the
    // dialog is logged.
    EXPECT_EQ(rig.run(), 99);
    EXPECT_EQ(rig.log, (std::vector<std::string>{"setup dialog", "message Setup did not install Zarnix for Linux."}));
    EXPECT_EQ(rig.messages.shown[0].caption, "Setup Status");
    EXPECT_EQ(rig.messages.shown[0].icon, MessageIcon::Information);
    EXPECT_FALSE(std::filesystem::exists(rig.home() / "Games"));
}

TEST(Installer, ADirectoryNeedsADrive)
{
    // Covers a rooted path without drive, a relative name, empty input, a bare letter without
    // colon and a UNC path; none of them has the "X:" form the installer requires.
    for (const char* typed : {"\\Games", "Games", "", "C", "\\\\server\\share"}) {
        InstallerRig rig;
        rig.standardMedium();
        rig.ui.typed = typed;
        // An invalid directory still yields exit code 0. The error comes first and is followed by
        // the general failure message.
        EXPECT_EQ(rig.run(), 0) << typed;
        EXPECT_EQ(rig.messageTexts(),
                  (std::vector<std::string>{"You have entered an invalid directory!", NotInstalled}))
            << typed;
        EXPECT_EQ(rig.messages.shown[0].caption, "Error");
        // The check happens before any free-space query, so no "diskfree" entry is logged.
        EXPECT_TRUE(rig.logged("diskfree").empty());
    }
}

TEST(Installer, ADriveAloneIsItsRootAndCaseAndTrailingBackslashDoNotMatter)
{
    const struct {
        const char* typed;
        const char* path;
        std::filesystem::path where;
    } cases[] = {
        {"C:", "C:", "zarnix"},
        {"c:\\games\\zarnix\\", "c:\\games\\zarnix", "games/zarnix/zarnix"},
    };
    for (const auto& c : cases) {
        InstallerRig rig;
        rig.standardMedium();
        rig.ui.typed = c.typed;
        EXPECT_EQ(rig.run(), 0);
        EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{Installed})) << c.typed;
        EXPECT_EQ(rig.state.DestinationPath, c.path);
        // Both spellings query drive number 3, so the letter is taken without regard to case, with
        // A as 1.
        EXPECT_EQ(rig.logged("diskfree"), (std::vector<std::string>{"diskfree 3"})) << c.typed;
        EXPECT_TRUE(std::filesystem::exists(rig.home() / c.where)) << c.typed;
    }
}

TEST(Installer, NeededSpaceIsCheckedAgainstTheDrive)
{
    const std::string line = "Benoetigter Speicherplatz=4096\r\n";
    const struct {
        // nullptr removes the whole line, so the key is absent rather than empty.
        const char* setting; // nullptr: no such key
        std::optional<DiskFree> free;
        std::string message;
    } cases[] = {
        {nullptr, DiskFree{100000, 8, 512}, "Space on harddisk is zero - Setup not possible!"},
        {"0", DiskFree{100000, 8, 512}, "Space on harddisk is zero - Setup not possible!"},
        {"  -0", DiskFree{100000, 8, 512}, "Space on harddisk is zero - Setup not possible!"},
        {"lots", DiskFree{100000, 8, 512}, "Space on harddisk is zero - Setup not possible!"},
        {"5000", DiskFree{10, 4, 100}, "5000 bytes needed.\n\n Only 4000 free bytes on drive C:!"},
        {"5000", std::nullopt, "Error executing getdfree()!"},
        // Counts beyond 32 bits are printed whole.
        {"999999999999999999", DiskFree{4294967295u, 64, 4096},
         "999999999999999999 bytes needed.\n\n Only 1125899906580480 free bytes on drive C:!"},
        // Only 18 characters are read.
        {"12345678901234567890", DiskFree{1, 1, 1},
         "123456789012345678 bytes needed.\n\n Only 1 free bytes on drive C:!"},
        {"4000", DiskFree{10, 4, 100}, Installed},
        {" +4000", DiskFree{10, 4, 100}, Installed},
        {"-5", DiskFree{0, 0, 0}, Installed},
        {"999999999999999999", DiskFree{1u << 30, 1u << 20, 1u << 20}, Installed}, // 2^70 bytes free
    };
    for (const auto& c : cases) {
        InstallerRig rig;
        rig.standardMedium(withLine(StandardScript, line,
                                    c.setting ? "Benoetigter Speicherplatz=" + std::string(c.setting) + "\r\n" : ""));
        // Overrides whatever the fake would otherwise report for the drive.
        rig.files.answer = c.free;
        EXPECT_EQ(rig.run(), 0);
        const std::string setting = c.setting ? c.setting : "(absent)";
        ASSERT_FALSE(rig.messages.shown.empty()) << setting;
        EXPECT_EQ(rig.messages.shown[0].text, c.message) << setting;
        // Each non-success case shows its error under the "Error" caption; only the success
        // message uses "Setup Status".
        EXPECT_EQ(rig.messages.shown[0].caption, c.message == Installed ? "Setup Status" : "Error") << setting;
        // The first file exists only on success, so every failed space check stops before copying.
        EXPECT_EQ(std::filesystem::exists(rig.installed("zarnix")), c.message == Installed) << setting;
    }
}

TEST(Installer, ADriveWithoutADirectoryHasNoFreeSpace)
{
    InstallerRig rig;
    rig.standardMedium();
    rig.ui.typed = "q:\\Games";
    rig.run();
    // Drive Q is the 17th letter, so 17 is queried. The rig maps only C and D to directories, so Q
    // reports a failed query.
    EXPECT_EQ(rig.logged("diskfree"), (std::vector<std::string>{"diskfree 17"}));
    EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{"Error executing getdfree()!", NotInstalled}));
}

TEST(Installer, MissingParentsAreCreatedFromTheTop)
{
    InstallerRig rig;
    rig.standardMedium();
    rig.ui.typed = "C:\\A\\B\\C";
    rig.run();
    // The first attempt at the full path fails because its parents are missing. The parents are
    // then made from the top down, and the full path is tried again.
    EXPECT_EQ(rig.logged("mkdir"),
              (std::vector<std::string>{"mkdir C:\\A\\B\\C", "mkdir C:\\A", "mkdir C:\\A\\B", "mkdir C:\\A\\B\\C"}));
    EXPECT_TRUE(std::filesystem::exists(rig.home() / "A/B/C/zarnix"));
    EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{Installed}));
}

TEST(Installer, AnExistingDirectoryIsAccepted)
{
    InstallerRig rig;
    rig.standardMedium();
    // installed("") is the destination directory itself, so it exists before the run.
    std::filesystem::create_directories(rig.installed(""));
    writeNative(rig.installed("zarnix"), "old version");
    rig.run();
    // A single mkdir entry: an already existing directory is not treated as a failure, and no
    // parent pass follows.
    EXPECT_EQ(rig.logged("mkdir"), (std::vector<std::string>{"mkdir C:\\Games\\Zarnix"}));
    EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{Installed}));
    // 16 is the size of the medium's program file, so the old 11-byte content was overwritten.
    EXPECT_EQ(readNative(rig.installed("zarnix"))->size(), 16u); // replaced
}

TEST(Installer, ADirectoryWhoseParentCannotBeMadeFails)
{
    InstallerRig rig;
    rig.standardMedium();
    // The home directory is still empty at this point, so remove succeeds and drive C points at a
    // missing directory.
    std::filesystem::remove(rig.home()); // the drive's own directory is gone
    // A fixed answer lets the space check pass even though drive C's directory no longer exists.
    rig.files.answer = DiskFree{1000, 8, 512};
    rig.ui.typed = "C:\\A\\B";
    rig.run();
    // The parent pass stops at the first parent it cannot make, so "C:\A\B" is not tried a second
    // time.
    EXPECT_EQ(rig.logged("mkdir"), (std::vector<std::string>{"mkdir C:\\A\\B", "mkdir C:\\A"}));
    EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{"Cannot create the directory!", NotInstalled}));
    EXPECT_TRUE(rig.logged("copy").empty());
}

TEST(Installer, CopyingStopsAtTheFirstFileThatFails)
{
    InstallerRig rig;
    // Replaces the compressed entry with a name that has no file on the medium, so the second copy
    // fails.
    rig.standardMedium(withLine(StandardScript, "ZARNIX.GF_=CMP\r\n", "MISSING.DAT=\r\n"));
    rig.run();
    EXPECT_EQ(rig.logged("copy"), (std::vector<std::string>{"copy D:\\zarnix -> C:\\Games\\Zarnix\\zarnix",
                                                            "copy D:\\MISSING.DAT -> C:\\Games\\Zarnix\\MISSING.DAT"}));
    EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{"Error copying file!", NotInstalled}));
    EXPECT_TRUE(std::filesystem::exists(rig.installed("zarnix"))); // what was copied stays
    // The arrow cursor is restored once even though the loop ended early. No DDE call follows a
    // failed copy.
    EXPECT_EQ(rig.logged("arrow cursor").size(), 1u);
    EXPECT_TRUE(rig.logged("dde").empty());
}

TEST(Installer, NamesThatWouldLeaveTheDirectoryAreRefused)
{
    const struct {
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"..\\outside.txt", "", "Error copying file!"},
        {"../outside.txt", "", "Error copying file!"},
        {"sub\\..\\..\\outside.txt", "", "Error copying file!"},
        {"C:outside.txt", "", "Error copying file!"},
        {"..", "", "Error copying file!"},
        {"..\\outside.txt", "CMP", "Can't get name for uncompressed version of source file!"},
        {"D:outside.txt", "CMP", "Can't get name for uncompressed version of source file!"},
    };
    for (const auto& c : cases) {
        InstallerRig rig;
        rig.standardMedium(withLine(StandardScript, "zarnix=\r\n", std::string(c.key) + "=" + c.value + "\r\n"));
        // Where the file would come from and go to if the name were taken as a path.
        writeNative(rig.temp / "outside.txt", "outside");
        std::filesystem::create_directories(rig.medium() / "sub");
        writeNative(rig.medium() / "sub/outside.txt", "outside");
        writeNative(rig.medium() / "outside.txt", "outside");

        rig.run();
        EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{c.message, NotInstalled})) << c.key;
        EXPECT_FALSE(std::filesystem::exists(rig.home() / "Games/outside.txt")) << c.key;
        EXPECT_FALSE(std::filesystem::exists(rig.home() / "outside.txt")) << c.key;
        // A subfolder named in a refused entry is not created in the destination either.
        EXPECT_FALSE(std::filesystem::exists(rig.installed("sub"))) << c.key;
        EXPECT_TRUE(rig.logged("expand").empty()) << c.key;
    }
}

// The default tune lies in Media\ on the medium and must land in Media\ of the installation,
// where the game looks for it; the sub-folder is made and recorded like the destination.
TEST(Installer, AFileOfASubfolderGoesIntoTheSameSubfolder)
{
    InstallerRig rig;
    rig.standardMedium(
        withLine(StandardScript, "zarnix=\r\n", "Media\\Canyon.mi_=CMP\r\nMedia\\notes.txt=\r\nzarnix=\r\n"));
    std::filesystem::create_directories(rig.medium() / "Media");
    writeNative(rig.medium() / "Media/Canyon.mi_", fakeCompressed('d', "MThd"));
    writeNative(rig.medium() / "Media/notes.txt", "notes");
    rig.run();
    EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{Installed}));
    EXPECT_EQ(readNative(rig.installed("Media/Canyon.mid")), "MThd");
    EXPECT_EQ(readNative(rig.installed("Media/notes.txt")), "notes");
    // The subfolder is recorded after the destination and its parent, once, although two entries
    // use it.
    EXPECT_EQ(rig.state.CreatedDirectories,
              (std::vector<std::string>{"C:\\Games", "C:\\Games\\Zarnix", "C:\\Games\\Zarnix\\Media"}));
    // Written files follow the script's order and carry the expanded name, so Canyon.mi_ is
    // recorded as Canyon.mid.
    EXPECT_EQ(rig.state.WrittenFiles,
              (std::vector<std::string>{"C:\\Games\\Zarnix\\Media\\Canyon.mid", "C:\\Games\\Zarnix\\Media\\notes.txt",
                                        "C:\\Games\\Zarnix\\zarnix", "C:\\Games\\Zarnix\\ZARNIX.GFX",
                                        "C:\\Games\\Zarnix\\README.TXT"}));
}

TEST(Installer, AnExpandedNameMustStayAFileName)
{
    // The fake's first argument replaces the name's last character on expansion, so 'X' turns
    // ZARNIX.GF_ into ZARNIX.GFX. Here it would end the name in a separator or a colon, and every
    // such name is refused.
    for (const char last : {'\\', '/', ':'}) {
        InstallerRig rig;
        rig.standardMedium();
        rig.put("ZARNIX.GF_", fakeCompressed(last, "sheet pixels"));
        rig.run();
        EXPECT_EQ(rig.messageTexts(),
                  (std::vector<std::string>{"Can't get name for uncompressed version of source file!", NotInstalled}))
            << last;
        // Rejected before expansion: no "expand D..." entry is logged, though the "expanded name"
        // query itself is.
        EXPECT_TRUE(rig.logged("expand D").empty()) << last;
    }
}

TEST(Installer, ExpansionFailuresHaveTheirOwnMessages)
{
    const struct {
        bool nameFails, openFails, createFails, damaged;
        const char* message;
    } cases[] = {
        {true, false, false, false, "Can't get name for uncompressed version of source file!"},
        {false, true, false, false, "Can't open source file!"},
        {false, false, true, false, "Can't create destination file!"},
        {false, false, false, true, "Can't open source file!"},
    };
    for (const auto& c : cases) {
        InstallerRig rig;
        rig.standardMedium();
        // Content that is not a fake-compressed stream; it fails at the same point as an open
        // failure and gets the same message.
        if (c.damaged) rig.put("ZARNIX.GF_", "SZDD-FAKE");
        rig.expander.nameFails = c.nameFails;
        rig.expander.openFails = c.openFails;
        rig.expander.createFails = c.createFails;
        rig.run();
        EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{c.message, NotInstalled}));
        EXPECT_FALSE(std::filesystem::exists(rig.installed("ZARNIX.GFX"))) << c.message;
        // README.TXT comes after the compressed file, so no file after the failing one is copied.
        EXPECT_FALSE(std::filesystem::exists(rig.installed("README.TXT"))) << c.message;
    }
}

TEST(Installer, ItemCommandLinesTakeTheDestinationOrTheWindowsDirectory)
{
    InstallerRig rig;
    rig.options.windowsDirectory = "C:\\WINDOWS";
    // Replaces both item lines with five. They cover flag 1, flag 0 with two %s, flag 10, no flag
    // at all, a key without %s and with an extra field, and a literal "%%".
    rig.standardMedium(withLine(withLine(StandardScript, "Pfad=C:\\Games\\Zarnix", "Pfad=C:\\Games\\Game"),
                                "%szarnix=Zarnix,1\r\n%sxdg-open %sREADME.TXT=Read me,0\r\n",
                                "%sGAME.EXE=Game,1\r\n"
                                "%sNOTEPAD.EXE %sREADME.TXT=Read me,0\r\n"
                                "%sGAME.EXE -speed 100%%=Fast,10\r\n"
                                "%sWRITE.EXE=Write\r\n"
                                "HELP.EXE=Help,1,extra\r\n"));
    EXPECT_EQ(rig.run(), 0);
    // Deletions for all items go in one batch and additions in another. A first %s becomes the
    // destination for flag 1 or 10 and the Windows directory for flag 0 or no flag, and a second
    // %s is always the destination. "%%" collapses to "%", and an extra field after the flag is
    // dropped.
    EXPECT_EQ(rig.logged("dde execute"),
              (std::vector<std::string>{
                  "dde execute [CreateGroup(Zarnix)]",
                  "dde execute [DeleteItem(Game)][DeleteItem(Read me)][DeleteItem(Fast)][DeleteItem(Write)]"
                  "[DeleteItem(Help)]",
                  "dde execute [AddItem(C:\\Games\\Game\\GAME.EXE,Game)]"
                  "[AddItem(C:\\WINDOWS\\NOTEPAD.EXE C:\\Games\\Game\\README.TXT,Read me)]"
                  "[AddItem(C:\\Games\\Game\\GAME.EXE -speed 100%,Fast)]"
                  "[AddItem(C:\\WINDOWS\\WRITE.EXE,Write)]"
                  "[AddItem(HELP.EXE,Help)]",
              }));
    EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{Installed}));
}

TEST(Installer, RunningTwiceLeavesEachItemOnce)
{
    InstallerRig rig;
    rig.standardMedium();
    // The same rig runs twice, so the second run finds the group and items the first one created.
    EXPECT_EQ(rig.run(), 0);
    EXPECT_EQ(rig.run(), 0);

    // The first run's deletions found nothing to delete; that did not count as a failure.
    EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{Installed, Installed}));
    using Item = FakeProgramManager::Item;
    // Each item appears once after two runs because every run deletes its items by name before
    // adding them.
    EXPECT_EQ(rig.programManager.groups.at("Zarnix"),
              (std::vector<Item>{{"Zarnix", "C:\\Games\\Zarnix\\zarnix"},
                                 {"Read me", "Z:\\usr\\bin\\xdg-open C:\\Games\\Zarnix\\README.TXT"}}));
}

TEST(Installer, WithoutAProgramManagerTheUserIsToldHowToStartTheProgram)
{
    InstallerRig rig;
    rig.standardMedium();
    // With the program manager unreachable, the connect step fails after initialisation and string
    // handles have succeeded.
    rig.programManager.reachable = false;

    EXPECT_EQ(rig.run(), 0);
    const std::string text =
        "All files have been successfully copied to the destination directory\nC:\\Games\\Zarnix\n\nAt the moment "
        "it is not possible to create icons in the Start Menu. If you want to create icons in the Start Menu you "
        "have to restart Windows and rerun the Setup program. Otherwise you can run Zarnix simply by selecting "
        "'Run ...' from the Start Menu. You should then type\n\nC:\\Games\\Zarnix\\zarnix\n\nand click on 'OK'. "
        "You can also click on 'Browse ...' and then click on the program's icon in the Browse window, drag it "
        "down and drop it on the Start Menu button in the lower left corner of the screen. This will also create "
        "an icon in the Start Menu.";
    // The explanation replaces the success message; the installation still counts as complete.
    ASSERT_EQ(rig.messages.shown.size(), 1u); // and no "not been able to install" after it
    EXPECT_EQ(rig.messages.shown[0].text, text);
    EXPECT_EQ(rig.messages.shown[0].caption, "Setup Status");
    EXPECT_EQ(rig.messages.shown[0].icon, MessageIcon::Information);
    EXPECT_TRUE(rig.state.StartMenuMessageShown);
    EXPECT_TRUE(std::filesystem::exists(rig.installed("ZARNIX.GFX")));
    // No disconnect or execute is logged because connect failed; string handles are still freed
    // and DDE uninitialised.
    EXPECT_EQ(rig.logged("dde"), (std::vector<std::string>{"dde initialize", "dde string handles", "dde connect",
                                                           "dde free string handles", "dde uninitialize"}));
}

TEST(Installer, StartMenuFailuresEndTheRunWithTheirMessage)
{
    const struct {
        const char* name;
        // A captureless lambda converts to this function pointer. It adjusts the rig after the
        // standard medium is written, so the "no group" case can overwrite the script.
        void (*arrange)(InstallerRig&);
        std::vector<std::string> messages;
        std::vector<std::string> dde;
    } cases[] = {
        {"initialise",
         [](InstallerRig& r) { r.programManager.initializeFails = true; },
         {"DdeInitialize() error!", NotInstalled},
         {"dde initialize"}},
        {"string handles",
         [](InstallerRig& r) { r.programManager.stringHandlesFail = true; },
         {"DdeCreateStringHandle() error!", NotInstalled},
         {"dde initialize", "dde string handles", "dde uninitialize"}},
        {"no group",
         [](InstallerRig& r) { r.standardMedium(withLine(StandardScript, "Gruppenname=Zarnix\r\n", "")); },
         {"No name for Start Menu entry in SETUP.INI!", NotInstalled},
         {"dde initialize", "dde string handles", "dde connect", "dde disconnect", "dde free string handles",
          "dde uninitialize"}},
        {"group refused",
         [](InstallerRig& r) { r.programManager.failing["CreateGroup"] = 0x4009; },
         {"Can't create entry in Start Menu\n\nErrorcode: 4009!", NotInstalled},
         {"dde initialize", "dde string handles", "dde connect", "dde execute [CreateGroup(Zarnix)]", "dde disconnect",
          "dde free string handles", "dde uninitialize"}},
        {"item refused",
         [](InstallerRig& r) { r.programManager.failing["AddItem"] = 0x400a; },
         {"Error creating entries in Start Menu\n\nErrorcode: 400a!", NotInstalled},
         {"dde initialize", "dde string handles", "dde connect", "dde execute [CreateGroup(Zarnix)]",
          "dde execute [DeleteItem(Zarnix)][DeleteItem(Read me)]",
          "dde execute [AddItem(C:\\Games\\Zarnix\\zarnix,Zarnix)]"
          "[AddItem(Z:\\usr\\bin\\xdg-open C:\\Games\\Zarnix\\README.TXT,Read me)]",
          "dde disconnect", "dde free string handles", "dde uninitialize"}},
        {"deletion refused", [](InstallerRig& r) { r.programManager.failing["DeleteItem"] = 0x4009; }, {Installed}, {}},
        {"server error",
         [](InstallerRig& r) { r.programManager.noticeDuringExecute = DdeNotice::Error; },
         {"Connection with PROGMAN failed!", "Connection with PROGMAN failed!", "Connection with PROGMAN failed!",
          Installed},
         {}},
        {"server gone",
         [](InstallerRig& r) {
             // A disconnect notice is reported on its own, and the refused group then ends the run
             // with its own message.
             r.programManager.noticeDuringExecute = DdeNotice::Disconnect;
             r.programManager.failing["CreateGroup"] = 0x400a;
         },
         {"No connection with PROGMAN!", "Can't create entry in Start Menu\n\nErrorcode: 400a!", NotInstalled},
         {}},
    };
    for (const auto& c : cases) {
        InstallerRig rig;
        rig.standardMedium();
        c.arrange(rig);
        EXPECT_EQ(rig.run(), 0) << c.name;
        EXPECT_EQ(rig.messageTexts(), c.messages) << c.name;
        // Every message but the last must have the "Error" caption; the last one is either the
        // success or the general failure message.
        for (std::size_t i = 0; i + 1 < c.messages.size(); ++i)
            EXPECT_EQ(rig.messages.shown[i].caption, "Error") << c.name;
        // An empty list means the DDE log is not checked for that case.
        if (!c.dde.empty()) {
            EXPECT_EQ(rig.logged("dde"), c.dde) << c.name;
        }
        // Start Menu failures happen after copying, and the installed files remain in place.
        EXPECT_TRUE(std::filesystem::exists(rig.installed("zarnix"))) << c.name;
    }
}

TEST(Installer, AnItemKeyIsNeverUsedAsAPrintfFormat)
{
    // Each key holds a conversion other than the %s forms the installer fills, or more %s than its
    // flag allows. All are refused with the same code before any DeleteItem or AddItem is sent.
    for (const char* key : {"%dGAME.EXE", "%s%sGAME.EXE", "%sGAME.EXE %n", "100%", "%-20s", "%S", "%s %s %s"}) {
        InstallerRig rig;
        // "%s %s %s" gets flag 0 and every other key gets flag 1.
        const bool destinationOnly = std::string_view(key) != "%s %s %s";
        rig.standardMedium(withLine(StandardScript, "%szarnix=Zarnix,1\r\n",
                                    std::string(key) + "=Zarnix," + (destinationOnly ? "1" : "0") + "\r\n"));
        rig.run();
        EXPECT_EQ(rig.messageTexts(),
                  (std::vector<std::string>{"Error creating entries in Start Menu\n\nErrorcode: 4006!", NotInstalled}))
            << key;
        // Nothing was deleted or added: the entries are all built before any is sent.
        EXPECT_EQ(rig.logged("dde execute"), (std::vector<std::string>{"dde execute [CreateGroup(Zarnix)]"})) << key;
    }
}

TEST(Installer, HugeValuesAreCutToTheirBuffers)
{
    InstallerRig rig;
    std::string script = StandardScript;
    // Oversized values for Name, Name2 and Pfad, plus a long typed directory, show where each one
    // is cut.
    script = withLine(script, "Name=Zarnix\r\n", "Name=" + std::string(100000, 'N') + "\r\n");
    script = withLine(script, "Name2=Zarnix for Linux\r\n", "Name2=" + std::string(5000, 'M') + "\r\n");
    script = withLine(script, "Pfad=C:\\Games\\Zarnix\r\n", "Pfad=C:\\" + std::string(1000, 'P') + "\r\n");
    rig.standardMedium(script);
    rig.ui.typed = "C:\\Games\\" + std::string(400, 'T');
    rig.run();

    ASSERT_TRUE(rig.ui.setupDialog);
    // Name2 is cut to 253 characters before "\nwill be installed in:" is appended.
    EXPECT_EQ(rig.ui.setupDialog->prompt, std::string(253, 'M') + "\nwill be installed in:");
    // Pfad keeps "C:\" plus 255 characters, 258 in all.
    EXPECT_EQ(rig.ui.setupDialog->destination, "C:\\" + std::string(255, 'P'));
    ASSERT_FALSE(rig.ui.progress.empty());
    EXPECT_EQ(rig.ui.progress[0].title, std::string(253, 'N') + " Setup");
    // The typed path keeps "C:\Games\" plus 250 characters and gains a trailing backslash. The
    // installation happens at the cut path.
    EXPECT_EQ(rig.state.DestinationInput, "C:\\Games\\" + std::string(250, 'T') + "\\");
    EXPECT_TRUE(std::filesystem::exists(rig.home() / "Games" / std::string(250, 'T') / "zarnix"));
    EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{"Setup has installed " + std::string(253, 'M') +
                                                            ". A new entry in the Start Menu has been created."}));
}

TEST(Installer, LongGroupAndItemNamesAreCut)
{
    InstallerRig rig;
    std::string script = StandardScript;
    script = withLine(script, "Gruppenname=Zarnix\r\n", "Gruppenname=" + std::string(300, 'G') + "\r\n");
    script = withLine(script, "%szarnix=Zarnix,1\r\n", "%szarnix=" + std::string(400, 'I') + ",1\r\n");
    rig.standardMedium(script);
    rig.run();
    const auto executed = rig.logged("dde execute");
    ASSERT_EQ(executed.size(), 3u);
    // The group name is cut to 78 characters.
    EXPECT_EQ(executed[0], "dde execute [CreateGroup(" + std::string(78, 'G') + ")]");
    // 253 characters of value, no comma left in them: all item name, with the Windows directory.
    EXPECT_EQ(executed[1], "dde execute [DeleteItem(" + std::string(253, 'I') + ")][DeleteItem(Read me)]");
    EXPECT_TRUE(executed[2].starts_with("dde execute [AddItem(Z:\\usr\\bin\\zarnix," + std::string(253, 'I') + ")]"));
}

TEST(Installer, BinaryJunkIsAScriptWithoutInformation)
{
    InstallerRig rig;
    std::string junk;
    // A fixed seed makes the 65536 bytes the same on every run.
    std::uint32_t x = 12345;
    for (int i = 0; i < 65536; ++i) {
        x = x * 1103515245u + 12345u;
        junk += static_cast<char>(x >> 24);
    }
    const char tail[] = "\n[Applikation]\nName=\xff\xfe\0\n";
    // sizeof tail - 1 drops only the array's final terminator; the embedded '\0' after the two
    // high bytes stays in the script.
    junk.append(tail, sizeof tail - 1);
    rig.put("SETUP.INI", junk);
    // A [Applikation] section with only an unreadable Name still lacks the other required keys, so
    // it is rejected like an incomplete script.
    EXPECT_EQ(rig.run(), 99);
    EXPECT_EQ(rig.messageTexts(),
              (std::vector<std::string>{"SETUP.INI does not contain enough information!\n\nSetup not possible!"}));
}

TEST(Installer, FilesBeyondTheKeyListBufferAreNotSeen)
{
    // Names of 11 characters take 12 bytes each in the 9999-byte list: 833 fit whole, the 834th is
    // cut to its first character, and the list ends there. The cut name is no file on the medium,
    // so the installation fails where the list was cut rather than quietly leaving files out.
    InstallerRig rig;
    // Removes the three standard file entries so that only the generated names are listed.
    std::string script = withLine(StandardScript, "zarnix=\r\nZARNIX.GF_=CMP\r\nREADME.TXT=cmp\r\n", "");
    std::string files;
    for (int i = 1; i <= 1000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%06d.DAT", i);
        files += std::string(name) + "=\r\n";
        // Each medium file holds its own name, so all 1000 exist and only the list cut can stop
        // the copy.
        rig.put(name, name);
    }
    rig.standardMedium(withLine(script, "[Dateien]\r\n", "[Dateien]\r\n" + files));
    rig.run();

    // 833 whole names take 833 × 12 = 9996 bytes, and the cut 834th name is still attempted as a
    // copy.
    EXPECT_EQ(rig.logged("copy").size(), 834u);
    // The cut name is just "F", which has no file on the medium.
    EXPECT_EQ(rig.logged("copy").back(), "copy D:\\F -> C:\\Games\\Zarnix\\F");
    EXPECT_TRUE(std::filesystem::exists(rig.installed("F000833.DAT")));
    EXPECT_FALSE(std::filesystem::exists(rig.installed("F000834.DAT")));
    EXPECT_EQ(rig.messageTexts(), (std::vector<std::string>{"Error copying file!", NotInstalled}));
    // The progress range counts the cut entry too, so it reaches 834 and not 1000.
    EXPECT_EQ(rig.ui.progress.back().rangeMaximum, 834);
}

TEST(Installer, FreeSpaceIsAWideProductThatDoesNotWrap)
{
    constexpr std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
    const struct {
        DiskFree free;
        std::uint64_t bytes;
    } cases[] = {
        {{0, 8, 512}, 0},
        {{4294967295u, 64, 4096}, 1125899906580480u},
        {{1u << 30, 1u << 20, 1u << 20}, Max},
        {{Max, Max, 0}, 0},
        {{Max, 1, 1}, Max},
    };
    // The available cluster count labels a failure, because it differs in every case.
    for (const auto& c : cases) EXPECT_EQ(freeBytes(c.free), c.bytes) << c.free.availableClusters;
}

TEST(Installer, ParentsAreTheTextBeforeEachBackslashNotAfterAColon)
{
    // "C:" before the first backslash is no parent, so only "C:\A" and "C:\A\B" are made; the full
    // path itself is not included.
    EXPECT_EQ(parentDirectories("C:\\A\\B\\C"), (std::vector<std::string>{"C:\\A", "C:\\A\\B"}));
    // A bare drive has no backslash and therefore no parents.
    EXPECT_EQ(parentDirectories("C:"), (std::vector<std::string>{}));
    // The empty text before the leading backslash is skipped, and the text before the second
    // backslash is "\".
    EXPECT_EQ(parentDirectories("\\\\server\\share\\dir"),
              (std::vector<std::string>{"\\", "\\\\server", "\\\\server\\share"}));
}

} // namespace
} // namespace zx::test
