// The Edit keys in a URL field. Selecting a HotSpot always puts the keyboard
// into the HotSpot URL field, so if the fields kept Ctrl+X, Ctrl+C and
// Ctrl+Del for their own text, Cut, Copy and Delete of the HotSpot could never
// be reached from the keyboard. The fields keep them only while some of their
// text is marked (the user marked text to cut, copy or delete); otherwise, with
// a HotSpot selected, they go to the window's key handler, which runs the
// HotSpot command under its usual guard, whatever state the menus were left
// in. Ctrl+V pastes a HotSpot while the clipboard holds one, and text into the
// field otherwise. No menu shortcut ever takes these keys from a field.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace quorvel {

class UrlFieldKeys : public QObject {
    Q_OBJECT

public:
    // `hotSpotSelected` tells whether a HotSpot is selected now,
    // `clipboardHoldsHotSpot` whether the system clipboard holds one; `runKey`
    // is the window's key handler (onCommandKey).
    UrlFieldKeys(std::function<bool()> hotSpotSelected, std::function<bool()> clipboardHoldsHotSpot,
                 std::function<bool(int, Qt::KeyboardModifiers)> runKey, QObject* parent);

    void Watch(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Who acts on an Edit key: the field's own text editing, the window's key
    // handler, or neither of these (the key goes its usual way).
    enum class Route { Field, Window, Untouched };
    Route RouteOf(const QLineEdit* field, const QKeyEvent* key) const;

    std::function<bool()> hotSpotSelected_;
    std::function<bool()> clipboardHoldsHotSpot_;
    std::function<bool(int, Qt::KeyboardModifiers)> runKey_;
};

}  // namespace quorvel
