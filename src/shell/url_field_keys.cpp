#include "shell/url_field_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quorvel {

UrlFieldKeys::UrlFieldKeys(std::function<bool()> hotSpotSelected,
                           std::function<bool(int, Qt::KeyboardModifiers)> runKey, QObject* parent)
    : QObject(parent), hotSpotSelected_(std::move(hotSpotSelected)), runKey_(std::move(runKey)) {}

void UrlFieldKeys::Watch(QLineEdit* field) { field->installEventFilter(this); }

bool UrlFieldKeys::TakesKey(const QLineEdit* field, const QKeyEvent* key) const {
    const bool cutOrCopy = key->key() == Qt::Key_X || key->key() == Qt::Key_C;
    return cutOrCopy && (key->modifiers() & Qt::ControlModifier) && !field->hasSelectedText() &&
           hotSpotSelected_();
}

// The field would claim the key in its shortcut override and edit its text; a
// key taken here is claimed instead (so no menu shortcut runs it as well) and
// its press goes to the window's key handler once.
bool UrlFieldKeys::eventFilter(QObject* watched, QEvent* event) {
    const auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!TakesKey(field, key)) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    runKey_(key->key(), key->modifiers());
    return true;
}

}  // namespace quorvel
