#pragma once
// The programs' texts and file names are UTF-8 bytes; Qt's are Unicode. These convert at the
// boundary. Stored text that is not UTF-8 shows as Windows-1252 rather than as replacement marks.

#include <string>
#include <string_view>

#include <QString>

#include "common/text/utf8.h"

namespace zx {

inline QString qtText(std::string_view text)
{
    const std::string shown = displayUtf8(text);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

inline std::string utf8Bytes(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace zx
