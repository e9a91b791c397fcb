#include "setup/mspack/lz_expander_mspack.h"

#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <mspack.h>

#include "common/io/file_writer.h"
#include "setup/copy_interruption.h"
#include "setup/file_system_std.h"

namespace zx {

namespace {

// libmspack reads and writes through a table of functions. Ours counts what it writes so that data
// running past the length in the header is caught as damage, not written on, and keeps the
// library's warnings off the terminal. The output goes into a FileWriter, which the expansion
// commits only once the data proved whole.
struct ExpandSystem {
    mspack_system base; // first, so the library's pointer is ours
    std::uint64_t writeLimit = UINT64_MAX;
    std::uint64_t written = 0;
    bool overLimit = false;
    std::unique_ptr<FileWriter> writer;
    std::unique_ptr<FileInProgress> named;
};

struct SystemFile {
    std::FILE* file = nullptr; // nullptr: the output, in the system's writer
    ExpandSystem* system = nullptr;
};

ExpandSystem* ours(mspack_system* self) { return reinterpret_cast<ExpandSystem*>(self); }
SystemFile* ours(mspack_file* file) { return reinterpret_cast<SystemFile*>(file); }

mspack_file* openOutput(ExpandSystem* sys, const char* filename)
{
    if (sys->writer) return nullptr; // one output per expansion
    WriteOptions options;
    options.followLinks = false; // a link planted at the destination is replaced, never written through
    sys->writer = std::make_unique<FileWriter>(filename, options);
    if (!sys->writer->ok()) return nullptr;
    sys->named = std::make_unique<FileInProgress>(sys->writer->temporaryPath());
    auto* handle = new (std::nothrow) SystemFile{nullptr, sys};
    return reinterpret_cast<mspack_file*>(handle);
}

mspack_file* openFile(mspack_system* self, const char* filename, int mode)
{
    if (mode == MSPACK_SYS_OPEN_WRITE) return openOutput(ours(self), filename);
    // The SZDD decompressor neither updates nor appends.
    if (mode != MSPACK_SYS_OPEN_READ) return nullptr;
    std::FILE* f = std::fopen(filename, "rb");
    if (!f) return nullptr;
    auto* handle = new (std::nothrow) SystemFile{f, ours(self)};
    if (!handle) {
        std::fclose(f);
        return nullptr;
    }
    return reinterpret_cast<mspack_file*>(handle);
}

void closeFile(mspack_file* file)
{
    SystemFile* handle = ours(file);
    if (!handle) return;
    if (handle->file) std::fclose(handle->file);
    delete handle;
}

int readFile(mspack_file* file, void* buffer, int bytes)
{
    std::FILE* f = ours(file)->file;
    if (bytes < 0 || !f) return -1;
    const std::size_t n = std::fread(buffer, 1, static_cast<std::size_t>(bytes), f);
    if (n == 0 && std::ferror(f)) return -1;
    return static_cast<int>(n);
}

int writeFile(mspack_file* file, void* buffer, int bytes)
{
    if (bytes < 0) return -1;
    SystemFile* handle = ours(file);
    ExpandSystem* sys = handle->system;
    const auto count = static_cast<std::uint64_t>(bytes);
    if (count > sys->writeLimit - sys->written) {
        sys->overLimit = true;
        return -1;
    }
    if (handle->file || !sys->writer->write({static_cast<const std::uint8_t*>(buffer), count})) return -1;
    sys->written += count;
    return bytes;
}

int seekFile(mspack_file* file, off_t offset, int mode)
{
    int whence = SEEK_SET;
    switch (mode) {
    case MSPACK_SYS_SEEK_START: whence = SEEK_SET; break;
    case MSPACK_SYS_SEEK_CUR: whence = SEEK_CUR; break;
    case MSPACK_SYS_SEEK_END: whence = SEEK_END; break;
    default: return -1;
    }
    std::FILE* f = ours(file)->file;
    return f ? fseeko(f, offset, whence) : -1; // the output is written straight through
}

off_t tellFile(mspack_file* file)
{
    const SystemFile* handle = ours(file);
    return handle->file ? ftello(handle->file) : static_cast<off_t>(handle->system->written);
}

void quiet(mspack_file*, const char*, ...) {}

void* allocate(mspack_system*, std::size_t bytes) { return std::malloc(bytes); }
void release(void* p) { std::free(p); }
void copyBytes(void* src, void* dest, std::size_t bytes) { std::memcpy(dest, src, bytes); }

ExpandSystem makeSystem()
{
    ExpandSystem sys{};
    sys.base = mspack_system{openFile, closeFile, readFile, writeFile, seekFile, tellFile,
                             quiet,    allocate,  release,  copyBytes, nullptr};
    return sys;
}

struct DecompressorDeleter {
    void operator()(msszdd_decompressor* d) const { mspack_destroy_szdd_decompressor(d); }
};
using Decompressor = std::unique_ptr<msszdd_decompressor, DecompressorDeleter>;

Decompressor makeDecompressor(ExpandSystem& sys)
{
    int selftest = MSPACK_ERR_OK;
    MSPACK_SYS_SELFTEST(selftest);
    if (selftest != MSPACK_ERR_OK) return nullptr;
    return Decompressor(mspack_create_szdd_decompressor(&sys.base));
}

// The header, while the file is open for the library.
class OpenSzdd {
public:
    OpenSzdd(msszdd_decompressor* d, const std::string& path) : d_(d), header_(d->open(d, path.c_str())) {}
    ~OpenSzdd()
    {
        if (header_) d_->close(d_, header_);
    }
    OpenSzdd(const OpenSzdd&) = delete;
    OpenSzdd& operator=(const OpenSzdd&) = delete;

    msszddd_header* header() const { return header_; }

private:
    msszdd_decompressor* d_;
    msszddd_header* header_;
};

enum class SourceKind { Missing, Plain, Compressed };

// Compressed files start with one of the two SZDD signatures; anything else the LZ functions pass
// through unchanged.
SourceKind sniff(const std::filesystem::path& path)
{
    static constexpr std::array<std::uint8_t, 8> Szdd{'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
    static constexpr std::array<std::uint8_t, 8> QBasic{'S', 'Z', ' ', 0x88, 0xF0, 0x27, 0x33, 0xD1};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return SourceKind::Missing;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return SourceKind::Missing;
    std::array<std::uint8_t, 8> head{};
    const std::size_t n = std::fread(head.data(), 1, head.size(), f);
    std::fclose(f);
    if (n == head.size() && (head == Szdd || head == QBasic)) return SourceKind::Compressed;
    return SourceKind::Plain;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

char withCase(char c, bool lower)
{
    if (!isAsciiLetter(c)) return c;
    if (lower) return isAsciiLower(c) ? c : static_cast<char>(c - 'A' + 'a');
    return isAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string expandedNameFromHeader(std::string_view compressedPath, char missingChar)
{
    std::string out(compressedPath);
    const std::size_t nameStart = [&] {
        const std::size_t sep = out.find_last_of("\\/:");
        return sep == std::string::npos ? 0 : sep + 1;
    }();
    const std::size_t dot = out.find('.', nameStart);
    if (nameStart == out.size() || dot == std::string::npos) return out;
    if (dot + 1 == out.size()) {
        out.pop_back();
        return out;
    }
    if (out.back() != '_') return out;

    // The header's letter takes the case of the name's last letter.
    bool lower = true;
    for (std::size_t i = out.size(); i-- > nameStart;)
        if (isAsciiLetter(out[i])) {
            lower = isAsciiLower(out[i]);
            break;
        }
    if (missingChar == '\0') out.pop_back();
    else out.back() = withCase(missingChar, lower);
    return out;
}

std::optional<std::string> MspackLzExpander::expandedName(const std::string& source)
{
    const std::string name = source.substr(std::min(source.size(), source.find_last_of("\\/:") + 1));
    if (name.empty()) return std::nullopt;

    const auto native = resolveDosPath(drives_, source);
    if (!native || sniff(*native) != SourceKind::Compressed) return source;

    ExpandSystem sys = makeSystem();
    const Decompressor d = makeDecompressor(sys);
    if (!d) return source;
    const std::string path = native->string();
    const OpenSzdd szdd(d.get(), path);
    // A damaged header: the expansion will say it cannot open the file.
    if (!szdd.header()) return source;
    const std::string expanded = expandedNameFromHeader(source, szdd.header()->missing_char);
    if (expanded.size() == source.size() - name.size()) return std::nullopt;
    return expanded;
}

LzExpandResult MspackLzExpander::expand(const std::string& source, const std::string& destination)
{
    const auto from = resolveDosPath(drives_, source);
    if (!from) return LzExpandResult::CannotOpenSource;
    const SourceKind kind = sniff(*from);
    if (kind == SourceKind::Missing) return LzExpandResult::CannotOpenSource;
    const auto to = resolveDosPath(drives_, destination);
    if (!to || !to->has_filename() || !to->has_relative_path()) return LzExpandResult::CannotCreateDestination;

    // The source was there a moment ago; a failure now is most likely the destination's.
    if (kind == SourceKind::Plain)
        return copyNativeFile(*from, *to) ? LzExpandResult::Expanded : LzExpandResult::CannotCreateDestination;

    ExpandSystem sys = makeSystem();
    const Decompressor d = makeDecompressor(sys);
    if (!d) return LzExpandResult::CannotOpenSource;
    const std::string sourcePath = from->string();
    const OpenSzdd szdd(d.get(), sourcePath);
    if (!szdd.header() || szdd.header()->length < 0) return LzExpandResult::CannotOpenSource;
    const auto promised = static_cast<std::uint64_t>(szdd.header()->length);
    sys.writeLimit = promised;

    const std::string target = to->string();
    const int error = d->extract(d.get(), szdd.header(), target.c_str());
    // Data that runs past the promised length, or ends before it, is damaged; so is a read error.
    const bool damaged = sys.overLimit || error == MSPACK_ERR_READ || error == MSPACK_ERR_SEEK ||
                         error == MSPACK_ERR_DATAFORMAT || error == MSPACK_ERR_DECRUNCH ||
                         (error == MSPACK_ERR_OK && sys.written != promised);
    if (damaged) return LzExpandResult::CannotOpenSource;
    // Anything else is the destination's: it could not be made or written (the writer, when it
    // goes, takes its temporary file with it).
    if (error != MSPACK_ERR_OK || !sys.writer || !sys.writer->commit()) return LzExpandResult::CannotCreateDestination;
    return LzExpandResult::Expanded;
}

} // namespace zx
