/*
 * isatty returns 1 only for a terminal descriptor; anything else counts as false.
 */
#include "tools/zxsolve/terminal.h"

#include <unistd.h>

namespace zx {

bool stderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

} // namespace zx
