#pragma once
// The one QApplication of a widget-test program, made by the first suite that needs it.

#include <string>

#include <QApplication>

namespace zx::test {

inline void ensureQtApplication(const char* programName)
{
    if (QApplication::instance()) return;
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    new QApplication(argc, argv);
}

} // namespace zx::test
