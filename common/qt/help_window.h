#pragma once
// The programs' help window: our own help pages from the data directory's help/ folder, shown in
// one window per program with Contents, Back and Forward buttons and a keyword look-up. It takes
// the place of the old help viewer's requests: contents, a keyword, help on using help, and quit.
//
// The window belongs to the program's main window: it is closed when the main window goes, and it
// stays usable while a modal dialog (whose Help button opened it) is on the screen.

#include <filesystem>
#include <optional>
#include <string_view>

#include <QTextBrowser>
#include <QWidget>

#include "common/help/help_index.h"

class QComboBox;
class QPushButton;

namespace zx {

// Reads pages only from the help folder; a page that is missing there, and the look-up messages,
// are made up on the spot, so every request shows something readable.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(std::filesystem::path helpDirectory, QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;

    // The address of a page of the help folder.
    QUrl pageUrl(const HelpTopic& topic) const;

private:
    std::filesystem::path directory_;
};

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    // `helpDirectory` is the data directory's help/ folder; `owner` is the program's main window.
    HelpWindow(std::filesystem::path helpDirectory, QWidget* owner);

    void showContents();
    void showKeyword(std::string_view keyword);
    void showUsingHelp();
    void closeHelp();

    HelpBrowser& browser() { return *browser_; }
    QComboBox& keywordBox() { return *keywords_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present(const QUrl& url);
    void lookUpTyped();
    void fillKeywords();

    std::filesystem::path directory_;
    QWidget* owner_;
    std::optional<HelpIndex> index_;
    HelpBrowser* browser_ = nullptr;
    QComboBox* keywords_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
};

} // namespace zx
