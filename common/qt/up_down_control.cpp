/*
 * Steps the number in a line edit within a range: steppedNumber reads the edit's text in one of
 * two ways and returns the stepped, clamped value, and UpDownControl supplies two auto-repeating
 * arrow buttons and the edit's Up and Down keys as triggers. Every step goes through stepBy, which
 * reads the buddy's current text and hands the result to the stepped callback; the control never
 * writes the edit itself. A buddy must be set first: without one, steps do nothing and value() is
 * the low end.
 */
#include "common/qt/up_down_control.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace zx {

std::int32_t steppedNumber(const QString& text, std::int32_t low, std::int32_t high, std::int32_t delta,
                           UpDownReading reading)
{
    // The ends may come in either order, and are widened to 64 bits so that shown + delta cannot
    // overflow.
    const std::int64_t lo = std::min(low, high);
    const std::int64_t hi = std::max(low, high);
    if (reading == UpDownReading::Number) {
        bool number = false;
        const int shown = text.trimmed().toInt(&number);
        // Text that toInt rejects, empty text included, gives the low end without a step.
        if (!number) return static_cast<std::int32_t>(lo);
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{shown} + delta, lo, hi));
    }
    // Only the digits count, and few enough of them that the number cannot overflow.
    std::int64_t read = 0;
    bool any = false;
    for (const QChar c : text) {
        if (!c.isDigit()) continue;
        any = true;
        // The cap keeps read * 10 + digit well inside 64 bits; other characters are skipped, so
        // "a1b2" reads as 12.
        read = std::min<std::int64_t>(read * 10 + c.digitValue(), 1'000'000'000);
    }
    // The reading is clamped before the step: with range 0..10, "50" and delta -1 give 10, then 9.
    // The Number reading would give 49, clamped to 10.
    const std::int64_t value = any ? std::clamp(read, lo, hi) : lo;
    return static_cast<std::int32_t>(std::clamp(value + delta, lo, hi));
}

UpDownControl::UpDownControl(UpDownReading reading, QWidget* parent) : QWidget(parent), reading_(reading)
{
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus); // the focus stays in the edit, as with the system's control
    }
    connect(up_, &QToolButton::clicked, this, [this] { stepUp(); });
    connect(down_, &QToolButton::clicked, this, [this] { stepDown(); });
    // The container takes no focus, like its buttons.
    setFocusPolicy(Qt::NoFocus);
}

void UpDownControl::setRange(std::int32_t low, std::int32_t high)
{
    low_ = std::min(low, high);
    high_ = std::max(low, high);
}

void UpDownControl::setBuddy(QLineEdit* edit)
{
    // The key filter moves from the old edit to the new one.
    if (buddy_) buddy_->removeEventFilter(this);
    buddy_ = edit;
    if (buddy_) buddy_->installEventFilter(this);
}

std::int32_t UpDownControl::value() const
{
    // Delta 0 applies the same reading and clamping that a step starts from.
    return buddy_ ? steppedNumber(buddy_->text(), low_, high_, 0, reading_) : low_;
}

void UpDownControl::stepBy(std::int32_t delta)
{
    if (!buddy_ || !isEnabled()) return;
    // With no callback set, a step has no effect.
    if (stepped_) stepped_(steppedNumber(buddy_->text(), low_, high_, delta, reading_));
}

void UpDownControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // For an odd height, the down button gets the extra pixel: a height of 21 gives 10 up and 11
    // down.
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
            // Up and Down are consumed here, so the edit never sees them; other keys pass on.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zx
