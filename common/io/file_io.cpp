#include "common/io/file_io.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace zx {

std::optional<std::uint64_t> fileSize(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto end = in.tellg();
    if (end < 0) return std::nullopt;
    return static_cast<std::uint64_t>(end);
}

std::optional<Bytes> readFileBytes(const std::filesystem::path& path, std::uint64_t maxBytes)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    const auto size = fileSize(path);
    if (!size) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(std::min(*size, maxBytes)));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool writeFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::filesystem::path temp = path;
    temp += ".zxtmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

void putU32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putTag(Bytes& out, const char* tag, std::size_t length)
{
    out.insert(out.end(), tag, tag + length);
}

bool ByteReader::take(std::size_t n, std::span<const std::uint8_t>& out)
{
    if (remaining() < n) return false;
    out = bytes_.subspan(pos_, n);
    pos_ += n;
    return true;
}

bool ByteReader::u32(std::uint32_t& out)
{
    std::span<const std::uint8_t> b;
    if (!take(4, b)) return false;
    out = std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
          (std::uint32_t{b[3]} << 24);
    return true;
}

bool ByteReader::i32(std::int32_t& out)
{
    std::uint32_t v = 0;
    if (!u32(v)) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool ByteReader::expect(const void* data, std::size_t n)
{
    std::span<const std::uint8_t> b;
    if (!take(n, b)) return false;
    return std::memcmp(b.data(), data, n) == 0;
}

} // namespace zx
