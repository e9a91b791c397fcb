#pragma once
// Setup stopped by the user (Ctrl+C in its terminal, or a SIGTERM from the session) while it
// writes a file must not leave the half-written temporary behind: that can be hundreds of MB in
// a hidden file nobody knows about. The writers name the temporary they are filling; the handler
// removes it and ends setup with the exit code of an installation that did not happen.

namespace zx {

// Installs the handlers for SIGINT and SIGTERM; exitCode is what the process then ends with.
void handleCopyInterruption(int exitCode);

// The temporary file now being written, or nullptr when none is. The path is copied.
void setFileInProgress(const char* temporaryPath);

// Names the writer's temporary for as long as it lives in a scope.
class FileInProgress {
public:
    explicit FileInProgress(const char* temporaryPath) { setFileInProgress(temporaryPath); }
    ~FileInProgress() { setFileInProgress(nullptr); }
    FileInProgress(const FileInProgress&) = delete;
    FileInProgress& operator=(const FileInProgress&) = delete;
};

} // namespace zx
