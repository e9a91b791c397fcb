#pragma once
// Starting another program beside this one (the editor's play-test starts the game), without
// waiting for it. The Qt programs start real processes; tests note what would have started.

#include <filesystem>
#include <string>
#include <vector>

namespace zx {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program could not be started.
    virtual bool startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) = 0;
};

// Starts nothing.
class NoProgramStarter final : public ProgramStarter {
public:
    bool startProgram(const std::filesystem::path&, const std::vector<std::string>&) override { return false; }
};

} // namespace zx
