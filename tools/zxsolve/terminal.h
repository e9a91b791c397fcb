#pragma once
// Whether standard error is a terminal: progress lines are shown only there.

namespace zx {

bool stderrIsTerminal();

} // namespace zx
