#pragma once
// The programs' texts are Windows Latin-1 bytes, as their files and tables hold them; Qt's are
// Unicode. These convert at the boundary.

#include <string>
#include <string_view>

#include <QString>

namespace zx {

inline QString latin1Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string latin1Bytes(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Controls are found by their dialog ids, as the dialog's template names them.
inline QString controlName(int id) { return QString::number(id); }

} // namespace zx
