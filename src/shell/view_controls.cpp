#include "shell/view_controls.h"

#include <QLabel>
#include <QStatusBar>
#include <QWheelEvent>

namespace quorvel {
namespace {

// A notch of an ordinary mouse wheel, in eighths of a degree.
constexpr int kNotch = 120;

QLabel* StatusLabel(QStatusBar* bar, const char* name, int stretch) {
    auto* label = new QLabel(bar);
    label->setObjectName(name);
    bar->addWidget(label, stretch);
    return label;
}

}  // namespace

ViewStatusBar BuildViewStatusBar(QStatusBar* bar) {
    bar->setObjectName("statusBar");
    ViewStatusBar s;
    s.zoomLabel = StatusLabel(bar, "zoomLabel", 0);
    s.cursorLabel = StatusLabel(bar, "cursorLabel", 0);
    s.selectionLabel = StatusLabel(bar, "selectionLabel", 1);
    s.encodingLabel = StatusLabel(bar, "encodingLabel", 0);
    // Wide enough for their longest texts, so that the labels after them do
    // not jump about as the mouse moves.
    const QFontMetrics metrics = s.cursorLabel->fontMetrics();
    s.zoomLabel->setMinimumWidth(metrics.horizontalAdvance("1600.0%") + 8);
    s.cursorLabel->setMinimumWidth(metrics.horizontalAdvance("x -32768, y -32768") + 8);
    return s;
}

// Both, because a wheel event that the paint box does not take reaches the
// viewport only when the window system sent it.
ZoomWheel::ZoomWheel(QWidget* viewport, QWidget* paintBox, std::function<void(int, QPoint)> zoom)
    : QObject(viewport), viewport_(viewport), zoom_(std::move(zoom)) {
    viewport->installEventFilter(this);
    paintBox->installEventFilter(this);
}

bool ZoomWheel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) {
        turned_ = 0;
        return QObject::eventFilter(watched, event);
    }
    turned_ += wheel->angleDelta().y();
    const int steps = turned_ / kNotch;
    turned_ -= steps * kNotch;
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(viewport_, wheel->position().toPoint());
    if (steps != 0) zoom_(steps, at);
    wheel->accept();
    return true;  // held Ctrl: no scrolling by pages as well
}

}  // namespace quorvel
