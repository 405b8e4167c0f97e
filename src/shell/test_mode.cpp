#include "shell/test_mode.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolTip>

#include "editing/map_canvas.h"
#include "shell/test_mode_texts.h"

namespace quorvel {

TestMode::TestMode(const MapModel& doc, TestModeParts parts, QObject* parent)
    : QObject(parent), doc_(doc), parts_(std::move(parts)), highlight_(doc), canvasAlive_(parts_.canvas) {
    report_ = new QLabel(parts_.window->statusBar());
    report_->setObjectName("testModeReport");
    report_->setAccessibleName(tr("Test mode: where the last click went"));
    report_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    parts_.window->statusBar()->addWidget(report_, 1);
    report_->hide();
    connect(parts_.toggle, &QAction::toggled, this, &TestMode::SetOn);
}

TestMode::~TestMode() {
    // The canvas must not keep showing an overlay that goes with this object.
    if (canvasAlive_ && canvasAlive_->Overlay() == &highlight_) canvasAlive_->ShowOverlay(nullptr);
}

QString TestMode::LastReport() const { return report_->text(); }

void TestMode::SetOn(bool on) {
    if (on == on_) return;
    if (on)
        Enter();
    else
        Leave();
    // The item shows the state however it was reached (the item, Escape).
    parts_.toggle->setChecked(on_);
}

void TestMode::Enter() {
    if (parts_.settleTools) parts_.settleTools();
    on_ = true;
    DisableEditing();
    savedCursor_ = parts_.canvas->cursor();
    parts_.canvas->setCursor(Qt::ArrowCursor);
    parts_.canvas->installEventFilter(this);
    parts_.window->installEventFilter(this);
    highlight_.SetShown(kNotFound);
    parts_.canvas->ShowOverlay(&highlight_);
    report_->clear();
    report_->show();
    const QPoint pointer = parts_.canvas->mapFromGlobal(QCursor::pos());
    if (parts_.canvas->rect().contains(pointer)) FollowPointer(pointer);
}

void TestMode::Leave() {
    on_ = false;
    parts_.canvas->removeEventFilter(this);
    parts_.window->removeEventFilter(this);
    QToolTip::hideText();
    EnableEditing();
    parts_.canvas->setCursor(savedCursor_);
    highlight_.SetShown(kNotFound);
    parts_.canvas->ShowOverlay(nullptr);
    report_->hide();
}

// Disabled as containers and as a group, so that the window's own enabling
// of each control and item, which goes on meanwhile, changes nothing.
void TestMode::DisableEditing() {
    std::vector<QWidget*> widgets = parts_.editingWidgets;
    for (QDockWidget* dock : parts_.window->findChildren<QDockWidget*>()) {
        if (dock->widget()) widgets.push_back(dock->widget());
    }
    for (QWidget* w : widgets) {
        // One disabled already stays so, and is not enabled on leaving.
        if (w->testAttribute(Qt::WA_ForceDisabled)) continue;
        w->setEnabled(false);
        disabled_.push_back(w);
    }
    // The items belong to no group of their own (a group would take them
    // from it); in a disabled group an item stays disabled whatever enables it.
    blocked_ = new QActionGroup(this);
    blocked_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction* action : parts_.editingActions) blocked_->addAction(action);
    blocked_->setEnabled(false);
}

void TestMode::EnableEditing() {
    // Enabled again by the group, each item returns to its own state.
    blocked_->setEnabled(true);
    for (QAction* action : parts_.editingActions) blocked_->removeAction(action);
    delete blocked_;
    blocked_ = nullptr;
    for (QWidget* w : disabled_) w->setEnabled(true);
    disabled_.clear();
}

bool TestMode::eventFilter(QObject* watched, QEvent* event) {
    if (!on_) return QObject::eventFilter(watched, event);
    if (watched == parts_.canvas) return OnCanvasEvent(event) || QObject::eventFilter(watched, event);
    // The window runs the Edit commands' keys that reach it itself; none may.
    if (watched == parts_.window && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return (key->modifiers() & Qt::ControlModifier) != 0 || key->key() == Qt::Key_Delete;
    }
    return QObject::eventFilter(watched, event);
}

// Every mouse gesture and key of the drawing area ends here; none reaches the
// tools. Escape leaves test mode.
bool TestMode::OnCanvasEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
            FollowPointer(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) ReportClick(mouse->position().toPoint());
            return true;
        }
        case QEvent::Leave:
            // Later: a widget that goes away is left as it is destroyed.
            QMetaObject::invokeMethod(this, &TestMode::ForgetPointer, Qt::QueuedConnection);
            return false;
        case QEvent::ToolTip: {
            const auto* help = static_cast<QHelpEvent*>(event);
            ShowToolTip(help->pos(), help->globalPos());
            return true;
        }
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) SetOn(false);
            return true;
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
    }
}

BrowserTarget TestMode::TargetAt(QPoint canvasPoint) const {
    const QPoint p = parts_.canvas->ToPicture(canvasPoint);
    if (!parts_.canvas->Picture().rect().contains(p)) return {};
    return BrowserTargetAt(doc_, p.x(), p.y());
}

void TestMode::FollowPointer(QPoint canvasPoint) {
    const BrowserTarget target = TargetAt(canvasPoint);
    const bool link = target.kind == BrowserTarget::Kind::Link || target.kind == BrowserTarget::Kind::DefaultLink;
    parts_.canvas->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (target.hotSpot == highlight_.Shown()) return;
    // The tip was the other area's.
    QToolTip::hideText();
    highlight_.SetShown(target.hotSpot);
    parts_.canvas->ShowOverlay(&highlight_);
}

void TestMode::ForgetPointer() {
    if (!on_ || !canvasAlive_) return;
    parts_.canvas->setCursor(Qt::ArrowCursor);
    if (highlight_.Shown() == kNotFound) return;
    highlight_.SetShown(kNotFound);
    parts_.canvas->ShowOverlay(&highlight_);
}

void TestMode::ShowToolTip(QPoint canvasPoint, QPoint globalPoint) {
    const QString text = TestModeToolTip(doc_, TargetAt(canvasPoint), MapBaseUrl(doc_));
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPoint, text, parts_.canvas);
}

void TestMode::ReportClick(QPoint canvasPoint) {
    FollowPointer(canvasPoint);
    report_->setText(TestModeClickReport(TargetAt(canvasPoint), MapBaseUrl(doc_)));
}

}  // namespace quorvel
