#pragma once
// A window's menu bar built from its menu table. The program alone decides the check marks: Qt's
// own flipping of a checkable item is undone before the command reaches the program.

#include <cstdint>
#include <functional>
#include <map>
#include <span>

#include "common/ui/menu_table.h"

class QAction;
class QMenuBar;

namespace zx {

class TableMenuBar {
public:
    // Fills `bar` from `table`. `command` receives the id of every item chosen; `opened`, when
    // given, runs as any menu of the bar opens.
    TableMenuBar(QMenuBar& bar, std::span<const MenuItem> table, std::function<void(std::int32_t)> command,
                 std::function<void()> opened = {});
    TableMenuBar(const TableMenuBar&) = delete; // the bar's items call back into this object
    TableMenuBar& operator=(const TableMenuBar&) = delete;

    // The item with this command id, or nullptr.
    QAction* action(std::int32_t id) const;
    void check(std::int32_t id, bool checked);
    void enable(std::int32_t id, bool enabled); // false greys it

private:
    std::map<std::int32_t, QAction*> actions_;
    std::map<std::int32_t, bool> checked_; // the check marks as the program set them
    std::function<void(std::int32_t)> command_;
    std::function<void()> opened_;
};

} // namespace zx
