#include "shell/idle_hook.h"

#include <QAbstractEventDispatcher>
#include <QThread>

namespace quorvel {

IdleHook::IdleHook(std::function<void()> onIdle, QObject* parent) : QObject(parent), onIdle_(std::move(onIdle)) {
    auto* dispatcher = QAbstractEventDispatcher::instance(thread());
    if (!dispatcher) return;
    connection_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        // A handler that itself waits for events must not be entered again.
        if (running_) return;
        running_ = true;
        onIdle_();
        running_ = false;
    });
}

IdleHook::~IdleHook() { disconnect(connection_); }

}  // namespace quorvel
