/*
 * Checks the editor's export of a level as an 8-bit bitmap: header fields against the picture's
 * size, pixel rows against fields drawn one at a time, refusals that leave the folder as it was,
 * the 32-bit size limit, and the editor command's file dialog. The fixture parses the test sheet
 * and exports into a temporary folder, and exported() hands back the written bytes so tests can
 * read them by offset.
 */
#include <gtest/gtest.h>

#include "common/io/file_io.h"
#include "editor/bitmap_export.h"
#include "editor/editor_menu.h"
#include "editor/field_drawing.h"
#include "editor/fresh_level.h"
#include "editor/level_editor.h"
#include "tests/editor/editor_with_graphics.h"
#include "tests/support/level_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx {
namespace {

// Little-endian 32-bit value at byte offset at, as the bitmap header stores its sizes; b must hold
// at least at + 4 bytes.
std::uint32_t u32At(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

class BitmapExportTest : public ::testing::Test {
protected:
    BitmapExportTest()
    {
        const GraphicsFileRead read = parseGraphicsFile(test::testGraphicsFile(), WholeSheetMap);
        EXPECT_EQ(read.status, GraphicsReadStatus::Loaded);
        graphics = read.file;
    }
    // An unreadable file comes back as empty bytes, so the size assertions that follow fail
    // instead of reading past the end.
    Bytes exported(const Level& level)
    {
        EXPECT_TRUE(exportLevelBitmap(level, graphics, dir / "level.bmp", progress, messages));
        return readFileBytes(dir / "level.bmp").value_or(Bytes{});
    }

    test::TempDir dir;
    GraphicsFile graphics;
    ScriptedEditorHost::RecordingProgress progress;
    RecordingMessages messages;
};

TEST_F(BitmapExportTest, HeaderIsConsistentWithThePicture)
{
    const Bytes file = exported(makeEmptyLevel(20, 20));
    // A field is 32 pixels square, so 20 × 20 fields give 640 × 640 one-byte pixels: 1078 + 409600
    // = 410678 bytes.
    ASSERT_EQ(file.size(), 410678u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(u32At(file, 2), 410678u);
    // Pixels begin after the 14-byte file header, the 40-byte info header and a 256-entry colour
    // table of 4 bytes each: 14 + 40 + 1024 = 1078.
    EXPECT_EQ(u32At(file, 10), 1078u);
    EXPECT_EQ(u32At(file, 14), 40u);
    EXPECT_EQ(u32At(file, 18), 640u);
    EXPECT_EQ(u32At(file, 22), 640u);
    EXPECT_EQ(file[28], 8);
    EXPECT_EQ(u32At(file, 30), 0u);
    EXPECT_EQ(u32At(file, 34), 640u * 640u) << "image size of this picture, not the sheet's";
    EXPECT_TRUE(std::equal(graphics.colourTable.begin(), graphics.colourTable.end(), file.begin() + 54))
        << "the file's own colours";
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(test::filesIn(dir.path()), std::vector<std::string>{"level.bmp"}) << "no temporary file left";
}

// Walls around a random floor, with items and figures scattered over it, so that a field drawn
// in the wrong place shows.
Level scatteredLevel(std::int32_t width, std::int32_t height)
{
    Level level;
    RandomState random{};
    // A fixed seed makes fillFreshLevel give the same level on every run, which the stored
    // checksums depend on.
    seedRandom(random, 11);
    fillFreshLevel(level, width, height, random);
    // Items go on every seventh field that is floor, with kinds 1 to 11; actors go on every fifth,
    // alternating between the two values the small case marks as robot and Pelko.
    for (std::size_t i = 0; i < level.fields.size(); ++i) {
        if (i % 7 == 3 && groundType(level.fields[i]) == GroundFloor)
            setItemKind(level.fields[i], 1 + static_cast<std::uint32_t>(i % 11));
        if (i % 5 == 1) level.actors[i] = i % 2 == 0 ? 0x22 : 0x11;
    }
    return level;
}

// 64-bit FNV-1a over the whole file, header and colour table included, so any changed byte changes
// the checksum.
std::uint64_t fnv1a(const Bytes& bytes)
{
    std::uint64_t h = 0xCBF29CE484222325u;
    for (const std::uint8_t b : bytes) h = (h ^ b) * 0x100000001B3u;
    return h;
}

TEST_F(BitmapExportTest, RowsBottomUpAsTheFieldsAreDrawn)
{
    Level small = test::levelFromRows({"#####", "#...#", "#...#", "#####"});
    test::putItem(small, 2, 1, ItemDiamond, 3, 4);
    test::actorAt(small, 1, 0) = 0x22; // a robot in the top row: only its lower half
    test::actorAt(small, 3, 2) = 0x11; // Pelko: his upper half reaches row 1
    struct Case {
        const char* name;
        Level level;
        std::uint64_t checksum; // of the files these levels have always given
    } cases[] = {
        {"small", small, 0x7B0D091765ECDA2Bu},
        {"a field row per band", scatteredLevel(256, 3), 0xBDCF712EE8F7F71Eu},
        {"wider than a field row per band", scatteredLevel(300, 2), 0xC65966B5FFE04214u},
        {"wider than a band", scatteredLevel(9000, 1), 0x71E14BF82AB7EEFCu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Level& level = c.level;
        const Bytes file = exported(level);
        ASSERT_EQ(file.size(), levelBitmapFileSize(level.width, level.height));
        EXPECT_EQ(fnv1a(file), c.checksum);

        IndexedImage field(32, 32);
        const auto rowBytes = static_cast<std::size_t>(level.width) * 32;
        const std::int32_t rows = level.height * 32;
        for (std::int32_t n = 0; n < rows; ++n) { // picture row from the top
            // Bitmaps store rows bottom up, and a row holds width × 32 bytes, always a multiple of
            // four, so there is no padding. For the 5 × 4 small level, rows = 128 and rowBytes =
            // 160, so picture row 0 starts at 1078 + 127 × 160 = 21398.
            const std::size_t at = 1078 + static_cast<std::size_t>(rows - 1 - n) * rowBytes;
            for (std::int32_t x = 0; x < level.width; ++x) {
                // The field at column x and field row n / 32 is drawn alone; its pixel row n % 32
                // must equal the 32 bytes at column x × 32 of that file row.
                drawField(level, graphics.sheet, field, x, n / 32);
                const auto inFile = file.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(x) * 32);
                ASSERT_TRUE(std::equal(field.row(n % 32), field.row(n % 32) + 32, inFile))
                    << "picture row " << n << ", field column " << x;
            }
        }
        // The progress bar runs through 0 .. 32H - 1 as the rows are written.
        EXPECT_TRUE(progress.opened);
        EXPECT_TRUE(progress.closed);
        // For the small level rows = 128, so the positions must run 0 to 127 in order, one per
        // written row.
        EXPECT_EQ(progress.rangeMax, rows - 1);
        ASSERT_EQ(progress.positions.size(), static_cast<std::size_t>(rows));
        for (std::size_t i = 0; i < progress.positions.size(); ++i)
            EXPECT_EQ(progress.positions[i], static_cast<std::int32_t>(i));
        // The cases share the fixture's progress recorder, so it is reset before the next export.
        progress = {};
    }
}

TEST_F(BitmapExportTest, RefusalsAndFailuresWriteNothing)
{
    // A folder where the file would go: the export cannot write there, and the checks below
    // confirm the folder survives.
    std::filesystem::create_directory(dir / "taken.bmp");
    const Level level = makeEmptyLevel(20, 20);
    const Level wide = makeEmptyLevel(4194304, 1); // 4 GiB of pixels: past the header's 32-bit sizes
    const struct {
        const char* name;
        const Level& level;
        bool withGraphics;
        std::filesystem::path path;
        const char* says;
    } cases[] = {
        {"no graphics file", level, false, dir / "a.bmp", "Error on opening a file!"},
        {"too large for the format", wide, true, dir / "a.bmp", LevelTooLargeForBitmap},
        {"no such folder", level, true, dir / "missing" / "a.bmp", "Cannot create file!"},
        // An existing file is replaced only by a complete picture.
        {"a folder in the way", level, true, dir / "taken.bmp", "Cannot create file!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        progress = {};
        // Without graphics the export gets a default-constructed GraphicsFile and must refuse with
        // the open error.
        const GraphicsFile& used = c.withGraphics ? graphics : GraphicsFile{};
        EXPECT_FALSE(exportLevelBitmap(c.level, used, c.path, progress, messages));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.says);
        EXPECT_EQ(messages.shown[0].caption, "Error");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Stop);
        EXPECT_FALSE(progress.opened);
        EXPECT_EQ(test::filesIn(dir.path()), std::vector<std::string>{"taken.bmp"});
        EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.bmp"));
    }
}

// The cases agree with the whole file size 1078 + (32w)(32h) staying within 4294967295: 4194302 ×
// 1 gives 4294965248 + 1078, which fits, while 4194303 × 1 gives 4294966272 + 1078 = 4294967350,
// which does not.
TEST(BitmapExportSize, MustFitTheHeadersThirtyTwoBitSizes)
{
    const struct {
        std::int32_t width, height;
        bool fits;
    } cases[] = {
        {256, 256, true},    {4194302, 1, true},    {4194303, 1, false},
        {4194304, 1, false}, {1, 4194303, false},   {2048, 2047, true},
        {2048, 2048, false}, {65536, 65536, false}, {0x7FFFFFFF, 0x7FFFFFFF, false},
    };
    for (const auto& c : cases) EXPECT_EQ(levelFitsBitmap(c.width, c.height), c.fits) << c.width << " x " << c.height;
}

TEST(BitmapExportCommand, DialogRemembersItsPathAndLeavesTheLevelsFileAlone)
{
    test::EditorWithGraphics started;
    auto& [dir, host, editor] = started;
    editor.document().setModified(true);
    host.title = "kept";

    // A nullopt choice is a cancelled dialog.
    host.fileChoices.push_back(std::nullopt);
    editor.onCommand(EdCmdSaveBitmap);
    EXPECT_FALSE(host.progress.opened) << "cancelled: no progress window";

    const auto path = (dir / "shot.bmp").string();
    host.fileChoices.push_back(FileChoice{path, "shot.bmp"});
    editor.onCommand(EdCmdSaveBitmap);
    // The editor's level here is 40 × 40 fields, so the file is 1078 + 1280 × 1280 = 1639478
    // bytes.
    EXPECT_EQ(std::filesystem::file_size(path), levelBitmapFileSize(40, 40));
    host.fileChoices.push_back(std::nullopt);
    editor.onCommand(EdCmdSaveBitmap);
    ASSERT_EQ(host.fileDialogs.size(), 3u);
    EXPECT_EQ(host.fileDialogs[2].initialFile, path);
    // Exporting is not saving: the level keeps its modified mark and gets no path or title, and
    // the window title set before stays.
    EXPECT_TRUE(editor.document().modified());
    EXPECT_TRUE(editor.document().path().empty());
    EXPECT_TRUE(editor.document().fileTitle().empty());
    EXPECT_EQ(host.title, "kept");
}

TEST(BitmapExportCommand, ALevelWithANameProposesThatNameForItsPicture)
{
    test::EditorWithGraphics started;
    auto& [dir, host, editor] = started;
    host.fileChoices.push_back(FileChoice{(dir / "MyLevel.zxl").string(), "MyLevel.zxl"});
    editor.onCommand(EdCmdSaveAs);

    // The picture goes into a different folder from the level, so the next proposal shows which
    // folder is remembered.
    host.fileChoices.push_back(FileChoice{(dir / "pictures" / "shot.bmp").string(), "shot.bmp"});
    std::filesystem::create_directories(dir / "pictures");
    editor.onCommand(EdCmdSaveBitmap);
    host.fileChoices.push_back(std::nullopt);
    editor.onCommand(EdCmdSaveBitmap);
    ASSERT_EQ(host.fileDialogs.size(), 3u);
    EXPECT_EQ(host.fileDialogs[1].initialFile, "MyLevel.bmp") << "where pictures go";
    EXPECT_EQ(host.fileDialogs[2].initialFile, (dir / "pictures" / "MyLevel.bmp").string())
        << "where the last picture went";
}

TEST(BitmapExportCommand, WithoutGraphicsNothingIsAsked)
{
    test::TempDir dir;
    ScriptedEditorHost host;
    LevelEditor editor(host, host.features());
    // The graphics path names a file the fresh folder does not hold, so the editor starts without
    // graphics; its start-up messages are cleared so that only the export's are counted.
    editor.onCreate(1, dir / "Zarnix.gfx");
    host.messages.shown.clear();
    editor.onCommand(EdCmdSaveBitmap);
    ASSERT_EQ(host.messages.shown.size(), 1u);
    EXPECT_EQ(host.messages.shown[0].text, "Error on opening a file!");
    EXPECT_TRUE(host.fileDialogs.empty());
}

} // namespace
} // namespace zx
