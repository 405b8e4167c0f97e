// The keys of the drawing area: while the paint box has the keyboard, its key
// presses go to one handler first (Escape, Backspace and Enter in a gesture,
// the arrow keys, Delete, Tab and Shift+Tab). A key the handler takes goes no
// further: Tab then moves no focus and the arrows scroll nothing.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace quorvel {

class DrawingAreaKeys : public QObject {
    Q_OBJECT
public:
    // `handle` answers true when it took the key.
    DrawingAreaKeys(QWidget* paintBox, std::function<bool(int, Qt::KeyboardModifiers)> handle, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(int, Qt::KeyboardModifiers)> handle_;
};

}  // namespace quorvel
