#pragma once
// The editor's features that need more of the window system than every program does, each
// through a port of its own: the export's progress window, the fields on the system clipboard,
// the level check list and starting the game for a play-test. A new feature adds its port here,
// not to EditorHost.

#include "common/ui/program_starter.h"
#include "editor/bitmap_export.h"
#include "editor/fields_clipboard_port.h"
#include "editor/level_check.h"

namespace zx {

struct EditorFeatures {
    BitmapProgressPort& bitmapProgress;
    FieldsClipboardPort& clipboard;
    LevelCheckView& levelCheck;
    ProgramStarter& programs;
};

// Shows nothing and starts nothing; the level check list goes on.
class NullEditorFeatures {
public:
    EditorFeatures features() { return {progress_, clipboard_, levelCheck_, programs_}; }

private:
    NullBitmapProgress progress_;
    NoFieldsClipboard clipboard_;
    ProceedingLevelCheck levelCheck_;
    NoProgramStarter programs_;
};

} // namespace zx
