// Any bytes as a file the installer expands: the expansion either gives a file of exactly the
// length the SZDD header promises (or the plain file's own bytes) or reports a failure and leaves
// nothing behind, neither a destination nor its part file.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/io/file_io.h"
#include "setup/mspack/lz_expander_mspack.h"

namespace {

void check(bool ok)
{
    if (!ok) std::abort();
}

void removeFolder();

// One folder for the whole run, as drive D: of the installer; removed at exit.
const std::filesystem::path& folder()
{
    static const std::filesystem::path dir = [] {
        // The expander works on real files: in a memory file system, unless TMPDIR names a place,
        // a run is some fifteen times faster than on a disk.
        std::error_code ec;
        const bool inMemory = !std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ec);
        const std::filesystem::path base =
            inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        auto made = base / ("zx_szdd_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    // Registered once the path exists, so it runs before the path is destroyed.
    [[maybe_unused]] static const int registered = std::atexit(removeFolder);
    return dir;
}

void removeFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
}

std::uint32_t le32(const std::uint8_t* p)
{
    std::uint32_t value = 0;
    zx::ByteReader({p, 4}).u32(value);
    return value;
}

// Where the header keeps the expanded length, or 0 for a file the expander copies as it is.
std::size_t lengthOffset(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::array<std::uint8_t, 8> Szdd{'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
    static constexpr std::array<std::uint8_t, 8> QBasic{'S', 'Z', ' ', 0x88, 0xF0, 0x27, 0x33, 0xD1};
    if (size >= 8 && std::memcmp(data, Szdd.data(), 8) == 0) return 10;
    if (size >= 8 && std::memcmp(data, QBasic.data(), 8) == 0) return 8;
    return 0;
}

std::string readWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path& dir = folder();
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(dir / "IN.DA_", std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    zx::DriveTable drives;
    drives.set('D', dir);
    zx::MspackLzExpander expander(drives);

    if (const auto name = expander.expandedName("D:\\IN.DA_")) check(name->starts_with("D:\\IN.DA"));
    const zx::LzExpandResult result = expander.expand("D:\\IN.DA_", "D:\\OUT.DAT");

    std::error_code ec;
    check(!std::filesystem::exists(dir / ".OUT.DAT.lz-part", ec));
    if (result != zx::LzExpandResult::Expanded) {
        check(!std::filesystem::exists(dir / "OUT.DAT", ec));
        return 0;
    }
    const std::size_t at = lengthOffset(data, size);
    if (at == 0) {
        check(readWhole(dir / "OUT.DAT") == input);
    } else {
        check(size >= at + 4);
        check(std::filesystem::file_size(dir / "OUT.DAT") == le32(data + at));
    }
    std::filesystem::remove(dir / "OUT.DAT", ec);
    return 0;
}
