#include "game/shell/qt/model_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/qt/centre_on_screen.h"

namespace zx {

namespace {

QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

std::string bytesOf(const QString& text) { return text.toLatin1().toStdString(); }

Qt::Alignment alignmentOf(TextAlign align)
{
    switch (align) {
    case TextAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case TextAlign::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft;
}

} // namespace

ModelDialog::ModelDialog(DialogModel& model, QWidget* parent) : QDialog(parent), model_(model)
{
    setObjectName(QString::fromStdString(model.resourceName()));
    setWindowTitle(latin1(model.title()));
    setModal(true);
}

QWidget* ModelDialog::controlWidget(std::int32_t id) const
{
    const auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second;
}

void ModelDialog::build()
{
    // Dialog units: a quarter of the font's average character width, an eighth of its height.
    const QFontMetrics metrics(font());
    const int unitX = std::max(metrics.averageCharWidth(), 4) / 4;
    const int unitY = std::max(metrics.height(), 8) / 8;
    setMinimumSize(model_.width() * std::max(unitX, 1), model_.height() * std::max(unitY, 1));

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    std::int32_t lastEdit = NoId;
    for (const DialogControl& c : model_.controls()) {
        QWidget* widget = nullptr;
        const std::int32_t id = c.id;
        switch (c.kind) {
        case ControlKind::Frame:
            if (c.text.empty()) continue;
            widget = new QLabel(latin1(c.text), this);
            widget->setStyleSheet(QStringLiteral("font-weight: bold"));
            break;
        case ControlKind::Static: {
            auto* label = new QLabel(latin1(c.text), this);
            label->setAlignment(alignmentOf(c.align));
            label->setWordWrap(true);
            widget = label;
            break;
        }
        case ControlKind::Button:
        case ControlKind::DefaultButton: {
            auto* button = new QPushButton(latin1(c.text), this);
            button->setDefault(c.kind == ControlKind::DefaultButton);
            button->setAutoDefault(c.kind == ControlKind::DefaultButton);
            connect(button, &QPushButton::clicked, this, [this, id] {
                model_.click(id);
                afterAction();
            });
            if (id != NoId) widgets_[id] = button;
            buttons->addWidget(button);
            continue;
        }
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            QAbstractButton* box = c.kind == ControlKind::CheckBox ? static_cast<QAbstractButton*>(new QCheckBox(this))
                                                                   : new QRadioButton(this);
            box->setText(latin1(c.text));
            box->setAutoExclusive(false); // the model keeps its radio groups
            connect(box, &QAbstractButton::clicked, this, [this, id] {
                if (refreshing_) return;
                model_.click(id);
                afterAction();
            });
            widget = box;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(this);
            lastEdit = id;
            connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                if (refreshing_) return;
                model_.typeText(id, bytesOf(text));
                afterAction();
            });
            widget = edit;
            break;
        }
        case ControlKind::TrackBar: {
            auto* slider = new QSlider(Qt::Horizontal, this);
            connect(slider, &QSlider::valueChanged, this, [this, id](int value) {
                if (refreshing_) return;
                model_.slide(id, value);
                afterAction();
            });
            widget = slider;
            break;
        }
        case ControlKind::UpDown: {
            // Steps the number in the edit before it, as an up-down buddy does.
            auto* spin = new QSpinBox(this);
            const std::int32_t buddy = lastEdit;
            buddies_[id] = buddy;
            connect(spin, &QSpinBox::valueChanged, this, [this, buddy](int value) {
                if (refreshing_ || buddy == NoId) return;
                model_.typeText(buddy, std::to_string(value));
                afterAction();
            });
            widget = spin;
            break;
        }
        }
        if (id != NoId) widgets_[id] = widget;
        layout->addWidget(widget);
    }
    layout->addLayout(buttons);
    refresh();
}

void ModelDialog::refresh()
{
    refreshing_ = true;
    for (const DialogControl& c : model_.controls()) {
        QWidget* widget = controlWidget(c.id);
        if (!widget) continue;
        widget->setEnabled(c.enabled);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setText(latin1(c.text));
            if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton) button->setChecked(c.checked);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(latin1(c.text));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->text() != latin1(c.text)) edit->setText(latin1(c.text));
        } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
            slider->setRange(c.rangeMin, c.rangeMax);
            slider->setValue(c.value);
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            spin->setRange(c.rangeMin, c.rangeMax);
            const DialogControl* buddy = model_.control(buddies_[c.id]);
            bool number = false;
            const int value = buddy ? latin1(buddy->text).toInt(&number) : 0;
            if (number) spin->setValue(value);
        }
    }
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
        afterAction();
    } else {
        // A dialog without Cancel closes the way its default button does.
        model_.pressDefault();
        afterAction();
    }
}

void ModelDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

std::int32_t ModelDialog::run()
{
    model_.init();
    build();
    if (!model_.ended()) exec();
    return model_.result();
}

} // namespace zx
