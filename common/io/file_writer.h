#pragma once
// Every file the programs write goes through here, so a save can never cost the user what he
// had: the bytes go to a fresh temporary file beside the destination (a unique name, created
// exclusively, so nothing planted under that name is followed), are flushed to the disk, and
// only then is the temporary renamed over the destination. A symlinked destination keeps its
// link and its target gets the new content; the destination's permission bits are kept; a
// destination that exists but is write-protected is a failure, as it is on the original system.
// Whatever goes wrong, and also when the writer is abandoned (an exception, a failed
// allocation), the temporary file is removed and the old file stays as it was.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace zx {

enum class WriteFailure {
    None,
    NotWritable,  // the destination exists and is write-protected
    NotAFile,     // a directory, pipe or device stands at the destination
    CannotCreate, // no temporary file could be made in the destination's folder
    WriteFailed,  // writing, flushing or renaming failed (a full disk, for example)
};

struct WriteOptions {
    // true: a symlink at the destination is kept and its target written (the user's own files).
    // false: the link itself is replaced by the new file, its target never touched (installing
    // into a folder where links may have been planted).
    bool followLinks = true;
    // The new file's permission bits; unset: the destination's, or the usual ones for a new file
    // (a program copied into place keeps its execute bits this way).
    std::optional<unsigned> permissions = std::nullopt;
};

class FileWriter {
public:
    explicit FileWriter(const std::filesystem::path& destination, WriteOptions options = {});
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // False when the temporary file could not be made or a write failed; failure() says why.
    bool ok() const { return failure_ == WriteFailure::None; }
    WriteFailure failure() const { return failure_; }

    bool write(std::span<const std::uint8_t> bytes);
    // Flushes the file, gives it the destination's permissions and renames it into place.
    bool commit();
    // Gives up: the temporary file goes, the destination stays as it was.
    void abandon();

    // The file that receives the content (the link's target when a link was followed).
    const std::filesystem::path& target() const { return target_; }
    // The temporary file while it exists (empty before it is made and after commit or abandon);
    // a signal handler may remove it.
    const char* temporaryPath() const { return temporary_.c_str(); }

private:
    void fail(WriteFailure failure);

    std::filesystem::path target_;
    std::string temporary_; // a string, so taking its name after creating the file cannot throw
    int fd_ = -1;
    unsigned mode_ = 0;
    WriteFailure failure_ = WriteFailure::None;
};

// The whole content at once through a FileWriter.
WriteFailure writeFileAtomically(const std::filesystem::path& destination, std::span<const std::uint8_t> bytes,
                                 WriteOptions options = {});

// The name pattern of the writer's temporary files for a destination: "." + name + ".zxtmp-"
// followed by six characters. Exposed for tests.
std::string temporaryPrefix(const std::filesystem::path& destination);

} // namespace zx
