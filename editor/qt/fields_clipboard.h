#pragma once
// Copied fields on the system clipboard under the editor's own MIME type, so that a rectangle
// copied in one editor window can be pasted in another.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "editor/fields_clipboard_port.h"

namespace zx {

void putFieldsOnSystemClipboard(std::span<const std::uint8_t> bytes);
// The bytes under the editor's type; nothing when the clipboard holds none.
std::optional<std::vector<std::uint8_t>> fieldsOnSystemClipboard();

class SystemFieldsClipboard final : public FieldsClipboardPort {
public:
    void putFields(std::span<const std::uint8_t> bytes) override { putFieldsOnSystemClipboard(bytes); }
    std::optional<std::vector<std::uint8_t>> fields() override { return fieldsOnSystemClipboard(); }
};

} // namespace zx
