#include "shell/history_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quorvel {

HistoryKeys::HistoryKeys(std::function<void()> undo, std::function<void()> redo, QObject* parent)
    : QObject(parent), undo_(std::move(undo)), redo_(std::move(redo)) {}

void HistoryKeys::Watch(QLineEdit* field) { field->installEventFilter(this); }

namespace {

Qt::KeyboardModifiers Shifts(const QKeyEvent* key) {
    return key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

bool HistoryKeys::IsUndoKey(const QKeyEvent* key) { return key->key() == Qt::Key_Z && Shifts(key) == Qt::ControlModifier; }

bool HistoryKeys::IsRedoKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Z && Shifts(key) == (Qt::ControlModifier | Qt::ShiftModifier)) ||
           (key->key() == Qt::Key_Y && Shifts(key) == Qt::ControlModifier);
}

// The field claims these keys in its shortcut override; not letting it see the
// override leaves them to the window's Undo and Redo items. A press that still
// arrives (the item is disabled) runs the step here, which does nothing when
// there is none, and never reaches the field's own undo.
bool HistoryKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = IsUndoKey(key);
    const bool redo = IsRedoKey(key);
    if (!undo && !redo) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) (undo ? undo_ : redo_)();
    return true;
}

}  // namespace quorvel
