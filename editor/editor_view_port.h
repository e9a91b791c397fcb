#pragma once
// How the edit operations show what they changed: the editor's view redraws single fields at once;
// headless users (the level compiler, tests) pass the null view.

#include <cstdint>

namespace zx {

class EditorViewPort {
public:
    virtual ~EditorViewPort() = default;
    // Called only for fields inside the level.
    virtual void redrawField(std::int32_t x, std::int32_t y) = 0;
};

class NullEditorView final : public EditorViewPort {
public:
    void redrawField(std::int32_t, std::int32_t) override {}
};

} // namespace zx
