// Runs a handler each time the event loop has no more events and is about to
// wait for the next one: once per idle period, also inside modal dialogs.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>

namespace quorvel {

class IdleHook : public QObject {
    Q_OBJECT
public:
    IdleHook(std::function<void()> onIdle, QObject* parent = nullptr);
    ~IdleHook() override;

private:
    std::function<void()> onIdle_;
    QMetaObject::Connection connection_;
    bool running_ = false;
};

}  // namespace quorvel
