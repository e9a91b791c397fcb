/*
 * Builds Qt widgets from a DialogModel's controls and keeps them and the model in step. A modal
 * dialog goes through run, which fills the model, builds and waits. Each user action on a widget
 * goes to the model, then afterAction either ends a modal dialog whose model has ended or shows
 * every control anew through refresh. The refreshing_ flag mutes widget signals while refresh
 * writes the model's state back. An up-down has no number of its own: step reads and writes the
 * text of its bound edit field in the model.
 */
#include "editor/qt/editor_model_dialog.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/qt/dialog_units.h"
#include "common/qt/qt_text.h"
#include "editor/place_window.h"
#include "editor/qt/window_templates.h"

namespace zx {

namespace {

constexpr std::int32_t Margin = 7;

// A label's mnemonic skips these kinds when looking for the control it moves the focus to.
bool takesFocus(ControlKind kind)
{
    return kind != ControlKind::Static && kind != ControlKind::ProgressBar && kind != ControlKind::UpDown;
}

// Where a control sits: the model's rectangle, or the tool window's layout for it.
DialogRect rectOf(const DialogModel& model, std::size_t index)
{
    const DialogControl& c = model.controls()[index];
    return c.rect.empty() ? toolWindowControlRect(model.templateName(), index) : c.rect;
}

} // namespace

// Example: a control at x 10 with width 50 and one at x 30 with width 20 give a width of max(67,
// 57) = 67.
DialogSize dialogSizeOf(const DialogModel& model)
{
    DialogSize size;
    for (std::size_t i = 0; i < model.controls().size(); ++i) {
        const DialogRect r = rectOf(model, i);
        size.width = std::max(size.width, r.x + r.width + Margin);
        size.height = std::max(size.height, r.y + r.height + Margin);
    }
    return size;
}

// Only modal dialogs centre themselves on each show; modeless ones stay where their owner moves
// them.
EditorModelDialog::EditorModelDialog(DialogModel& model, Mode mode, QWidget* owner)
    : QDialog(owner), centreWhenShown(mode == Mode::Modal), model_(model), mode_(mode)
{
    setObjectName(qtText(model.templateName()));
    setWindowTitle(qtText(model.title()));
    setModal(mode == Mode::Modal);
    // A caption and a close button, no help button and no resizing: the template's frame.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // Modeless windows get the Tool flag.
    if (mode == Mode::Modeless) flags |= Qt::Tool;
    setWindowFlags(flags);
}

QWidget* EditorModelDialog::controlWidget(std::int32_t id) const
{
    const auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second;
}

void EditorModelDialog::build()
{
    // A second call does nothing, so a window built before run gets no second set of widgets.
    if (built_) return;
    built_ = true;
    const DialogSize size = dialogSizeOf(model_);
    setDialogSize(*this, size.width, size.height);

    const auto& controls = model_.controls();
    // Labels and the ids they lead to are collected first, since a later control has no widget yet
    // while its label is made.
    std::vector<std::pair<QLabel*, std::int32_t>> buddies;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& c = controls[i];
        const std::int32_t id = c.id;
        QWidget* widget = nullptr;
        switch (c.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(qtText(c.text), this);
            // A mnemonic in a label moves the focus to the control after it, as the templates order them.
            for (std::size_t j = i + 1; j < controls.size() && c.text.find('&') != std::string::npos; ++j) {
                if (!takesFocus(controls[j].kind)) continue;
                buddies.emplace_back(label, controls[j].id);
                break;
            }
            widget = label;
            break;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(qtText(c.text), this);
            // Only the OK button is default, so Enter presses OK and no other button.
            button->setDefault(id == IdOk);
            button->setAutoDefault(id == IdOk);
            connect(button, &QPushButton::clicked, this, [this, id] {
                model_.click(id);
                afterAction();
            });
            widget = button;
            break;
        }
        case ControlKind::RadioButton:
        case ControlKind::CheckBox: {
            QAbstractButton* box = c.kind == ControlKind::CheckBox ? static_cast<QAbstractButton*>(new QCheckBox(this))
                                                                      : new QRadioButton(this);
            box->setText(qtText(c.text));
            box->setAutoExclusive(false); // the model keeps its radio groups
            connect(box, &QAbstractButton::clicked, this, [this, id] {
                // Ignores clicks that arrive while refresh is writing the model's state into the
                // widgets.
                if (refreshing_) return;
                model_.click(id);
                afterAction();
            });
            widget = box;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(this);
            // textEdited comes only from the user's typing, not from setText, so refresh's writes
            // never go back into the model.
            connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                if (refreshing_) return;
                model_.typeText(id, utf8Bytes(text));
                afterAction();
            });
            widget = edit;
            break;
        }
        case ControlKind::UpDown: {
            // Two arrow buttons that step the number in the edit field they are bound to.
            auto* box = new QWidget(this);
            auto* layout = new QVBoxLayout(box);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            // The first arrow steps up by one, the second down by one.
            for (const std::int32_t delta : {+1, -1}) {
                auto* arrow = new QToolButton(box);
                arrow->setObjectName(delta > 0 ? QStringLiteral("up") : QStringLiteral("down"));
                arrow->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
                // Holding an arrow repeats the step.
                arrow->setAutoRepeat(true);
                // The arrows never take the focus, so it stays in the edit field they step.
                arrow->setFocusPolicy(Qt::NoFocus);
                arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                connect(arrow, &QToolButton::clicked, this, [this, id, delta] { step(id, delta); });
                layout->addWidget(arrow);
            }
            widget = box;
            break;
        }
        case ControlKind::ProgressBar: {
            auto* bar = new QProgressBar(this);
            bar->setTextVisible(false);
            widget = bar;
            break;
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
            widget = combo;
            break;
        }
        // The editor's templates have no frames, track bars or default buttons of their own.
        case ControlKind::Frame:
        case ControlKind::DefaultButton:
        case ControlKind::TrackBar: break;
        }
        // Frames, default buttons and track bars make no widget. A control with NoId still gets a
        // widget, but it is not in widgets_, so refresh never updates it and controlWidget cannot
        // find it.
        if (!widget) continue;
        if (id != NoId) {
            widget->setObjectName(QString::number(id));
            widgets_[id] = widget;
        }
        placeControl(*widget, rectOf(model_, i));
    }
    for (const auto& [label, next] : buddies) label->setBuddy(controlWidget(next));
    // The binding waits until every widget exists, as the bound edit field may come before or
    // after its up-down.
    for (const DialogControl& c : controls) {
        if (c.kind != ControlKind::UpDown) continue;
        if (QWidget* edit = controlWidget(c.buddy)) {
            upDownOfEdit_[edit] = c.id;
            edit->installEventFilter(this);
        }
    }
    // The first refresh shows the model's texts, states and enabling.
    refresh();
}

void EditorModelDialog::refresh()
{
    // Set for the whole pass, so the handlers above ignore what these writes set off.
    refreshing_ = true;
    for (const DialogControl& c : model_.controls()) {
        QWidget* widget = controlWidget(c.id);
        if (!widget) continue;
        widget->setEnabled(c.enabled);
        switch (c.kind) {
        case ControlKind::Static: static_cast<QLabel*>(widget)->setText(qtText(c.text)); break;
        case ControlKind::Button: static_cast<QPushButton*>(widget)->setText(qtText(c.text)); break;
        case ControlKind::RadioButton:
        case ControlKind::CheckBox: {
            auto* box = static_cast<QAbstractButton*>(widget);
            box->setText(qtText(c.text));
            box->setChecked(c.checked);
            break;
        }
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(widget);
            // Written only when different, since setText would move the cursor to the end while
            // the user types.
            if (edit->text() != qtText(c.text)) edit->setText(qtText(c.text));
            break;
        }
        case ControlKind::ProgressBar: {
            auto* bar = static_cast<QProgressBar*>(widget);
            bar->setRange(c.rangeMin, c.rangeMax);
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget);
            QStringList entries;
            for (const std::string& e : c.entries) entries.push_back(qtText(e));
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i) shown.push_back(combo->itemText(i));
            // The list is rebuilt only when its texts differ; the selection is set from the model
            // either way.
            if (shown != entries) {
                combo->clear();
                combo->addItems(entries);
            }
            combo->setCurrentIndex(c.selected);
            break;
        }
        case ControlKind::UpDown:
        case ControlKind::Frame:
        case ControlKind::DefaultButton:
        case ControlKind::TrackBar: break;
        }
    }
    refreshing_ = false;
}

void EditorModelDialog::step(std::int32_t upDown, std::int32_t delta)
{
    const DialogControl* c = model_.control(upDown);
    // A missing or disabled up-down does nothing.
    if (!c || !c->enabled) return;
    const DialogControl* buddy = model_.control(c->buddy);
    if (!buddy) return;
    // The number the field shows, or the bottom of the range when it shows none.
    bool number = false;
    const int shown = qtText(buddy->text).trimmed().toInt(&number);
    // Example: range 0 to 59, the field shows 59 and the step is +1, so 60 is clamped to 59. An
    // empty or non-numeric field jumps to 0, the bottom, and the step is not added.
    const std::int32_t value = std::clamp(number ? shown + delta : c->rangeMin, c->rangeMin, c->rangeMax);
    // The value goes in as typed text, so the model treats it like the user's own typing, and
    // afterAction shows it.
    model_.typeText(c->buddy, std::to_string(value));
    afterAction();
}

bool EditorModelDialog::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = upDownOfEdit_.find(watched);
    // Only edit fields with a bound up-down are watched; others, and other events, go on to
    // QDialog.
    if (it != upDownOfEdit_.end() && event->type() == QEvent::KeyPress) {
        // The arrow keys in a field with an up-down step its number.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(it->second, key == Qt::Key_Up ? +1 : -1);
            // Up and Down are consumed here and never reach the field.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EditorModelDialog::afterAction()
{
    // A modal dialog closes with the model's result as soon as the model has ended; a modeless one
    // only shows the new state.
    if (mode_ == Mode::Modal && model_.ended()) {
        done(model_.result());
        return;
    }
    refresh();
}

void EditorModelDialog::reject()
{
    // Tool windows stay open on Escape; only their close button closes them.
    if (mode_ == Mode::Modeless) return;
    // A model that has already ended closes the normal way.
    if (model_.ended()) {
        QDialog::reject();
        return;
    }
    // A dialog without Cancel closes the way its OK button does.
    model_.click(model_.control(IdCancel) ? IdCancel : IdOk);
    // If that click did not end the model, the dialog stays open.
    if (!model_.ended()) return;
    afterAction();
}

void EditorModelDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // Moves made before the window is shown are not reported.
    if (moved && isVisible()) moved(pos());
}

void EditorModelDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centres on every show, not just the first.
    if (centreWhenShown) centre();
}

void EditorModelDialog::closeEvent(QCloseEvent* event)
{
    if (mode_ == Mode::Modal) {
        QDialog::closeEvent(event);
        return;
    }
    // A modeless window accepts the close and reports its last position to whoever set closed.
    event->accept();
    if (closed) closed(pos());
}

std::int32_t EditorModelDialog::run()
{
    model_.init();
    build();
    // A model that ends during init returns its result without the window ever showing.
    if (model_.ended()) return model_.result();
    exec();
    return model_.result();
}

void EditorModelDialog::centre()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame's size is known only once shown; before that the client's stands in for it.
    const QSize frame = isVisible() ? frameGeometry().size() : size();
    const QRect area = screen->geometry();
    const ScreenPoint p = placeWindow(NoRememberedPosition, area.width(), area.height(), frame.width(), frame.height());
    // The point is added to the screen area's origin, so the window lands on the primary screen
    // even when that screen does not start at 0,0.
    move(area.x() + p.x, area.y() + p.y);
}

} // namespace zx
