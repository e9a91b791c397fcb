/*
 * Answers the editor's window requests from queues the test fills: each dialog and check list
 * takes the front script, and each file dialog takes the front choice. Every call is recorded so
 * tests can inspect it. advanceTime moves running timers forward in steps that end at the next due
 * time. It hands firings to the editor only when an editor is set.
 */
#include "editor/headless/scripted_editor_host.h"

#include <algorithm>

namespace zx {

std::int32_t ScriptedEditorHost::runDialog(DialogModel& dialog)
{
    // Initialised before the script runs, so the script acts on the prepared model.
    dialog.init();
    dialogsShown.push_back(dialog.templateName());
    if (dialogScripts.empty()) {
        dialog.click(IdCancel);
    } else {
        auto script = std::move(dialogScripts.front());
        dialogScripts.erase(dialogScripts.begin());
        script(dialog);
    }
    // Whatever result the script or the Cancel click left on the model.
    return dialog.result();
}

bool ScriptedEditorHost::fileDialog(const FileDialogRequest& request, std::string& file, std::string* fileTitle)
{
    // Recorded before any choice is taken, so cancelled calls are listed too.
    fileDialogs.push_back({request.save, file});
    if (fileChoices.empty()) return false;
    std::optional<FileChoice> choice = std::move(fileChoices.front());
    fileChoices.erase(fileChoices.begin());
    // A queued nullopt uses up its slot and leaves file untouched.
    if (!choice) return false;
    file = choice->path;
    if (fileTitle) *fileTitle = choice->title;
    return true;
}

void ScriptedEditorHost::showLevelCheck(LevelCheckList& list)
{
    if (checkListScripts.empty()) {
        list.proceed();
    } else {
        auto script = std::move(checkListScripts.front());
        checkListScripts.erase(checkListScripts.begin());
        script(list);
    }
    // Recorded after the script, so proceeding shows what it chose.
    CheckListShown shown{list.purpose(), {}, list.proceedText(), list.proceeding()};
    for (std::size_t row = 0; row < list.problems().size(); ++row) shown.rows.push_back(list.rowText(row));
    checkLists.push_back(std::move(shown));
}

void ScriptedEditorHost::closeToolWindow(ToolWindow window)
{
    closedWindows.push_back(window);
    // A real window reports its closing back to the editor.
    if (editor) editor->onToolWindowClosed(window, ScreenPoint{40, 50});
}

void ScriptedEditorHost::advanceTime(std::int32_t milliseconds)
{
    // In steps up to the next timer due, so one that is killed or set anew by another's firing
    // counts from then on, as a real clock would have it.
    while (milliseconds > 0) {
        std::int32_t step = milliseconds;
        // With 70 ms left on one timer and 50 ms on another, a 200 ms advance steps 50 first, then
        // 20.
        for (const auto& [id, timer] : timers) step = std::min(step, timer.period - timer.elapsed);
        // At least 1 ms, so a timer with period 0 cannot stop time from advancing.
        step = std::max(step, 1);
        milliseconds -= step;
        std::vector<std::int32_t> due;
        for (auto& [id, timer] : timers) {
            timer.elapsed += step;
            if (timer.elapsed >= timer.period) {
                timer.elapsed = 0;
                due.push_back(id);
            }
        }
        // A timer killed by an earlier firing in this step no longer fires.
        for (const std::int32_t id : due)
            if (editor && timers.contains(id)) editor->onWindowTimer(id);
    }
}

} // namespace zx
