#pragma once
// Starts another program as a detached process.

#include <functional>

#include "common/ui/program_starter.h"

namespace zx {

class DetachedProgramStarter final : public ProgramStarter {
public:
    bool startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;

    // A stand-in for tests; unset, the process starts.
    std::function<bool(const std::filesystem::path&, const std::vector<std::string>&)> starter;
};

} // namespace zx
