/*
 * Offers each key press on one widget to a callback before the widget sees it; other events pass
 * through untouched.
 */
#include "shell/drawing_area_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace quorvel {

DrawingAreaKeys::DrawingAreaKeys(QWidget* paintBox, std::function<bool(int, Qt::KeyboardModifiers)> handle,
                                 QObject* parent)
    : QObject(parent), handle_(std::move(handle)) {
    paintBox->installEventFilter(this);
}

bool DrawingAreaKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A true result from the callback ends the event here; otherwise the widget handles the key as
    // usual.
    return handle_(key->key(), key->modifiers()) || QObject::eventFilter(watched, event);
}

}  // namespace quorvel
