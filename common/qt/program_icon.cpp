/*
 * Builds one icon from the PNG files in the data directory's icons folder, adding each size from
 * 16 to 256 whose file exists.
 */
#include "common/qt/program_icon.h"

#include <string>

namespace zx {

QIcon programIcon(const std::filesystem::path& dataDirectory, std::string_view program)
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::filesystem::path file =
            dataDirectory / "icons" / (std::string(program) + "-" + std::to_string(size) + ".png");
        std::error_code ec;
        // A failed check counts as an absent file, so a missing folder yields a null icon rather
        // than an exception.
        if (std::filesystem::is_regular_file(file, ec)) icon.addFile(QString::fromStdString(file.string()));
    }
    return icon;
}

} // namespace zx
