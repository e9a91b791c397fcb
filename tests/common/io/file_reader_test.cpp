/*
 * Checks the file readers against every kind of path a user could name: regular files and links to
 * them, missing paths, folders, named pipes, devices, sockets and files past a size cap. Each Case
 * builds its path in a fresh temporary folder and gives the status readWholeFile must report with
 * a cap of 10 bytes. readFileBytes and fileSize must succeed for exactly the regular files,
 * oversized or not. The last test runs as an ordinary user to tell an unreadable file from a
 * missing one.
 */
#include <fstream>
#include <functional>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/io/file_io.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

// Writes text in binary mode so the file holds exactly those bytes.
void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

struct Case {
    const char* what;
    // Receives the fresh temporary folder and returns the path to read, creating whatever that
    // path needs.
    std::function<fs::path(const fs::path&)> arrange;
    ReadStatus status;
};

// Every file a user can name goes through these readers: none of these may block, and only a
// regular file is ever read.
TEST(FileReader, ReadsOnlyRegularFilesAndNeverBlocks)
{
    const Case cases[] = {
        {"regular file",
         [](const fs::path& d) {
             put(d / "a.zxl", "LEVEL");
             return d / "a.zxl";
         },
         ReadStatus::Read},
        {"link to a regular file",
         [](const fs::path& d) {
             put(d / "a.zxl", "LEVEL");
             // Uses a relative target, which resolves against the link's own folder.
             fs::create_symlink("a.zxl", d / "b.zxl");
             return d / "b.zxl";
         },
         ReadStatus::Read},
        {"missing", [](const fs::path& d) { return d / "none.zxl"; }, ReadStatus::Missing},
        {"missing folder", [](const fs::path& d) { return d / "none/a.zxl"; }, ReadStatus::Missing},
        {"directory", [](const fs::path& d) { return d; }, ReadStatus::NotAFile},
        {"named pipe without a writer",
         [](const fs::path& d) {
             ::mkfifo((d / "pipe.zxl").c_str(), 0600);
             // Opening a pipe for reading with no writer waits for one, so the expected NotAFile
             // shows the reader turns it away without hanging.
             return d / "pipe.zxl";
         },
         ReadStatus::NotAFile},
        {"device", [](const fs::path&) { return fs::path("/dev/zero"); }, ReadStatus::NotAFile},
        {"socket",
         [](const fs::path& d) {
             // Binding creates a socket file at the path, and the file stays after close, so the
             // reader meets a socket entry with nothing listening.
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string name = (d / "sock").string();
             // Copies at most sizeof sun_path - 1 bytes, so the last byte keeps the zero from the
             // value-initialised address.
             name.copy(address.sun_path, sizeof address.sun_path - 1);
             ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address);
             ::close(s);
             return d / "sock";
         },
         ReadStatus::NotAFile},
        {"over the cap",
         [](const fs::path& d) {
             // Writes 11 bytes, one over the cap of 10 that readWholeFile is given below.
             put(d / "big.ini", std::string(11, 'x'));
             return d / "big.ini";
         },
         ReadStatus::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path path = c.arrange(dir.path());
        const WholeFile whole = readWholeFile(path, 10);
        EXPECT_EQ(whole.status, c.status);
        const bool readable = c.status == ReadStatus::Read;
        // readFileBytes and fileSize get no cap here, so an oversized regular file still reads and
        // reports its size.
        EXPECT_EQ(readFileBytes(path).has_value(), readable || c.status == ReadStatus::TooLarge);
        EXPECT_EQ(fileSize(path).has_value(), readable || c.status == ReadStatus::TooLarge);
        if (readable) EXPECT_EQ(std::string(whole.bytes.begin(), whole.bytes.end()), "LEVEL");
        else EXPECT_TRUE(whole.bytes.empty());
    }
}

TEST(FileReader, ReadFileBytesStopsAtItsLimit)
{
    test::TempDir dir;
    put(dir / "a.zxl", "0123456789");
    // A limit of 4 returns only the first 4 bytes, while fileSize still reports all 10.
    const auto head = readFileBytes(dir / "a.zxl", 4);
    ASSERT_TRUE(head);
    EXPECT_EQ(std::string(head->begin(), head->end()), "0123");
    EXPECT_EQ(fileSize(dir / "a.zxl"), 10u);
}

TEST(FileReader, UnreadableFileIsToldApartFromAMissingOne)
{
    test::TempDir dir;
    // Mode 0711 lets other users pass through the folder but not list it.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    put(dir / "QuorvelSoft.ini", "[Zarnix]\n");
    // Mode 0200 lets only the owner write and gives no read permission.
    fs::permissions(dir / "QuorvelSoft.ini", fs::perms::owner_write);
    const fs::path path = dir / "QuorvelSoft.ini";
    const int status = test::asOrdinaryUser([&] {
        // The ordinary user cannot read the administrator's file; as the owner it is mode 0200.
        return static_cast<int>(readWholeFile(path, 1000).status);
    });
    EXPECT_EQ(status, static_cast<int>(ReadStatus::Unreadable));
}

} // namespace
} // namespace zx
