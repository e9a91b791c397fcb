#include "common/qt/model_dialog.h"

#include <algorithm>
#include <string>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyle>
#include <QValidator>

#include "common/qt/centre_on_screen.h"
#include "common/qt/dialog_units.h"
#include "common/qt/qt_text.h"
#include "common/qt/up_down_control.h"

namespace zx {

namespace {

// Refuses a keystroke or a paste that would make the text longer than the bytes it is kept in,
// so the field never shows more than is kept.
class ByteLimitValidator final : public QValidator {
public:
    ByteLimitValidator(std::size_t maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}
    State validate(QString& input, int&) const override
    {
        return static_cast<std::size_t>(input.toUtf8().size()) <= maxBytes_ ? Acceptable : Invalid;
    }

private:
    std::size_t maxBytes_;
};

constexpr std::int32_t Margin = 7;

Qt::Alignment horizontalAlignment(TextAlign align)
{
    switch (align) {
    case TextAlign::Left: return Qt::AlignLeft;
    case TextAlign::Centre: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// The text as it is drawn: "&&" shows one ampersand, a single one marks the mnemonic.
QString withoutMnemonic(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// Check boxes and radio buttons draw one line only, but several of ours hold a sentence that a
// multi-line button breaks over its width: break it at spaces the same way.
QString brokenToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    if (width <= 0 || metrics.horizontalAdvance(withoutMnemonic(text)) <= width) return text;
    QString result;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(withoutMnemonic(candidate)) > width) {
            result += line + QLatin1Char('\n');
            line = word;
        } else {
            line = candidate;
        }
    }
    return result + line;
}

// The room a check box or radio button leaves for its text.
int textRoom(const QAbstractButton& button, bool radio)
{
    const QStyle* style = button.style();
    const int indicator =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button);
    const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                                           nullptr, &button);
    return button.width() - indicator - spacing - 2;
}

// A static one line high shows what fits and ends with an ellipsis where its text goes on (a long
// name in the high-score table); the whole text is its tool tip. Taller statics break their lines.
bool oneLine(const DialogControl& c) { return c.rect.height < 16; }

void setWrappedText(QLabel& label, const DialogControl& c)
{
    const QString text = qtText(c.text);
    if (!oneLine(c) || label.buddy()) {
        if (label.text() != text) label.setText(text);
        return;
    }
    const QString shown = label.fontMetrics().elidedText(text, Qt::ElideRight, label.width());
    label.setText(shown);
    label.setToolTip(shown == text ? QString() : text);
}

QWidget* frameFor(const DialogControl& c, QWidget* parent)
{
    if (c.frame == FrameStyle::Group) return new QGroupBox(qtText(c.text), parent);
    auto* frame = new QFrame(parent);
    switch (c.frame) {
    case FrameStyle::Etched:
    case FrameStyle::Group: frame->setFrameStyle(QFrame::Box | QFrame::Sunken); break;
    case FrameStyle::Plain: frame->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case FrameStyle::Sunken: frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken); break;
    case FrameStyle::HLine: frame->setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
    case FrameStyle::VLine: frame->setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
    }
    frame->setLineWidth(1);
    return frame;
}

// Where a control sits: the model's rectangle, or the window's own layout for it.
DialogRect rectOf(const DialogModel& model, const DialogOptions& options, std::size_t index)
{
    const DialogControl& c = model.controls()[index];
    return c.rect.empty() && options.controlRect ? options.controlRect(model.templateName(), index) : c.rect;
}

} // namespace

DialogSize dialogSizeOf(const DialogModel& model, const DialogOptions& options)
{
    if (model.width() != 0 || model.height() != 0) return {model.width(), model.height()};
    DialogSize size;
    for (std::size_t i = 0; i < model.controls().size(); ++i) {
        const DialogRect r = rectOf(model, options, i);
        size.width = std::max(size.width, r.x + r.width + Margin);
        size.height = std::max(size.height, r.y + r.height + Margin);
    }
    return size;
}

ModelDialog::ModelDialog(DialogModel& model, const DialogOptions& options, QWidget* owner)
    : QDialog(owner), model_(model), options_(options)
{
    setObjectName(qtText(model.templateName()));
    setWindowTitle(qtText(model.title()));
    setModal(options.modal);
    // A caption with the title, no system menu, help button or resizing; the close button and the
    // tool window's slim caption where the window asks for them.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (options.closeButton) flags |= Qt::WindowCloseButtonHint;
    if (!options.modal) flags |= Qt::Tool;
    setWindowFlags(flags);
}

QWidget* ModelDialog::controlWidget(std::int32_t id) const
{
    const auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* ModelDialog::makeWidget(const DialogControl& c)
{
    const std::int32_t id = c.id;
    switch (c.kind) {
    case ControlKind::Frame: return frameFor(c, this);
    case ControlKind::Static: {
        auto* label = new QLabel(qtText(c.text), this);
        if (options_.statics == StaticText::Wrapped) {
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(horizontalAlignment(c.align) | Qt::AlignTop);
            label->setWordWrap(!oneLine(c));
        }
        return label;
    }
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(qtText(c.text), this);
        if (options_.defaultButton == DefaultButtonRule::Marked) {
            // The focused push button takes Enter; otherwise the default one does.
            button->setAutoDefault(true);
            button->setDefault(c.kind == ControlKind::DefaultButton);
        } else {
            button->setDefault(id == IdOk);
            button->setAutoDefault(id == IdOk);
        }
        connect(button, &QPushButton::clicked, this, [this, id] {
            model_.click(id);
            afterAction();
        });
        return button;
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        QAbstractButton* box = c.kind == ControlKind::CheckBox ? static_cast<QAbstractButton*>(new QCheckBox(this))
                                                               : new QRadioButton(this);
        if (!options_.exclusiveRadios) box->setAutoExclusive(false); // the model keeps its radio groups
        connect(box, &QAbstractButton::clicked, this, [this, id] {
            if (refreshing_) return;
            model_.click(id);
            afterAction();
        });
        return box;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        edit->setAlignment(horizontalAlignment(c.align) | Qt::AlignVCenter);
        if (c.digitsOnly) {
            // A digit is one byte, so the limit is a count of digits.
            const QString count = c.maxBytes > 0 ? QStringLiteral("{0,%1}").arg(c.maxBytes) : QStringLiteral("*");
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]") + count), edit));
        } else if (c.maxBytes > 0) {
            edit->setValidator(new ByteLimitValidator(c.maxBytes, edit));
        }
        connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
            if (refreshing_) return;
            model_.typeText(id, utf8Bytes(text));
            afterAction();
        });
        return edit;
    }
    case ControlKind::TrackBar: {
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        slider->setPageStep(1);
        connect(slider, &QSlider::valueChanged, this, [this, id](int value) {
            if (refreshing_) return;
            model_.slide(id, value);
            afterAction();
        });
        return slider;
    }
    case ControlKind::UpDown: return new UpDownControl(options_.upDown, this);
    case ControlKind::ProgressBar: {
        auto* bar = new QProgressBar(this);
        bar->setTextVisible(false);
        return bar;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(this);
        combo->setEditable(false);
        // A choice by the user, with the mouse or the arrow keys; not the ones refresh makes.
        connect(combo, &QComboBox::activated, this, [this, id](int index) {
            if (refreshing_) return;
            model_.chooseEntry(id, index);
            afterAction();
        });
        return combo;
    }
    }
    return nullptr;
}

void ModelDialog::bindUpDown(std::size_t index, std::int32_t editBefore)
{
    // The edit the model names, or else the one before it, as the templates pair them.
    const DialogControl& c = model_.controls()[index];
    const std::int32_t edit = c.buddy != 0 ? c.buddy : editBefore;
    auto* upDown = static_cast<UpDownControl*>(all_[index]);
    upDown->setBuddy(qobject_cast<QLineEdit*>(controlWidget(edit)));
    upDown->setStepped([this, edit](std::int32_t value) {
        if (refreshing_) return;
        model_.typeText(edit, std::to_string(value));
        afterAction();
    });
}

void ModelDialog::connectShortcuts()
{
    // A static's shortcut moves the focus to a control after it, as the templates order them.
    const auto& controls = model_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(all_[i]);
        if (!label || controls[i].text.find('&') == std::string::npos) continue;
        QWidget* target = nullptr;
        for (std::size_t j = i + 1; j < controls.size() && !target; ++j) {
            if (all_[j] && all_[j]->focusPolicy() != Qt::NoFocus) target = all_[j];
            if (!options_.shortcutSkipsToFocus) break;
        }
        if (!target) continue;
        if (options_.statics == StaticText::Wrapped) label->setTextFormat(Qt::AutoText);
        label->setBuddy(target);
    }
}

void ModelDialog::build()
{
    if (built_) return;
    built_ = true;
    const DialogSize size = dialogSizeOf(model_, options_);
    setDialogSize(*this, size.width, size.height);

    const auto& controls = model_.controls();
    std::vector<std::pair<std::size_t, std::int32_t>> upDowns; // index, the edit before it
    std::int32_t lastEdit = NoId;
    QButtonGroup* group = nullptr;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& c = controls[i];
        QWidget* widget = makeWidget(c);
        all_.push_back(widget);
        if (!widget) continue;
        placeControl(*widget, rectOf(model_, options_, i));
        if (c.kind == ControlKind::Frame) widget->lower(); // frames stay behind what they hold
        if (c.id != NoId) {
            widget->setObjectName(QString::number(c.id));
            widgets_[c.id] = widget;
        }
        if (c.kind == ControlKind::Edit) lastEdit = c.id;
        if (c.kind == ControlKind::UpDown) upDowns.emplace_back(i, lastEdit);
        // Radio buttons that follow each other form one group, as the templates start a group
        // with the first of them.
        if (c.kind == ControlKind::RadioButton && options_.exclusiveRadios) {
            if (!group) {
                group = new QButtonGroup(this);
                radioGroups_.push_back(group);
            }
            group->addButton(static_cast<QAbstractButton*>(widget));
        } else {
            group = nullptr;
        }
    }
    for (const auto& [index, editBefore] : upDowns) bindUpDown(index, editBefore);
    connectShortcuts();
    refresh();
}

void ModelDialog::refresh()
{
    refreshing_ = true;
    // An exclusive group will not show none checked, which a setting out of range can ask for.
    for (QButtonGroup* g : radioGroups_) g->setExclusive(false);
    const auto& controls = model_.controls();
    for (std::size_t i = 0; i < controls.size() && i < all_.size(); ++i) {
        const DialogControl& c = controls[i];
        QWidget* widget = all_[i];
        if (!widget) continue;
        if (c.id != NoId) widget->setEnabled(c.enabled);
        const QString text = qtText(c.text);
        switch (c.kind) {
        case ControlKind::Static: {
            auto* label = static_cast<QLabel*>(widget);
            if (options_.statics == StaticText::Wrapped) {
                setWrappedText(*label, c);
            } else {
                label->setText(text);
            }
            break;
        }
        case ControlKind::Button:
        case ControlKind::DefaultButton: static_cast<QPushButton*>(widget)->setText(text); break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            auto* box = static_cast<QAbstractButton*>(widget);
            const bool radio = c.kind == ControlKind::RadioButton;
            box->setText(options_.breakTwoStateText ? brokenToWidth(text, box->fontMetrics(), textRoom(*box, radio))
                                                    : text);
            box->setChecked(c.checked);
            break;
        }
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(widget);
            if (edit->text() != text) edit->setText(text);
            break;
        }
        case ControlKind::TrackBar: {
            auto* slider = static_cast<QSlider*>(widget);
            slider->setRange(c.rangeMin, c.rangeMax);
            slider->setPageStep(c.pageStep);
            slider->setTickInterval(c.pageStep);
            slider->setValue(c.value);
            break;
        }
        case ControlKind::UpDown: static_cast<UpDownControl*>(widget)->setRange(c.rangeMin, c.rangeMax); break;
        case ControlKind::ProgressBar: static_cast<QProgressBar*>(widget)->setRange(c.rangeMin, c.rangeMax); break;
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget);
            QStringList entries;
            for (const std::string& e : c.entries) entries.push_back(qtText(e));
            QStringList shown;
            for (int e = 0; e < combo->count(); ++e) shown.push_back(combo->itemText(e));
            if (shown != entries) {
                combo->clear();
                combo->addItems(entries);
            }
            combo->setCurrentIndex(c.selected);
            break;
        }
        case ControlKind::Frame: break;
        }
    }
    for (QButtonGroup* g : radioGroups_) g->setExclusive(true);
    refreshing_ = false;
}

void ModelDialog::afterAction()
{
    if (options_.modal && model_.ended()) {
        done(model_.result());
        return;
    }
    refresh();
}

void ModelDialog::reject()
{
    // Tool windows stay open on Escape; only their close button closes them.
    if (!options_.modal) return;
    if (model_.ended()) {
        QDialog::reject();
        return;
    }
    // A dialog without Cancel closes the way its default button does.
    if (model_.control(IdCancel)) {
        model_.click(IdCancel);
    } else if (options_.defaultButton == DefaultButtonRule::Ok) {
        model_.click(IdOk);
    } else {
        model_.pressDefault();
    }
    afterAction();
}

void ModelDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (moved && isVisible()) moved(pos());
}

void ModelDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    switch (options_.placement) {
    case DialogPlacement::Owner: break;
    case DialogPlacement::AboveCentre: centreOnScreen(*this); break;
    case DialogPlacement::Centre: centreDialogOnScreen(*this); break;
    }
}

void ModelDialog::closeEvent(QCloseEvent* event)
{
    if (options_.modal) {
        QDialog::closeEvent(event);
        return;
    }
    event->accept();
    if (closed) closed(pos());
}

void ModelDialog::prepare()
{
    if (built_) return;
    model_.init();
    build();
}

std::int32_t ModelDialog::run()
{
    prepare();
    if (!model_.ended()) exec();
    return model_.result();
}

} // namespace zx
