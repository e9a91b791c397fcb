/*
 * Starts another program as a detached process through QProcess, unless a test starter is set.
 */
#include "common/qt/program_starter_qt.h"

#include <QProcess>
#include <QStringList>

namespace zx {

bool DetachedProgramStarter::startProgram(const std::filesystem::path& program,
                                          const std::vector<std::string>& arguments)
{
    // A set starter takes the whole call and its answer is returned; no process starts.
    if (starter) return starter(program, arguments);
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program.string()), args);
}

} // namespace zx
