/*
 * Tests the atomic file writer against real folders: each case builds a situation in a fresh
 * temporary folder, writes through writeFileAtomically or a FileWriter, then inspects content,
 * permission bits, links and any names left behind. The table test runs arrange, the write and
 * check in that order for every case, and leftovers() is how cases spot a temporary that was not
 * removed. Later tests cover a writer abandoned by an exception, a process killed before commit, a
 * second write while a first writer is still open, and a full file system. One test runs the write
 * as an ordinary user; the full-disk test skips itself unless it can mount a file system.
 */
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/io/file_writer.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& p)
{
    // Binary mode keeps the bytes exactly as written; a missing file makes the stream fail, so the
    // range is empty and the result is an empty string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Creates the file or truncates an existing one; the temporary stream is flushed and closed at the
// end of the statement.
void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::span<const std::uint8_t> bytesOf(const std::string& s)
{
    // The span views the string's own storage, so it is only valid while that string lives; the
    // callers pass it on within the same full expression.
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

unsigned modeOf(const fs::path& p)
{
    // lstat reports a link itself rather than its target; on failure st stays zeroed and the
    // result is 0.
    struct stat st {};
    ::lstat(p.c_str(), &st);
    // Keeps the permission bits plus setuid, setgid and sticky, dropping the file-type bits.
    return st.st_mode & 07777;
}

// Names in the folder other than the ones the case made itself: a temporary left behind shows.
std::vector<std::string> leftovers(const fs::path& folder, std::initializer_list<const char*> expected)
{
    std::vector<std::string> extra;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        // A name is extra when it matches none of the expected names.
        if (std::find(expected.begin(), expected.end(), name) == expected.end()) extra.push_back(name);
    }
    return extra;
}

struct Case {
    const char* what;
    // Makes the situation in the folder; returns the path to write to.
    std::function<fs::path(const fs::path&)> arrange;
    // The result writeFileAtomically must return for this case; None means success.
    WriteFailure failure;
    // Checks what the folder holds afterwards.
    std::function<void(const fs::path&)> check;
};

TEST(FileWriter, KeepsLinksPermissionsAndOldContent)
{
    const Case cases[] = {
        {"new file, mode from the umask", [](const fs::path& d) { return d / "new.ini"; }, WriteFailure::None,
         [](const fs::path& d) {
             EXPECT_EQ(contentOf(d / "new.ini"), "NEW");
             // A new file gets 0666 minus the umask, e.g. umask 022 gives 0644, as a plain open()
             // with that mode would.
             EXPECT_EQ(modeOf(d / "new.ini"), 0666u & ~test::currentUmask());
             EXPECT_TRUE(leftovers(d, {"new.ini"}).empty());
         }},
        {"existing file keeps its mode",
         [](const fs::path& d) {
             put(d / "a.zxs", "OLD");
             // 0600 differs from what the umask would usually give, so the check below shows the
             // old mode was copied rather than recomputed.
             fs::permissions(d / "a.zxs", fs::perms::owner_read | fs::perms::owner_write);
             return d / "a.zxs";
         },
         WriteFailure::None,
         [](const fs::path& d) {
             EXPECT_EQ(contentOf(d / "a.zxs"), "NEW");
             EXPECT_EQ(modeOf(d / "a.zxs"), 0600u);
         }},
        {"symlink stays a link and its target is written",
         [](const fs::path& d) {
             fs::create_directory(d / "real");
             put(d / "real/level.zxl", "OLD");
             // The link target is relative, so it resolves from the link's folder; the writer must
             // place its temporary beside the real file, which the two leftovers checks confirm.
             fs::create_symlink("real/level.zxl", d / "link.zxl");
             return d / "link.zxl";
         },
         WriteFailure::None,
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "link.zxl"));
             EXPECT_EQ(contentOf(d / "real/level.zxl"), "NEW");
             EXPECT_TRUE(leftovers(d, {"real", "link.zxl"}).empty());
             EXPECT_TRUE(leftovers(d / "real", {"level.zxl"}).empty());
         }},
        {"chain of links and a dangling end",
         [](const fs::path& d) {
             // first is an absolute link to second, whose relative target does not exist; the
             // write has to follow both and create missing.ini at the end of the chain.
             fs::create_symlink(d / "second", d / "first");
             fs::create_symlink("missing.ini", d / "second");
             return d / "first";
         },
         WriteFailure::None,
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "first"));
             EXPECT_TRUE(fs::is_symlink(d / "second"));
             EXPECT_EQ(contentOf(d / "missing.ini"), "NEW");
         }},
        {"link loop",
         [](const fs::path& d) {
             // Two links pointing at each other can never resolve, so the writer has to give up
             // with CannotCreate instead of looping.
             fs::create_symlink("b", d / "a");
             fs::create_symlink("a", d / "b");
             return d / "a";
         },
         WriteFailure::CannotCreate,
         [](const fs::path& d) {
             EXPECT_TRUE(leftovers(d, {"a", "b"}).empty());
         }},
        {"write-protected file",
         [](const fs::path& d) {
             put(d / "saved.zxs", "OLD");
             // Mode 0440 gives the owner no write bit, so the writer refuses with NotWritable
             // instead of replacing the file through a rename.
             fs::permissions(d / "saved.zxs", fs::perms::owner_read | fs::perms::group_read);
             return d / "saved.zxs";
         },
         WriteFailure::NotWritable,
         [](const fs::path& d) {
             EXPECT_EQ(contentOf(d / "saved.zxs"), "OLD");
             EXPECT_TRUE(leftovers(d, {"saved.zxs"}).empty());
         }},
        {"a folder in the way",
         [](const fs::path& d) {
             // A directory at the destination must be reported and left in place, not replaced by
             // a rename.
             fs::create_directory(d / "Level01.zxl");
             return d / "Level01.zxl";
         },
         WriteFailure::NotAFile, [](const fs::path& d) { EXPECT_TRUE(fs::is_directory(d / "Level01.zxl")); }},
        {"a pipe in the way is not opened",
         [](const fs::path& d) {
             ::mkfifo((d / "pipe.ini").c_str(), 0600);
             // Opening a FIFO for writing blocks until a reader appears, so the writer has to
             // recognise it as NotAFile without opening it.
             return d / "pipe.ini";
         },
         WriteFailure::NotAFile, [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "pipe.ini")); }},
        {"missing folder", [](const fs::path& d) { return d / "nowhere/file.ini"; }, WriteFailure::CannotCreate,
         [](const fs::path& d) { EXPECT_FALSE(fs::exists(d / "nowhere")); }},
        {"stale temporaries of this file go, others and planted links stay",
         [](const fs::path& d) {
             // Stale temporaries are named after their destination with a random suffix; only
             // those belonging to x.ini may be removed.
             put(d / ".x.ini.zxtmp-abc123", "stale");
             put(d / ".y.ini.zxtmp-abc123", "another file's");
             put(d / "victim", "VICTIM");
             // A link with a temporary-like name points at victim; the check below shows victim's
             // content is not overwritten through it.
             fs::create_symlink("victim", d / ".x.ini.zxtmp-zzzzzz");
             return d / "x.ini";
         },
         WriteFailure::None,
         [](const fs::path& d) {
             EXPECT_FALSE(fs::exists(d / ".x.ini.zxtmp-abc123"));
             EXPECT_TRUE(fs::exists(d / ".y.ini.zxtmp-abc123"));
             EXPECT_EQ(contentOf(d / "victim"), "VICTIM");
             EXPECT_EQ(contentOf(d / "x.ini"), "NEW");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case keeps one case's files from affecting the next.
        test::TempDir dir;
        const fs::path destination = c.arrange(dir.path());
        EXPECT_EQ(writeFileAtomically(destination, bytesOf("NEW")), c.failure);
        c.check(dir.path());
    }
}

TEST(FileWriter, ReplacesALinkWithoutTouchingItsTargetWhenAsked)
{
    test::TempDir dir;
    put(dir / "zarnix", "PROGRAM");
    fs::create_symlink("zarnix", dir / "Level01.zxl");
    // With followLinks off, the link itself is replaced by a regular file while its target keeps
    // its content.
    EXPECT_EQ(writeFileAtomically(dir / "Level01.zxl", bytesOf("LEVEL"), {.followLinks = false}), WriteFailure::None);
    EXPECT_FALSE(fs::is_symlink(dir / "Level01.zxl"));
    EXPECT_EQ(contentOf(dir / "Level01.zxl"), "LEVEL");
    EXPECT_EQ(contentOf(dir / "zarnix"), "PROGRAM");
}

TEST(FileWriter, ReadOnlyFolderIsAFailureForAnOrdinaryUser)
{
    test::TempDir dir;
    fs::create_directory(dir / "ro");
    put(dir / "ro/QuorvelSoft.ini", "OLD");
    // The file itself is writable by everyone, so only the folder's missing write bit can make
    // this fail.
    fs::permissions(dir / "ro/QuorvelSoft.ini", fs::perms::all);
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
    const fs::path target = dir / "ro/QuorvelSoft.ini";
    // The administrator ignores permission bits, so the write is run as an ordinary user and its
    // result returned as an int.
    const int answer =
        test::asOrdinaryUser([&] { return static_cast<int>(writeFileAtomically(target, bytesOf("NEW"))); });
    EXPECT_EQ(answer, static_cast<int>(WriteFailure::CannotCreate));
    EXPECT_EQ(contentOf(target), "OLD");
    // Restores the folder's write bit so the temporary folder can be removed afterwards.
    fs::permissions(dir / "ro", fs::perms::owner_all);
}

TEST(FileWriter, AbandonedWriterLeavesNothingBehind)
{
    test::TempDir dir;
    put(dir / "level.bmp", "OLD");
    try {
        FileWriter writer(dir / "level.bmp");
        ASSERT_TRUE(writer.ok());
        // The temporary exists as soon as the writer is constructed, before anything is written.
        EXPECT_TRUE(fs::exists(writer.temporaryPath()));
        writer.write(bytesOf("half a picture"));
        // Leaving the scope by an exception without commit must make the writer's destructor
        // remove the temporary and leave the old file alone.
        throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
    }
    EXPECT_EQ(contentOf(dir / "level.bmp"), "OLD");
    EXPECT_TRUE(leftovers(dir.path(), {"level.bmp"}).empty());
}

TEST(FileWriter, KilledMidWriteLeavesTheOldFileAndTheNextWriteClearsUp)
{
    test::TempDir dir;
    const fs::path target = dir / "QuorvelSoft.ini";
    put(target, "OLD");
    int ready[2];
    // The pipe lets the parent wait until the child has written, so the kill lands after the
    // temporary holds data and before any rename.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // SIGKILL runs no destructor, so this child's temporary is left behind on purpose.
        FileWriter writer(target);
        writer.write(bytesOf(std::string(100000, 'n')));
        const char c = 'w';
        (void)!::write(ready[1], &c, 1);
        ::pause(); // killed here, before the rename
        ::_exit(0);
    }
    char c = 0;
    // Blocks until the child sends its one byte.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_EQ(contentOf(target), "OLD");
    // Exactly one extra name: the temporary of the killed writer.
    EXPECT_EQ(leftovers(dir.path(), {"QuorvelSoft.ini"}).size(), 1u); // the dead writer's temporary
    // The next write to the same file removes that dead writer's temporary, as the empty leftovers
    // check below shows.
    EXPECT_EQ(writeFileAtomically(target, bytesOf("NEW")), WriteFailure::None);
    EXPECT_EQ(contentOf(target), "NEW");
    EXPECT_TRUE(leftovers(dir.path(), {"QuorvelSoft.ini"}).empty());
}

TEST(FileWriter, KeepsALiveWritersTemporary)
{
    test::TempDir dir;
    FileWriter first(dir / "a.zxl");
    ASSERT_TRUE(first.ok());
    // This second write succeeds and must not remove the first writer's temporary while that
    // writer is still open.
    EXPECT_EQ(writeFileAtomically(dir / "a.zxl", bytesOf("SECOND")), WriteFailure::None);
    EXPECT_TRUE(fs::exists(first.temporaryPath()));
    first.write(bytesOf("FIRST"));
    // The later commit wins, so the file ends with FIRST even though SECOND was written in
    // between.
    EXPECT_TRUE(first.commit());
    EXPECT_EQ(contentOf(dir / "a.zxl"), "FIRST");
}

TEST(FileWriter, FullFileSystemKeepsTheOldFile)
{
    test::TempDir dir;
    const fs::path small = dir / "small";
    fs::create_directory(small);
    // Mounting needs administrator rights; without them the test is skipped rather than failed.
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs the administrator): " << std::strerror(errno);
    put(small / "level.bmp", "OLD");
    // 256 KiB cannot fit in the 64 KiB tmpfs, so the write fails part-way.
    const std::string big(256 * 1024, 'x');
    EXPECT_EQ(writeFileAtomically(small / "level.bmp", bytesOf(big)), WriteFailure::WriteFailed);
    EXPECT_EQ(contentOf(small / "level.bmp"), "OLD");
    // The failed write removes its partial temporary and leaves the old file as it was.
    EXPECT_TRUE(leftovers(small, {"level.bmp"}).empty());
    ::umount(small.c_str());
}

} // namespace
} // namespace zx
