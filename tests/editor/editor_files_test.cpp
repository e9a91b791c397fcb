#include <gtest/gtest.h>

#include <filesystem>

#include "common/ui/recording_messages.h"
#include "editor/editor_files.h"
#include "tests/support/level_file_bytes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

// The editor says the same as the game about its graphics file, but with the error icon.
TEST(EditorFiles, AGraphicsFileThatCannotBeUsedIsReportedWithTheErrorIcon)
{
    test::TempDir dir;
    test::writeBytes(dir / "small.gfx", encodeGraphicsFile(Sheet(4, 2), Palette{})); // fine for the installer only
    for (const char* file : {"missing.gfx", "small.gfx"}) {
        SCOPED_TRACE(file);
        RecordingMessages messages;
        const GraphicsFile graphics = loadEditorGraphics(dir / file, messages);
        EXPECT_FALSE(graphics.hasSheet());
        EXPECT_EQ(graphics.fileColours, Palette{});
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Error on opening a file!");
        EXPECT_EQ(messages.shown[0].caption, "Error");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Stop);
    }

    test::writeBytes(dir / "Zarnix.gfx", test::testGraphicsFile());
    RecordingMessages messages;
    EXPECT_TRUE(loadEditorGraphics(dir / "Zarnix.gfx", messages).hasSheet());
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace zx
