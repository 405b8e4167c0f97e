// Ctrl+X and Ctrl+C in a URL field while a HotSpot is selected. Selecting a
// HotSpot always puts the keyboard into the HotSpot URL field, so if the field
// kept these keys for its own text, Cut and Copy of the HotSpot could never be
// reached from the keyboard. The field keeps them only while some of its text
// is selected (the user marked text to cut or copy); otherwise they go to the
// window's key handler, which runs the HotSpot command under its usual guard.
// Ctrl+V stays the field's: pasting a URL from the system clipboard is what a
// user does in a URL field.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace quorvel {

class UrlFieldKeys : public QObject {
    Q_OBJECT

public:
    // `hotSpotSelected` tells whether a HotSpot is selected now; `runKey` is the
    // window's key handler (onCommandKey).
    UrlFieldKeys(std::function<bool()> hotSpotSelected, std::function<bool(int, Qt::KeyboardModifiers)> runKey,
                 QObject* parent);

    void Watch(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakesKey(const QLineEdit* field, const QKeyEvent* key) const;

    std::function<bool()> hotSpotSelected_;
    std::function<bool(int, Qt::KeyboardModifiers)> runKey_;
};

}  // namespace quorvel
