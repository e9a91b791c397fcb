/*
 * Provides a pair of arrow buttons that step a number held as text in a buddy QLineEdit. Clicks,
 * auto-repeat and the Up/Down keys caught by an event filter on the buddy all go through stepBy().
 * stepBy() reads value(), clamps it to the range, writes the text back and calls stepped_.
 */
#include "game/shell/qt/up_down_control.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace zx {

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent)
{
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus); // the focus stays in the edit, as with the system's control
    }
    connect(up_, &QToolButton::clicked, this, [this] { stepUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { stepDown(); });
    setFocusPolicy(Qt::NoFocus);
}

void UpDownControl::setRange(std::int32_t low, std::int32_t high)
{
    // Swapped bounds are accepted: setRange(10, 2) gives the range 2..10.
    low_ = std::min(low, high);
    high_ = std::max(low, high);
}

void UpDownControl::setBuddy(QLineEdit* edit)
{
    // The filter moves with the buddy, so keys typed into an earlier edit no longer step this
    // control.
    if (buddy_) buddy_->removeEventFilter(this);
    buddy_ = edit;
    if (buddy_) buddy_->installEventFilter(this);
}

std::int32_t UpDownControl::value() const
{
    if (!buddy_) return low_;
    // Only the digits count, and few enough of them that the number cannot overflow.
    std::int64_t number = 0;
    bool any = false;
    for (const QChar c : buddy_->text()) {
        if (!c.isDigit()) continue;
        any = true;
        // Capping at 1000000000 keeps number * 10 + digit well inside int64; the text "a12b3"
        // reads as 123.
        number = std::min<std::int64_t>(number * 10 + c.digitValue(), 1'000'000'000);
    }
    if (!any) return low_;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, low_, high_));
}

void UpDownControl::stepBy(std::int32_t delta)
{
    if (!buddy_ || !isEnabled()) return;
    // Stepping past either end stays at that end: with high 10, Up on 10 leaves 10.
    const std::int32_t next = std::clamp(value() + delta, low_, high_);
    buddy_->setText(QString::number(next));
    if (stepped_) stepped_(next);
}

void UpDownControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            stepBy(key->key() == Qt::Key_Up ? 1 : -1);
            // Returning true consumes the key, so the line edit does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zx
