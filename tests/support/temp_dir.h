#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zx::test {

// A fresh directory for one test, removed with everything in it when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The names of the files in a folder, sorted; none when it cannot be read.
std::vector<std::string> filesIn(const std::filesystem::path& where);

} // namespace zx::test
