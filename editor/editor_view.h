#pragma once
// The editor's view of the level: the zoom, the scroll position, the client surface it draws on
// and the parts of wheel notches not yet acted on. It listens to the document: edited fields are
// drawn at once, a level changed as a whole is shown anew.

#include <cstdint>
#include <span>

#include "common/gfx/client_surface.h"
#include "common/gfx/graphics_file.h"
#include "common/gfx/indexed_image.h"
#include "common/gfx/palette.h"
#include "editor/editor_host.h"
#include "editor/field_drawing.h"
#include "editor/field_pos.h"
#include "editor/level_document.h"

namespace zx {

inline constexpr std::int32_t InitialZoom = 32;
// One notch of a mouse wheel, as the wheel messages count it; finer wheels send parts of it.
inline constexpr std::int32_t WheelDelta = 120;
// Lines (fields) a notch of the plain wheel scrolls.
inline constexpr std::int32_t WheelScrollLines = 3;

// Scroll requests of the scroll bars (their Windows codes).
enum ScrollRequest : std::int32_t {
    SbLineUp = 0,
    SbLineDown = 1,
    SbPageUp = 2,
    SbPageDown = 3,
    SbThumbPosition = 4,
    SbThumbTrack = 5,
};

struct EditorViewState {
    std::int32_t zoom = InitialZoom; // screen pixels per field
    std::int32_t scrollX = 0;        // level column at the window's left edge
    std::int32_t scrollY = 0;        // level row at the window's top edge
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;

    Palette palette{};
    std::uint8_t background = NeutralFieldColour; // the button face, as the window class erases
    ClientSurface surface;                        // what the client area shows
    IndexedImage fieldBuffer{FieldPixels, FieldPixels};

    // Parts of a wheel notch not yet acted on.
    std::int32_t wheelZoomRest = 0;
    std::int32_t wheelScrollRest = 0;
};

class EditorView final : public DocumentListener {
public:
    // Shows the document's level with the graphics file's sheet; both outlive the view.
    EditorView(EditorHost& host, const LevelDocument& document, const GraphicsFile& graphics)
        : host_(host), document_(document), graphics_(graphics)
    {
    }

    // The palette built from the graphics file, and the background the window class erases with.
    void setPalette(const Palette& palette, std::uint8_t background);

    void onSize(std::uint16_t clientWidth, std::uint16_t clientHeight);
    // Draws the visible fields into the client surface over the background.
    void onPaint();
    // Draws one field at once and has the host show it.
    void redrawField(std::int32_t x, std::int32_t y);
    // Paints the whole client area now and has the host show it (the Graphics dialog's preview).
    void repaintNow();

    // The zoom menu entry `id` was chosen: `zoom` pixels per field.
    void setZoom(std::int32_t id, std::int32_t zoom);
    void scroll(ScrollBarId bar, std::int32_t request, std::uint16_t thumbPosition);
    // The view's keys scroll; other keys keep the scroll position inside the level.
    void onKeyDown(std::int32_t virtualKey);
    // See LevelEditor::onMouseWheel; the caller ignores the wheel during a gesture.
    void onMouseWheel(std::int32_t delta, std::int16_t px, std::int16_t py, bool ctrl, bool shift);

    // The field under a client position; false outside the client area (not the level).
    bool fieldAt(std::int16_t px, std::int16_t py, FieldPos& field) const;
    // Inverts the outline of the fields a..b on the surface: drawn again, it is gone.
    void drawFrame(FieldPos a, FieldPos b);

    // The scroll bar settings for a scroll position, from the level size, client size and zoom.
    ScrollBarSettings scrollBarSettings(ScrollBarId bar, std::int32_t position) const;
    ViewPosition viewPosition() const { return {state_.zoom, state_.scrollX, state_.scrollY}; }
    void updateScrollBars();

    const EditorViewState& state() const { return state_; }
    EditorViewState& state() { return state_; }

    void fieldsChanged(std::span<const FieldPos> fields) override;
    void levelChanged(LevelChange change) override;

private:
    void drawFields(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    void updateScrollBar(ScrollBarId bar, std::int32_t position);
    void scrollTo(ScrollBarId bar, std::int32_t value);
    void zoomAround(std::int32_t steps, std::int16_t px, std::int16_t py);

    EditorHost& host_;
    const LevelDocument& document_;
    const GraphicsFile& graphics_;
    EditorViewState state_;
};

} // namespace zx
