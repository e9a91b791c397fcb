// Any text as the help's keyword index: every entry it keeps names a page inside the help folder
// and is found again by its own keyword; every other line that is not blank or a comment is
// listed as bad, in order.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/help/help_index.h"

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zx::HelpIndex index = zx::HelpIndex::parse(text);

    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    check(index.entries().size() + index.badLines().size() <= lines);
    const auto& bad = index.badLines();
    check(std::adjacent_find(bad.begin(), bad.end(), [](int a, int b) { return a >= b; }) == bad.end());
    check(bad.empty() || (bad.front() >= 1 && static_cast<std::size_t>(bad.back()) <= lines));

    for (const zx::HelpIndexEntry& entry : index.entries()) {
        check(zx::isHelpPageName(entry.topic.page));
        check(index.find(entry.keyword) == entry.topic);
        check(!zx::foldHelpKeyword(entry.keyword).empty());
    }
    (void)index.find(text.substr(0, 64));
    return 0;
}
