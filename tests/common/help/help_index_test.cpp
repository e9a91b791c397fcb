#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/help/help_index.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

const char* const Sample = "\xEF\xBB\xBF# keyword<TAB>page#anchor\r\n"
                           "New Game\tmenus.html#new-game\r\n"
                           "\r\n"
                           "  Level Editor \t editor.html \r\n"
                           "Bombs\telements.html#bombs\n"
                           "   # an indented comment\n"
                           "Teleport\telements.html#teleports";

TEST(HelpIndex, FindsKeywordsWithoutRegardToCaseOrBlanks)
{
    const HelpIndex index = HelpIndex::parse(Sample);
    EXPECT_TRUE(index.badLines().empty());
    const struct {
        const char* keyword;
        std::optional<HelpTopic> topic;
    } cases[] = {
        {"New Game", HelpTopic{"menus.html", "new-game"}},
        {"new game", HelpTopic{"menus.html", "new-game"}},
        {"  NEW \t  GAME ", HelpTopic{"menus.html", "new-game"}},
        {"Level Editor", HelpTopic{"editor.html", ""}},        // blanks around both fields are dropped
        {"teleport", HelpTopic{"elements.html", "teleports"}}, // last line without a line end
        {"bomb", std::nullopt},                                // no prefix matches
        {"New Games", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(index.find(c.keyword), c.topic) << '"' << c.keyword << '"';
    ASSERT_EQ(index.entries().size(), 4u);
    EXPECT_EQ(index.entries()[1].keyword, "Level Editor");
}

TEST(HelpIndex, LeavesOutMalformedLinesAndKeepsTheRest)
{
    const HelpIndex index = HelpIndex::parse("Keys\tkeys.html\n"           // 1 fine
                                             "Robots elements.html\n"      // 2 no tab
                                             "\telements.html\n"           // 3 no keyword
                                             "Nothing\t\n"                 // 4 no page
                                             "Escape\t../../etc/passwd\n"  // 5 leaves the folder
                                             "Sub\tpages/keys.html\n"      // 6 a folder
                                             "Hidden\t.keys.html\n"        // 7 a dot file
                                             "Odd anchor\tkeys.html#a b\n" // 8 bad anchor
                                             "KEYS\tmenus.html\n"          // 9 given twice
                                             "Pause\tkeys.html#pause\n");  // 10 fine
    EXPECT_EQ(index.badLines(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(index.find("keys"), (HelpTopic{"keys.html", ""})); // the first of a repeated keyword
    EXPECT_EQ(index.find("pause"), (HelpTopic{"keys.html", "pause"}));
    EXPECT_EQ(index.find("Escape"), std::nullopt);
    EXPECT_EQ(index.entries().size(), 2u);
}

TEST(HelpIndex, LoadsFromAFileAndReportsOneThatCannotBeRead)
{
    test::TempDir dir;
    EXPECT_FALSE(loadHelpIndex(dir / "keywords.txt").has_value());
    EXPECT_FALSE(loadHelpIndex(dir.path()).has_value()); // a folder, not a file

    std::ofstream(dir / "keywords.txt", std::ios::binary) << Sample;
    const auto index = loadHelpIndex(dir / "keywords.txt");
    ASSERT_TRUE(index.has_value());
    EXPECT_EQ(index->find("Bombs"), (HelpTopic{"elements.html", "bombs"}));

    // Far beyond any index: refused rather than read.
    std::ofstream(dir / "huge.txt", std::ios::binary) << std::string(2u << 20, '#');
    EXPECT_FALSE(loadHelpIndex(dir / "huge.txt").has_value());
}

TEST(HelpIndex, HelpFolderIsTheDataFoldersHelpOrTheDataFolderItself)
{
    test::TempDir built; // the build's layout: data/help/
    std::filesystem::create_directories(built / "help");
    std::ofstream(built / "help" / HelpContentsPage) << "<html></html>";
    std::ofstream(built / HelpContentsPage) << "<html></html>";
    EXPECT_EQ(helpDirectoryOf(built.path()), built / "help");

    test::TempDir installed; // an installed copy: every file side by side
    std::ofstream(installed / HelpContentsPage) << "<html></html>";
    EXPECT_EQ(helpDirectoryOf(installed.path()), installed.path());

    test::TempDir empty; // no pages anywhere: the usual place, so the window can name it
    EXPECT_EQ(helpDirectoryOf(empty.path()), empty / "help");
}

} // namespace
} // namespace zx
