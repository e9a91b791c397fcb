// Our help pages as written and as the build installs them: the keywords the programs ask for
// are there, every keyword and every link leads to a page and a place that exist, and the build
// copies every page into the data directory.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/help/help_index.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

const fs::path Pages = ZX_HELP_PAGES_DIR;

std::string readText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The quoted values that follow each occurrence of `prefix` (such as `href="`) in the text.
std::vector<std::string> quotedAfter(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> values;
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        const std::size_t begin = at + prefix.size();
        const std::size_t end = text.find('"', begin);
        if (end == std::string::npos) break;
        values.push_back(text.substr(begin, end - begin));
    }
    return values;
}

// Every page of the folder with the anchors it defines.
std::map<std::string, std::set<std::string>> pagesWithAnchors()
{
    std::map<std::string, std::set<std::string>> pages;
    for (const auto& entry : fs::directory_iterator(Pages)) {
        if (entry.path().extension() != ".html") continue;
        const std::string text = readText(entry.path());
        auto& anchors = pages[entry.path().filename().string()];
        for (const std::string& name : quotedAfter(text, "<a name=\"")) anchors.insert(name);
    }
    return pages;
}

TEST(HelpPages, KeywordsLeadToPagesAndPlacesThatExist)
{
    const auto index = loadHelpIndex(Pages / HelpIndexFile);
    ASSERT_TRUE(index.has_value());
    EXPECT_TRUE(index->badLines().empty()) << "first bad line: " << index->badLines().front();
    // Asked for by the game's option dialogs and by the editor's Help menu.
    EXPECT_TRUE(index->find("New Game").has_value());
    EXPECT_TRUE(index->find("Level Editor").has_value());

    const auto pages = pagesWithAnchors();
    ASSERT_TRUE(pages.count(HelpContentsPage));
    ASSERT_TRUE(pages.count(HelpUsingHelpPage));
    for (const HelpIndexEntry& entry : index->entries()) {
        const auto page = pages.find(entry.topic.page);
        ASSERT_NE(page, pages.end()) << entry.keyword;
        if (!entry.topic.anchor.empty()) {
            EXPECT_TRUE(page->second.count(entry.topic.anchor)) << entry.keyword;
        }
    }
}

TEST(HelpPages, LinksStayInsideTheHelpAndLeadToPlacesThatExist)
{
    const auto pages = pagesWithAnchors();
    std::set<std::string> linkedTo;
    for (const auto& [name, anchors] : pages) {
        const std::string text = readText(Pages / name);
        for (const std::string& target : quotedAfter(text, "href=\"")) {
            const std::size_t hash = target.find('#');
            const std::string page = hash == std::string::npos ? target : target.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? "" : target.substr(hash + 1);
            const std::string file = page.empty() ? name : page;
            ASSERT_TRUE(isHelpPageName(file)) << name << ": " << target;
            const auto linked = pages.find(file);
            ASSERT_NE(linked, pages.end()) << name << ": " << target;
            if (!anchor.empty()) {
                EXPECT_TRUE(linked->second.count(anchor)) << name << ": " << target;
            }
            linkedTo.insert(file);
        }
    }
    // No page is left without a way to it.
    for (const auto& [name, anchors] : pages) {
        if (name != HelpContentsPage) {
            EXPECT_TRUE(linkedTo.count(name)) << name << " is linked from nowhere";
        }
    }
}

TEST(HelpPages, TheBuildInstallsEveryFileIntoTheDataDirectory)
{
    const char* data = std::getenv("ZARNIX_DATA_DIR");
    ASSERT_NE(data, nullptr);
    for (const auto& entry : fs::directory_iterator(Pages)) {
        const fs::path installed = fs::path(data) / "help" / entry.path().filename();
        ASSERT_TRUE(fs::exists(installed)) << installed;
        EXPECT_EQ(readText(installed), readText(entry.path())) << installed;
    }
}

} // namespace
} // namespace zx
