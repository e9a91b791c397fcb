/*
 * Makes one directory per TempDir under the system temporary directory, named by process id and a
 * counter shared by the whole process, so parallel test programs and several TempDirs in one
 * program never share a name. Each directory is removed with its contents when its TempDir goes;
 * filesIn lists a folder's entry names in sorted order.
 */
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

namespace zx::test {

TempDir::TempDir()
{
    // Atomic, so TempDirs made on different threads still get different numbers.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("zarnix-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears anything left under the same name by an earlier process that had the same pid.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code form keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> filesIn(const std::filesystem::path& where)
{
    std::vector<std::string> names;
    std::error_code ec;
    // Stops at the first error and returns the names read so far; directories are listed as well
    // as files.
    for (std::filesystem::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace zx::test
