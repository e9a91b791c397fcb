/*
 * Checks the text helpers for progman commands with table-driven cases: filling a key's %s places
 * with texts, building bracketed command texts, and parsing such texts back into named commands
 * with argument lists. In each table, std::nullopt stands for a refused input.
 */
#include <gtest/gtest.h>

#include "setup/progman_commands.h"

namespace zx {
namespace {

// Each %s takes the next text, and texts beyond the last %s are ignored, so "%sGAME.EXE" with two
// texts uses only the first. %% gives one %. Too few texts, any other conversion such as %d, %n,
// %5s, %ls or %S, and a lone trailing % all give std::nullopt.
TEST(ProgmanCommands, AKeyBecomesACommandLineWithoutPrintf)
{
    const std::vector<std::string> destination = {"C:\\Games\\Game\\"};
    const std::vector<std::string> both = {"C:\\WINDOWS\\", "C:\\Games\\Game\\"};
    const struct {
        const char* key;
        const std::vector<std::string>* texts;
        std::optional<std::string> line;
    } cases[] = {
        {"%sGAME.EXE", &destination, "C:\\Games\\Game\\GAME.EXE"},
        {"%sNOTEPAD.EXE %sREADME.TXT", &both, "C:\\WINDOWS\\NOTEPAD.EXE C:\\Games\\Game\\README.TXT"},
        {"%sGAME.EXE", &both, "C:\\WINDOWS\\GAME.EXE"},
        {"GAME.EXE", &both, "GAME.EXE"},
        {"%sGAME.EXE 100%%", &destination, "C:\\Games\\Game\\GAME.EXE 100%"},
        {"%%s", &destination, "%s"},
        {"", &destination, ""},
        {"%s%s", &destination, std::nullopt},
        {"%d", &destination, std::nullopt},
        {"%n", &both, std::nullopt},
        {"%5s", &both, std::nullopt},
        {"%ls", &both, std::nullopt},
        {"100%", &both, std::nullopt},
        {"%S", &both, std::nullopt},
    };
    // The key goes into the failure message so that a failing row names itself.
    for (const auto& c : cases) EXPECT_EQ(formatCommandLine(c.key, *c.texts), c.line) << c.key;
}

TEST(ProgmanCommands, CommandTextsAreExact)
{
    EXPECT_EQ(createGroupCommand("Zarnix"), "[CreateGroup(Zarnix)]");
    EXPECT_EQ(deleteItemCommand("Read me"), "[DeleteItem(Read me)]");
    EXPECT_EQ(addItemCommand("C:\\Games\\Game\\GAME.EXE", "Game"), "[AddItem(C:\\Games\\Game\\GAME.EXE,Game)]");
}

// Whitespace around commands and arguments is dropped. A quoted argument may hold commas, and
// parentheses inside an argument are kept. A command without parentheses has no arguments, and
// empty parentheses give one empty argument. Unbalanced brackets, parentheses or quotes, or a
// missing name, give std::nullopt.
TEST(ProgmanCommands, ReadsCommandLists)
{
    using C = ProgmanCommand;
    const struct {
        const char* text;
        std::optional<std::vector<C>> commands;
    } cases[] = {
        {"[CreateGroup(Zarnix)]", std::vector<C>{{"CreateGroup", {"Zarnix"}}}},
        {"[DeleteItem(Zarnix)][DeleteItem(Read me)]",
         std::vector<C>{{"DeleteItem", {"Zarnix"}}, {"DeleteItem", {"Read me"}}}},
        {"[AddItem(C:\\Games\\Zarnix\\zarnix,Zarnix)]",
         std::vector<C>{{"AddItem", {"C:\\Games\\Zarnix\\zarnix", "Zarnix"}}}},
        {" [ShowGroup( Zarnix , 1 )] \r\n[Reload]", std::vector<C>{{"ShowGroup", {"Zarnix", "1"}}, {"Reload", {}}}},
        {"[AddItem(\"C:\\a,b\\x.exe\",Zarnix (Demo))]",
         std::vector<C>{{"AddItem", {"C:\\a,b\\x.exe", "Zarnix (Demo)"}}}},
        {"[DeleteItem()]", std::vector<C>{{"DeleteItem", {""}}}},
        {"", std::vector<C>{}},
        {"[CreateGroup(Zarnix)", std::nullopt},
        {"CreateGroup(Zarnix)", std::nullopt},
        {"[(Zarnix)]", std::nullopt},
        {"[AddItem(\"unclosed)]", std::nullopt},
        {"[DeleteItem(a)b)]", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseProgmanCommands(c.text), c.commands) << c.text;
}

} // namespace
} // namespace zx
