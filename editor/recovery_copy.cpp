/*
 * Turns a RecoveryCopy into bytes and back: a tag, the version, the write time split into two
 * 32-bit halves, a flags word, two length-prefixed texts, then the level in its own encoding
 * filling the rest. Parsing rejects the whole copy on a wrong tag, another version, an overlong or
 * cut-short text, or a level that is not of kind U.
 */
#include "editor/recovery_copy.h"

#include <utility>

#include "common/level/level_file.h"

namespace zx {

namespace {

constexpr const char* Magic = "ZXRC";
constexpr std::uint32_t SaveEnabledFlag = 1;
// Longer names than any file system gives: a length beyond them means a damaged copy.
constexpr std::uint32_t LongestText = 4096;

void putText(Bytes& out, const std::string& text)
{
    putU32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Refuses a length above LongestText before taking any bytes, so a damaged length word cannot ask
// for a huge string; on failure `text` is left as it was.
bool takeText(ByteReader& in, std::string& text)
{
    std::uint32_t length = 0;
    std::span<const std::uint8_t> bytes;
    if (!in.u32(length) || length > LongestText || !in.take(length, bytes)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

} // namespace

Bytes encodeRecoveryCopy(const RecoveryCopy& copy)
{
    Bytes out;
    putTag(out, Magic, 4);
    putU32(out, RecoveryCopyVersion);
    // The signed time goes through uint64 so its bits survive the split; a writtenAt of 2^32 + 5
    // is written as low 5, high 1.
    const auto when = static_cast<std::uint64_t>(copy.writtenAt);
    putU32(out, static_cast<std::uint32_t>(when));
    putU32(out, static_cast<std::uint32_t>(when >> 32));
    putU32(out, copy.saveEnabled ? SaveEnabledFlag : 0);
    putText(out, copy.path);
    putText(out, copy.fileTitle);
    const Bytes level = encodeLevel(copy.level);
    out.insert(out.end(), level.begin(), level.end());
    return out;
}

std::optional<RecoveryCopy> parseRecoveryCopy(std::span<const std::uint8_t> bytes)
{
    ByteReader in(bytes);
    RecoveryCopy copy;
    std::uint32_t version = 0;
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::uint32_t flags = 0;
    if (!in.expect(Magic, 4) || !in.u32(version) || version != RecoveryCopyVersion) return std::nullopt;
    if (!in.u32(low) || !in.u32(high) || !in.u32(flags)) return std::nullopt;
    if (!takeText(in, copy.path) || !takeText(in, copy.fileTitle)) return std::nullopt;
    copy.writtenAt = static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
    copy.saveEnabled = (flags & SaveEnabledFlag) != 0;

    std::span<const std::uint8_t> rest;
    // Everything after the texts is taken as the level, and parseLevel decides whether it is
    // whole.
    in.take(in.remaining(), rest);
    LevelReadOutcome read = parseLevel(rest);
    if (read.status != LevelReadStatus::Ok || read.kind != LevelFileKind::U) return std::nullopt;
    copy.level = std::move(read.level);
    return copy;
}

} // namespace zx
