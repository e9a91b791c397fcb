#include "editor/qt/editor_program.h"

#include <ctime>

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "common/help/help_index.h"
#include "common/qt/client_surface_widget.h"

namespace zx {

namespace {

QIcon programIcon(const std::filesystem::path& dataDirectory)
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::filesystem::path file = dataDirectory / "icons" / ("zxledit-" + std::to_string(size) + ".png");
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) icon.addFile(QString::fromStdString(file.string()));
    }
    return icon;
}

} // namespace

EditorProgram::EditorProgram(std::filesystem::path dataDirectory) : dataDirectory_(std::move(dataDirectory))
{
    window_.attach(editor_);
    window_.setHelpDirectory(helpDirectoryOf(dataDirectory_));
    const QIcon icon = programIcon(dataDirectory_);
    if (!icon.isNull()) {
        window_.setWindowIcon(icon);
        QApplication::setWindowIcon(icon); // the tool windows and dialogs carry it too
    }
}

EditorProgram::~EditorProgram()
{
    window_.detach();
}

void EditorProgram::startUp(bool maximise)
{
    editor_.onCreate(static_cast<std::uint32_t>(std::time(nullptr)), dataDirectory_ / "Zarnix.gfx");
    // At the top left with the screen's size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window_.move(area.topLeft());
        window_.resize(area.size());
    }
    if (maximise)
        window_.showMaximized();
    else
        window_.show();
    window_.client().setFocus();
    editor_.onShown();
}

} // namespace zx
