#pragma once
// The level check list as a window: the problems one per row, "Show Field" (or a double click)
// scrolling the editor's view to a row's field, the button that goes on with Save or Play where
// the list allows it, and the one that turns back. Modal; it sits in the bottom right corner of
// the editor's window, away from the middle of the view, where a shown field lands, and from the
// top left, where a level smaller than the window lies.

#include <functional>

#include <QDialog>

#include "editor/level_check.h"

class QListWidget;
class QPushButton;

namespace zx {

class LevelCheckWindow final : public QDialog {
    Q_OBJECT
public:
    LevelCheckWindow(LevelCheckList& list, QWidget* owner);

    QListWidget& rows() const { return *rows_; }
    QPushButton& showFieldButton() const { return *showField_; }
    // Null when the list has nothing to go on with.
    QPushButton* proceedButton() const { return proceed_; }
    QPushButton& closeButton() const { return *close_; }

    // Shows the window and waits for the user's choice, which the list then holds.
    void run();

private:
    void selectionChanged();
    void showSelectedField();

    LevelCheckList& list_;
    QListWidget* rows_ = nullptr;
    QPushButton* showField_ = nullptr;
    QPushButton* proceed_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The editor's LevelCheckView: the window above, owned by the editor's main window.
class LevelCheckWindowView final : public LevelCheckView {
public:
    explicit LevelCheckWindowView(QWidget& owner) : owner_(owner) {}
    void showLevelCheck(LevelCheckList& list) override;

    // A stand-in for tests; unset, the window shows.
    std::function<void(LevelCheckList&)> runner;

private:
    QWidget& owner_;
};

} // namespace zx
