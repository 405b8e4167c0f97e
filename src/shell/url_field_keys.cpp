#include "shell/url_field_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quorvel {

UrlFieldKeys::UrlFieldKeys(std::function<bool()> hotSpotSelected, std::function<bool()> clipboardHoldsHotSpot,
                           std::function<bool(int, Qt::KeyboardModifiers)> runKey, QObject* parent)
    : QObject(parent),
      hotSpotSelected_(std::move(hotSpotSelected)),
      clipboardHoldsHotSpot_(std::move(clipboardHoldsHotSpot)),
      runKey_(std::move(runKey)) {}

void UrlFieldKeys::Watch(QLineEdit* field) { field->installEventFilter(this); }

// Marked text is the field's to cut, copy or delete; without it the key is
// the selected HotSpot's, and with no HotSpot selected the field's again.
UrlFieldKeys::Route UrlFieldKeys::RouteOf(const QLineEdit* field, const QKeyEvent* key) const {
    if (!(key->modifiers() & Qt::ControlModifier)) return Route::Untouched;
    switch (key->key()) {
        case Qt::Key_X:
        case Qt::Key_C:
        case Qt::Key_Delete:
            return !field->hasSelectedText() && hotSpotSelected_() ? Route::Window : Route::Field;
        case Qt::Key_V: return clipboardHoldsHotSpot_() ? Route::Window : Route::Field;
        default: return Route::Untouched;
    }
}

// Either way the key is claimed in the shortcut override, so that no menu
// shortcut runs it as well (whatever state the menu was left in); the press
// then goes to the field's own editing, or once to the window's key handler.
bool UrlFieldKeys::eventFilter(QObject* watched, QEvent* event) {
    const auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Route route = RouteOf(field, key);
    if (route == Route::Untouched) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (route == Route::Field) return QObject::eventFilter(watched, event);
    runKey_(key->key(), key->modifiers());
    return true;
}

}  // namespace quorvel
