#pragma once
// The DDE conversation with the Program Manager ("PROGMAN"), which keeps the Start Menu's groups
// and items and takes command texts such as "[CreateGroup(Zarnix)]".

#include <cstdint>
#include <functional>
#include <string_view>

namespace zx {

// What the conversation's callback is told besides answers.
enum class DdeNotice { Error, Disconnect };

struct DdeResult {
    bool ok = false;
    std::uint32_t errorCode = 0; // the DDE error when not ok
};

class ProgramManager {
public:
    virtual ~ProgramManager() = default;
    // Starts the client; the callback may be called from then until uninitialize.
    virtual bool initialize(std::function<void(DdeNotice)> callback) = 0;
    // The service and topic names "PROGMAN"; false when either cannot be made.
    virtual bool createStringHandles() = 0;
    // False when no conversation comes about: no Program Manager is running.
    virtual bool connect() = 0;
    // One execute transaction with the whole text.
    virtual DdeResult execute(std::string_view commands) = 0;
    virtual void disconnect() = 0;
    virtual void freeStringHandles() = 0;
    virtual void uninitialize() = 0;
};

// A system with no Program Manager: everything starts, nobody answers.
class NullProgramManager final : public ProgramManager {
public:
    bool initialize(std::function<void(DdeNotice)>) override { return true; }
    bool createStringHandles() override { return true; }
    bool connect() override { return false; }
    DdeResult execute(std::string_view) override { return {false, 0}; }
    void disconnect() override {}
    void freeStringHandles() override {}
    void uninitialize() override {}
};

} // namespace zx
