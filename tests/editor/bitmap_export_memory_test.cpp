// Memory running out anywhere in the editor's bitmap export: the command reports it, the level
// stays as it was with its changes, the old picture file is untouched and no temporary file is
// left behind. Every allocation the command makes is failed in turn.
//
// This program replaces the global allocation functions, so it is a test program of its own.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>

#include "common/io/file_io.h"
#include "editor/bitmap_export.h"
#include "editor/editor_menu.h"
#include "editor/level_editor.h"
#include "tests/editor/editor_with_graphics.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace {

// -1: allocations succeed; n ≥ 0: the allocation after n more fails, once.
std::atomic<long> allocationsBeforeFailure{-1};
std::atomic<bool> allocationFailed{false};

void* allocate(std::size_t size) noexcept
{
    if (allocationsBeforeFailure.load() >= 0 && allocationsBeforeFailure.fetch_sub(1) == 0) {
        allocationFailed = true;
        return nullptr;
    }
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(std::size_t size)
{
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}

} // namespace

// Every form that pairs with free(), so no allocation here is released by another allocator.
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace zx {
namespace {

TEST(BitmapExportMemory, RunningOutAnywhereKeepsTheLevelAndTheOldFile)
{
    test::EditorWithGraphics started;
    auto& [dir, host, editor] = started;
    editor.document().setModified(true);
    const Level level = editor.document().level();
    const auto bitmap = dir / "shot.bmp";
    const std::string oldPicture = "the picture saved before";

    long failures = 0;
    for (long n = 0;; ++n) {
        SCOPED_TRACE(n);
        {
            std::ofstream(bitmap, std::ios::binary | std::ios::trunc) << oldPicture;
        }
        host.messages.shown.clear();
        host.progress = {};
        host.fileChoices.assign(1, FileChoice{bitmap.string(), "shot.bmp"});
        allocationFailed = false;
        allocationsBeforeFailure = n;
        editor.onCommand(EdCmdSaveBitmap);
        allocationsBeforeFailure = -1;
        if (!allocationFailed) {
            // Past the last allocation: the export went through.
            EXPECT_EQ(std::filesystem::file_size(bitmap), levelBitmapFileSize(level.width, level.height));
            break;
        }
        ++failures;
        ASSERT_EQ(host.messages.shown.size(), 1u);
        EXPECT_EQ(host.messages.shown[0].text, NotEnoughMemoryForBitmap);
        EXPECT_EQ(host.progress.opened, host.progress.closed) << "no progress window left open";
        EXPECT_EQ(test::filesIn(dir.path()), (std::vector<std::string>{"Zarnix.gfx", "shot.bmp"}));
        const auto kept = readFileBytes(bitmap).value_or(Bytes{});
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), oldPicture.begin(), oldPicture.end()))
            << "the old picture kept";
        EXPECT_TRUE(editor.document().modified());
        EXPECT_TRUE(editor.document().level() == level);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(failures, 0) << "the export allocates; some failure must have been tried";
}

} // namespace
} // namespace zx
