// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y in a text field of the map (the URL fields,
// the Alt Text field) are the map's Undo and Redo, not the field's own: what a
// visit of the field typed is one step of the map's history, and undoing it
// puts the field's text back as the step found it.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace quorvel {

class HistoryKeys : public QObject {
    Q_OBJECT
public:
    HistoryKeys(std::function<void()> undo, std::function<void()> redo, QObject* parent);
    void Watch(QLineEdit* field);

    static bool IsUndoKey(const QKeyEvent* key);
    static bool IsRedoKey(const QKeyEvent* key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> undo_;
    std::function<void()> redo_;
};

}  // namespace quorvel
