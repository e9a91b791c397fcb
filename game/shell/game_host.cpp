/*
 * Answers for the null host: message boxes get an affirmative reply and every dialog closes at
 * once on its default button.
 */
#include "game/shell/game_host.h"

#include "common/ui/dialog_model.h"

namespace zx {

MessageAnswer NullGameHost::messageBox(std::string_view, std::string_view, MessageIcon, MessageButtons buttons,
                                       MessageOwner)
{
    // Ok and OkCancel boxes answer Ok; any other button set answers Yes.
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                                : MessageAnswer::Yes;
}

std::int32_t NullGameHost::runDialog(DialogModel& dialog)
{
    dialog.init();
    dialog.pressDefault();
    return dialog.result();
}

} // namespace zx
