/*
 * Model for the Toolbox. The constructor adds three captions and three lists, init fills the
 * element list once, and refresh redraws everything from toolboxView of the shared selection. A
 * pick in any list is passed by its text to the matching choose function, and then refresh shows
 * the selection as it now stands.
 */
#include "editor/toolbox_dialog.h"

#include <string>
#include <vector>

namespace zx {

ToolboxDialog::ToolboxDialog(ElementSelection& selection)
    : DialogModel(ToolboxTemplate, ToolboxTitle), selection_(selection)
{
    add(ToolboxElementCaption, ControlKind::Static, "Element");
    add(ToolboxElementList, ControlKind::ComboBox);
    add(ToolboxFirstCaption, ControlKind::Static);
    add(ToolboxFirstList, ControlKind::ComboBox);
    add(ToolboxSecondCaption, ControlKind::Static);
    add(ToolboxSecondList, ControlKind::ComboBox);
}

void ToolboxDialog::init()
{
    std::vector<std::string> names;
    // The names follow ElementDisplayOrder, each number indexing the Elements table.
    for (const std::int32_t e : ElementDisplayOrder) names.emplace_back(Elements[static_cast<std::size_t>(e)].name);
    fillList(ToolboxElementList, names);
    refresh();
}

void ToolboxDialog::showAttributeList(std::int32_t list, std::int32_t caption, const AttributeListView& view)
{
    // The caption, enabling and entries are set anew on each refresh, because they depend on the
    // element currently chosen.
    at(caption).text = std::string(view.caption);
    at(list).enabled = view.enabled;
    fillList(list, std::vector<std::string>(view.entries.begin(), view.entries.end()));
    // Only selects an entry when view.selected holds an index, which points into view.entries.
    if (view.selected) selectText(list, view.entries[*view.selected]);
}

void ToolboxDialog::refresh()
{
    const ToolboxView view = toolboxView(selection_);
    selectText(ToolboxElementList, view.elementName);
    showAttributeList(ToolboxFirstList, ToolboxFirstCaption, view.first);
    showAttributeList(ToolboxSecondList, ToolboxSecondCaption, view.second);
}

void ToolboxDialog::onSelectionChange(std::int32_t id)
{
    // The picked text is copied before the choose functions change the selection.
    const std::string text = control(id)->text;
    switch (id) {
    case ToolboxElementList: chooseElement(selection_, text); break;
    case ToolboxFirstList: chooseFirstAttribute(selection_, text); break;
    case ToolboxSecondList: chooseSecondAttribute(selection_, text); break;
    // Any other control returns without a refresh, so it changes nothing.
    default: return;
    }
    refresh();
}

} // namespace zx
