#pragma once
// Copied fields on the system clipboard, in the editor's own byte form (rectangle_clipboard.h), so
// that another editor window can paste them. The Qt program uses the system clipboard; tests keep
// the bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zx {

class FieldsClipboardPort {
public:
    virtual ~FieldsClipboardPort() = default;
    virtual void putFields(std::span<const std::uint8_t> bytes) = 0;
    // Nothing when the clipboard holds no such fields.
    virtual std::optional<std::vector<std::uint8_t>> fields() = 0;
};

// A clipboard that keeps nothing.
class NoFieldsClipboard final : public FieldsClipboardPort {
public:
    void putFields(std::span<const std::uint8_t>) override {}
    std::optional<std::vector<std::uint8_t>> fields() override { return std::nullopt; }
};

} // namespace zx
