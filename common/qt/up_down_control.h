#pragma once
// An up-down control attached to an edit: two small arrow buttons beside the edit that step the
// number it holds within a range, and the Up and Down keys in the edit do the same.

#include <cstdint>
#include <functional>

#include <QString>
#include <QWidget>

#include "common/qt/dialog_options.h"

class QLineEdit;
class QToolButton;

namespace zx {

// The number an up-down puts into its edit when it steps `text` by delta within low..high.
std::int32_t steppedNumber(const QString& text, std::int32_t low, std::int32_t high, std::int32_t delta,
                           UpDownReading reading);

class UpDownControl final : public QWidget {
public:
    UpDownControl(UpDownReading reading, QWidget* parent);

    void setRange(std::int32_t low, std::int32_t high);
    // The edit whose number the arrows step.
    void setBuddy(QLineEdit* edit);
    // Called with the number a step asks for; whoever owns the edit puts it there.
    void setStepped(std::function<void(std::int32_t)> stepped) { stepped_ = std::move(stepped); }

    // The number the edit holds as the arrows read it, kept within the range.
    std::int32_t value() const;
    void stepUp() { stepBy(1); }
    void stepDown() { stepBy(-1); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepBy(std::int32_t delta);

    UpDownReading reading_;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QLineEdit* buddy_ = nullptr;
    std::int32_t low_ = 0;
    std::int32_t high_ = 100;
    std::function<void(std::int32_t)> stepped_;
};

} // namespace zx
