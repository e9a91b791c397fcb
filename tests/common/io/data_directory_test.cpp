// Where the programs find their data: an installed game started from anywhere uses its own
// folder; the build tree and the environment come after.

#include "common/io/data_directory.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

void holdData(const fs::path& dir)
{
    fs::create_directories(dir);
    std::ofstream(dir / "Zarnix.gfx") << "x";
}

TEST(DataDirectory, TheProgramsOwnFolderComesFirst)
{
    test::TempDir root;
    const fs::path installed = root / "Spiele" / "100% Zärnix 日本";
    const fs::path elsewhere = root / "elsewhere";
    holdData(elsewhere);
    holdData(root / "env");
    fs::create_directories(installed);
    // Without data beside it, the current folder still serves (the original's way).
    EXPECT_EQ(findDataDirectory({elsewhere, installed, root / "env"}), elsewhere);
    holdData(installed);
    EXPECT_EQ(findDataDirectory({elsewhere, installed, root / "env"}), installed);

    // A program in bin/ finds the data in ../share/zarnix.
    holdData(root / "usr" / "share" / "zarnix");
    fs::create_directories(root / "usr" / "bin");
    EXPECT_EQ(findDataDirectory({elsewhere, root / "usr" / "bin", std::nullopt}), root / "usr" / "share" / "zarnix");
}

} // namespace
} // namespace zx
