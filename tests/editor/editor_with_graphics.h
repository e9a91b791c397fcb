#pragma once
// An editor for tests, on the headless host.

#include "editor/headless/scripted_editor_host.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_sheet.h"

namespace zx::test {

// An editor started with the test sheet as its graphics file, in a folder of its own.
struct EditorWithGraphics {
    EditorWithGraphics()
    {
        writeTestGraphicsFile(dir / "Zarnix.gfx");
        editor.onCreate(1, dir / "Zarnix.gfx");
    }

    TempDir dir;
    ScriptedEditorHost host;
    LevelEditor editor{host, host.features()};
};

} // namespace zx::test
