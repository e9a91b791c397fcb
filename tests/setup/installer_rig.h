#pragma once
// One installer run in a temporary directory: drive D: is the installation medium, C: the home
// directory the files go to. Every port is a fake or the real file system, all logging in order.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "setup/installer.h"
#include "tests/setup/installer_fakes.h"
#include "tests/support/temp_dir.h"

namespace zx::test {

// A complete script: one plain file, one compressed file, one marked "cmp" (not compressed to
// the installer), two Start Menu items.
inline const std::string StandardScript = "[Applikation]\r\n"
                                          "Name=Zarnix\r\n"
                                          "Name2=Zarnix for Linux\r\n"
                                          "NameShort=Zarnix\r\n"
                                          "NameExe=zarnix\r\n"
                                          "Pfad=C:\\Games\\Zarnix\r\n"
                                          "Benoetigter Speicherplatz=4096\r\n"
                                          "Gruppenname=Zarnix\r\n"
                                          "\r\n"
                                          "[Dateien]\r\n"
                                          "zarnix=\r\n"
                                          "ZARNIX.GF_=CMP\r\n"
                                          "README.TXT=cmp\r\n"
                                          "\r\n"
                                          "[Programmsymbole]\r\n"
                                          "%szarnix=Zarnix,1\r\n"
                                          "%sxdg-open %sREADME.TXT=Read me,0\r\n";

struct InstallerRig {
    InstallerRig()
    {
        std::filesystem::create_directories(home());
        std::filesystem::create_directories(medium());
    }

    std::filesystem::path home() const { return temp / "home"; }
    std::filesystem::path medium() const { return temp / "cd"; }
    std::filesystem::path installed(const std::string& name) const { return home() / "Games" / "Zarnix" / name; }

    static DriveTable drivesFor(const TempDir& t)
    {
        DriveTable d;
        d.set('C', t / "home");
        d.set('D', t / "cd");
        return d;
    }

    void put(const std::string& name, const std::string& bytes) const { writeNative(medium() / name, bytes); }

    // The standard medium: the script and the three files it names.
    void standardMedium(const std::string& script = StandardScript) const
    {
        put("SETUP.INI", script);
        put("zarnix", std::string("\x7f"
                                  "ELF program\0\1\2",
                                  16));
        put("ZARNIX.GF_", fakeCompressed('X', "sheet pixels"));
        put("README.TXT", fakeCompressed('T', "read me"));
    }

    int run()
    {
        Installer installer(options, {files, expander, programManager, ui, messages});
        const int exitCode = installer.run();
        state = installer.state();
        return exitCode;
    }

    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> texts;
        for (const ShownMessage& m : messages.shown) texts.push_back(m.text);
        return texts;
    }

    // The log entries that start with the prefix, in order.
    std::vector<std::string> logged(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& e : log)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    TempDir temp;
    EventLog log;
    InstallerOptions options{"D:\\setup"};
    ScriptedDiskFree files{drivesFor(temp), log};
    FakeExpander expander{drivesFor(temp), log};
    FakeProgramManager programManager{log};
    ScriptedUi ui{log};
    LoggedMessages messages{log};
    InstallerState state;
};

} // namespace zx::test
