#include "game/shell/qt/model_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyle>

#include "common/qt/centre_on_screen.h"
#include "common/qt/dialog_units.h"
#include "common/qt/qt_text.h"
#include "game/shell/qt/up_down_control.h"

namespace zx {

namespace {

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
    const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                             nullptr, &button);
    const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                                           nullptr, &button);
    return button.width() - indicator - spacing - 2;
}

void setButtonText(QAbstractButton& button, const DialogControl& c)
{
    const bool twoState = c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton;
    const QString text = qtText(c.text);
    button.setText(twoState ? brokenToWidth(text, button.fontMetrics(), textRoom(button, c.kind == ControlKind::RadioButton))
                            : text);
}

// A static one line high shows what fits and ends with an ellipsis where its text goes on (a long
// name in the high-score table); the whole text is its tool tip. Taller statics break their lines.
bool oneLine(const DialogControl& c) { return c.rect.height < 16; }

void setStaticText(QLabel& label, const DialogControl& c)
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

QFrame* frameFor(FrameStyle style, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    switch (style) {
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

} // namespace

ModelDialog::ModelDialog(DialogModel& model, QWidget* parent) : QDialog(parent), model_(model)
{
    setObjectName(QString::fromStdString(model.templateName()));
    setWindowTitle(qtText(model.title()));
    setModal(true);
    // A caption with the title only: no system menu, no close or help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

QWidget* ModelDialog::controlWidget(std::int32_t id) const
{
    const auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* ModelDialog::makeWidget(const DialogControl& c, std::int32_t lastEdit)
{
    const std::int32_t id = c.id;
    switch (c.kind) {
    case ControlKind::Frame:
        if (c.frame == FrameStyle::Group) return new QGroupBox(qtText(c.text), this);
        return frameFor(c.frame, this);
    case ControlKind::Static: {
        auto* label = new QLabel(qtText(c.text), this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(horizontalAlignment(c.align) | Qt::AlignTop);
        label->setWordWrap(!oneLine(c));
        return label;
    }
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(qtText(c.text), this);
        // The focused push button takes Enter; otherwise the default one does.
        button->setAutoDefault(true);
        button->setDefault(c.kind == ControlKind::DefaultButton);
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
        if (c.digitsOnly)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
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
    case ControlKind::UpDown: {
        // Attached to the edit before it, as the dialog templates pair them.
        auto* upDown = new UpDownControl(this);
        buddies_[id] = lastEdit;
        upDown->setBuddy(qobject_cast<QLineEdit*>(controlWidget(lastEdit)));
        upDown->setStepped([this, lastEdit](std::int32_t value) {
            if (refreshing_ || lastEdit == NoId) return;
            model_.typeText(lastEdit, std::to_string(value));
            afterAction();
        });
        return upDown;
    }
    // The game's templates have no progress bars or drop-down lists.
    case ControlKind::ProgressBar:
    case ControlKind::ComboBox: break;
    }
    return nullptr;
}

void ModelDialog::build()
{
    if (built_) return;
    built_ = true;
    setDialogSize(*this, model_.width(), model_.height());

    std::int32_t lastEdit = NoId;
    QButtonGroup* group = nullptr;
    for (const DialogControl& c : model_.controls()) {
        QWidget* widget = makeWidget(c, lastEdit);
        all_.push_back(widget);
        if (!widget) continue;
        placeControl(*widget, c.rect);
        if (c.kind == ControlKind::Frame) widget->lower(); // frames stay behind what they hold
        if (c.id != NoId) widgets_[c.id] = widget;
        if (c.kind == ControlKind::Edit) lastEdit = c.id;
        // Radio buttons that follow each other form one group, as the templates start a group
        // with the first of them.
        if (c.kind == ControlKind::RadioButton) {
            if (!group) {
                group = new QButtonGroup(this);
                radioGroups_.push_back(group);
            }
            group->addButton(static_cast<QAbstractButton*>(widget));
        } else {
            group = nullptr;
        }
    }

    // A text with a mnemonic leads to the control after it, as a static's mnemonic does.
    const auto& controls = model_.controls();
    for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(all_[i]);
        if (!label || controls[i].text.find('&') == std::string::npos) continue;
        QWidget* next = all_[i + 1];
        if (next && next->focusPolicy() != Qt::NoFocus) {
            label->setTextFormat(Qt::AutoText);
            label->setBuddy(next);
        }
    }
    refresh();
}

void ModelDialog::refresh()
{
    refreshing_ = true;
    // An exclusive group will not show none checked, which a setting out of range can ask for.
    for (QButtonGroup* g : radioGroups_) g->setExclusive(false);
    const auto& controls = model_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& c = controls[i];
        QWidget* widget = all_[i];
        if (!widget) continue;
        if (c.id != NoId) widget->setEnabled(c.enabled);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            setButtonText(*button, c);
            if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton) button->setChecked(c.checked);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            setStaticText(*label, c);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->text() != qtText(c.text)) edit->setText(qtText(c.text));
        } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
            slider->setRange(c.rangeMin, c.rangeMax);
            slider->setValue(c.value);
        } else if (auto* upDown = dynamic_cast<UpDownControl*>(widget)) {
            upDown->setRange(c.rangeMin, c.rangeMax);
        }
    }
    for (QButtonGroup* g : radioGroups_) g->setExclusive(true);
    refreshing_ = false;
}

void ModelDialog::afterAction()
{
    if (model_.ended()) {
        done(model_.result());
        return;
    }
    refresh();
}

void ModelDialog::reject()
{
    if (model_.ended()) {
        QDialog::reject();
        return;
    }
    if (model_.control(IdCancel)) {
        model_.click(IdCancel);
    } else {
        // A dialog without Cancel closes the way its default button does.
        model_.pressDefault();
    }
    afterAction();
}

void ModelDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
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
