#pragma once
// Pictures of windows (the programs' --screenshot) are files like any other: they are written
// through the file writer, so a failed picture never leaves half a file behind.

#include <QString>

class QPixmap;

namespace zx {

// Writes the picture in the format its name's ending names (PNG without one). False if it could
// not be encoded or written.
bool savePicture(const QPixmap& picture, const QString& file);

} // namespace zx
