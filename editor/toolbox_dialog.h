#pragma once
// The Toolbox ("TOOLBOX"): the modeless window in which the user picks the element and its two
// attributes. Three drop-down lists side by side, each under its caption. The window mirrors this
// model's controls: it calls chooseEntry when the user picks an entry, and shows the controls anew
// afterwards and whenever the editor asks it to (EditorHost::refreshToolbox).

#include <cstdint>

#include "common/ui/dialog_model.h"
#include "editor/element_selection.h"

namespace zx {

inline constexpr const char* ToolboxTemplate = "TOOLBOX";
inline constexpr const char* ToolboxTitle = "Toolbox";
inline constexpr std::int32_t ToolboxElementList = 101;
inline constexpr std::int32_t ToolboxFirstList = 102;
inline constexpr std::int32_t ToolboxSecondList = 103;
inline constexpr std::int32_t ToolboxElementCaption = 201;
inline constexpr std::int32_t ToolboxFirstCaption = 202;
inline constexpr std::int32_t ToolboxSecondCaption = 203;

class ToolboxDialog final : public DialogModel {
public:
    explicit ToolboxDialog(ElementSelection& selection);

    // Opening: the fifteen element names in display order, then refresh().
    void init() override;

    // refreshToolbox: the element's name selected, captions and enabling from the element table,
    // both attribute lists refilled with their chosen entries selected.
    void refresh();

protected:
    void onSelectionChange(std::int32_t id) override;

private:
    void showAttributeList(std::int32_t list, std::int32_t caption, const AttributeListView& view);

    ElementSelection& selection_;
};

} // namespace zx
