// The Qt programs' screenshots go through the file writer: the picture comes back as it was
// taken, in the format its name asks for, and a file that cannot be written leaves nothing.

#include <filesystem>

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "common/qt/picture_file.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

// Each test gets its own TempDir `dir`, so files written by one test never meet another test's
// checks; file() builds every path inside it.
class PictureFile : public ::testing::Test {
protected:
    // Runs once before the suite's tests, because a QPixmap cannot be made until a Qt GUI
    // application object exists.
    static void SetUpTestSuite() { test::ensureQtApplication("common_qt_picture_file_test"); }

    static QPixmap picture()
    {
        // Every one of the 3 × 2 pixels differs, for example (2,1) is qRgb(80, 100, 7), so a
        // flipped, shifted or cut-off picture fails the comparison.
        QImage image(3, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) image.setPixel(x, y, qRgb(40 * x, 100 * y, 7));
        return QPixmap::fromImage(image);
    }
    // The name may hold a folder part, as in "missing/shot.png", which is joined below `dir` as
    // given.
    QString file(const char* name) const { return QString::fromStdString((dir.path() / name).string()); }

    test::TempDir dir;
};

TEST_F(PictureFile, WritesThePictureInTheFormatItsNameAsksFor)
{
    const struct {
        const char* name;
        const char* format;
    } cases[] = {{"shot.png", "png"}, {"shot.bmp", "bmp"}, {"shot", "png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(savePicture(picture(), file(c.name)));
        QImageReader reader(file(c.name));
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        // Both sides are brought to RGB32 because QImage equality also compares formats, and a
        // picture read back from BMP or PNG may not come in the format it was saved from.
        const QImage read = reader.read().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(read, picture().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(PictureFile, AFailedWriteLeavesNoFileAndNoTemporary)
{
    // A folder called "shots" takes the place where the second call wants to write a file.
    fs::create_directory(dir.path() / "shots");
    EXPECT_FALSE(savePicture(picture(), file("missing/shot.png")));
    EXPECT_FALSE(savePicture(picture(), file("shots"))) << "a folder stands there";
    // Three ways to fail: the parent folder is missing, a folder stands at the name, and the
    // suffix names no known format.
    EXPECT_FALSE(savePicture(picture(), file("shot.unknown-format")));
    EXPECT_FALSE(fs::exists(dir.path() / "shot.unknown-format"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "shots"));
    // Any entry left in the folder whose name holds ".zxtmp-" counts as a leftover temporary,
    // whichever of the three calls left it.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".zxtmp-"), std::string::npos) << entry.path();
}

} // namespace
} // namespace zx
