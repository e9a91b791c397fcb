/*
 * Encodes the picture entirely in memory first and only then hands the finished bytes to the file
 * writer, so a failed encoding never opens or touches the target file.
 */
#include "common/qt/picture_file.h"

#include <cstdint>
#include <filesystem>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>

#include "common/io/file_io.h"

namespace zx {

bool savePicture(const QPixmap& picture, const QString& file)
{
    const QByteArray suffix = QFileInfo(file).suffix().toUtf8();
    QByteArray encoded;
    QBuffer buffer(&encoded);
    // No suffix means PNG; if the buffer cannot open or Qt cannot encode in the named format,
    // false returns before any file is written.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, suffix.isEmpty() ? "PNG" : suffix.constData()))
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(encoded.constData());
    const std::filesystem::path path(QFile::encodeName(file).toStdString());
    return writeFileReplacing(path, {bytes, static_cast<std::size_t>(encoded.size())});
}

} // namespace zx
