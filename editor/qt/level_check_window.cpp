/*
 * Builds the modal problem list over a LevelCheckList and passes the user's choices back to it.
 * Show Field and a double click ask the list to show the current row's field, and Proceed tells
 * the list to go on before accepting. LevelCheckWindowView opens the window over its owner unless
 * a runner takes its place.
 */
#include "editor/qt/level_check_window.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/qt_text.h"
#include "editor/level_check.h"

namespace zx {

LevelCheckWindow::LevelCheckWindow(LevelCheckList& list, QWidget* owner) : QDialog(owner), list_(list)
{
    setObjectName(QStringLiteral("LEVELCHECK"));
    setWindowTitle(qtText(list.title()));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(qtText(list.heading()), this);
    heading->setObjectName(QStringLiteral("heading"));
    layout->addWidget(heading);

    rows_ = new QListWidget(this);
    rows_->setObjectName(QStringLiteral("problems"));
    // Row i of the widget is problem i, so currentRow indexes the list directly in the handlers
    // below.
    for (std::size_t row = 0; row < list.problems().size(); ++row) rows_->addItem(qtText(list.rowText(row)));
    layout->addWidget(rows_);

    auto* buttons = new QHBoxLayout;
    showField_ = new QPushButton(QStringLiteral("&Show Field"), this);
    showField_->setObjectName(QStringLiteral("showField"));
    buttons->addWidget(showField_);
    buttons->addStretch();
    if (const std::string text = list.proceedText(); !text.empty()) {
        proceed_ = new QPushButton(qtText(text), this);
        proceed_->setObjectName(QStringLiteral("proceed"));
        buttons->addWidget(proceed_);
        connect(proceed_, &QPushButton::clicked, this, [this] {
            list_.proceed();
            accept();
        });
    }
    close_ = new QPushButton(qtText(list.closeText()), this);
    close_->setObjectName(QStringLiteral("close"));
    // Turning back is the safe answer to Enter.
    close_->setDefault(true);
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(showField_, &QPushButton::clicked, this, [this] { showSelectedField(); });
    connect(rows_, &QListWidget::itemDoubleClicked, this, [this] { showSelectedField(); });
    connect(rows_, &QListWidget::currentRowChanged, this, [this] { selectionChanged(); });
    if (rows_->count() > 0) rows_->setCurrentRow(0);
    // Called by hand because an empty list never emits currentRowChanged, and Show Field must
    // still start disabled.
    selectionChanged();

    resize(std::max(sizeHint().width(), 560), 240);
    if (owner) {
        const QRect area = owner->geometry();
        // Insets the window 24 from the owner's right edge and 48 from its bottom, clamped to the
        // owner's left and top edges. For example, an owner at x 100 and 800 wide with a 560-wide
        // window gives x = max(100, 316) = 316.
        move(std::max(area.x(), area.x() + area.width() - width() - 24),
             std::max(area.y(), area.y() + area.height() - height() - 48));
    }
}

void LevelCheckWindow::selectionChanged()
{
    const int row = rows_->currentRow();
    // currentRow is -1 when nothing is selected, so the row check comes before the cast.
    showField_->setEnabled(row >= 0 && list_.fieldOf(static_cast<std::size_t>(row)).has_value());
}

void LevelCheckWindow::showSelectedField()
{
    const int row = rows_->currentRow();
    if (row >= 0) list_.showField(static_cast<std::size_t>(row));
}

void LevelCheckWindow::run() { exec(); }

void LevelCheckWindowView::showLevelCheck(LevelCheckList& list)
{
    // When a runner is set, it receives the list and no window is shown.
    if (runner) return runner(list);
    LevelCheckWindow window(list, &owner_);
    window.run();
}

} // namespace zx
