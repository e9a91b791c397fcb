/*
 * Collects built-in PNG resources in six square sizes, 16 to 256 pixels, into one icon.
 */
#include "setup/qt/setup_icon.h"

#include <QString>

namespace zx {

QIcon setupIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/setup-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace zx
