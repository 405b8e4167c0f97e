// The View menu and the status bar: the zoom of the drawing area, by the menu,
// its keys and Ctrl+wheel, and the status bar's zoom, cursor position and the
// selected HotSpot's geometry.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include "editing/map_canvas.h"
#include "editing/tool_controller.h"
#include "shell/main_menu.h"
#include "shell/zoom_commands.h"
#include "shell/status_texts.h"

namespace quorvel {
namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ZoomCommands::ZoomCommands(MapCanvas* canvas, QScrollArea* scrollArea, const MainMenuItems& menu,
                           ToolController& tools, const MapModel& doc, QStatusBar* statusBar, QObject* parent)
    : QObject(parent), canvas_(canvas), scrollArea_(scrollArea), tools_(tools), doc_(doc) {
    status_ = BuildViewStatusBar(statusBar);
    connect(menu.zoomInAction, &QAction::triggered, this, &ZoomCommands::onZoomIn);
    connect(menu.zoomOutAction, &QAction::triggered, this, &ZoomCommands::onZoomOut);
    connect(menu.actualSizeAction, &QAction::triggered, this, &ZoomCommands::onActualSize);
    connect(menu.fitInWindowAction, &QAction::triggered, this, &ZoomCommands::onFitInWindow);
    connect(canvas, &MapCanvas::zoomChanged, this, &ZoomCommands::onZoomChanged);
    connect(canvas, &MapCanvas::mouseMoved, this, &ZoomCommands::ShowCursorPosition);
    connect(canvas, &MapCanvas::mouseLeft, status_.cursorLabel, &QLabel::clear);
    new ZoomWheel(scrollArea_->viewport(), canvas,
                  [this](int steps, QPoint at) { ZoomAround(canvas_->View().Step() + steps, at); });
    onZoomChanged();
}

double ZoomCommands::ZoomFactor() const { return canvas_->ZoomFactor(); }

void ZoomCommands::SetZoomFactor(double factor) { ZoomAround(NearestZoomStep(factor), ViewCentre()); }

void ZoomCommands::onZoomIn() { ZoomAround(ZoomInStep(canvas_->View().Step()), ViewCentre()); }

void ZoomCommands::onZoomOut() { ZoomAround(ZoomOutStep(canvas_->View().Step()), ViewCentre()); }

void ZoomCommands::onActualSize() { ZoomAround(kActualSizeStep, ViewCentre()); }

// The largest step at which the whole picture shows without scroll bars.
void ZoomCommands::onFitInWindow() {
    const QSize room = scrollArea_->size();
    const QSize picture = canvas_->Picture().size();
    if (picture.isEmpty()) return;  // no picture: nothing to fit
    canvas_->SetZoomStep(FitZoomStep(picture.width(), picture.height(), room.width(), room.height()));
    scrollArea_->horizontalScrollBar()->setValue(0);
    scrollArea_->verticalScrollBar()->setValue(0);
}

void ZoomCommands::ZoomAround(int step, QPoint anchor) {
    MapCanvas* canvas = canvas_;
    const QPoint pixel = canvas->ToPicture(anchor - canvas->pos());
    canvas->SetZoomStep(step);
    // The scroll box has taken the canvas's new size; bring the pixel back
    // under the anchor.
    const QPoint target = canvas->ToCanvas(pixel) - anchor;
    scrollArea_->horizontalScrollBar()->setValue(target.x());
    scrollArea_->verticalScrollBar()->setValue(target.y());
}

QPoint ZoomCommands::ViewCentre() const {
    const QWidget* port = scrollArea_->viewport();
    const QRect inView = QRect(QPoint(0, 0), port->size()) & canvas_->geometry();
    return inView.isEmpty() ? port->rect().center() : inView.center();
}

void ZoomCommands::onZoomChanged() {
    tools_.SetPickTolerance(canvas_->View().Tolerance());
    tools_.SetView(canvas_->View());
    status_.zoomLabel->setText(ToQString(ZoomText(canvas_->View())));
}

void ZoomCommands::ShowCursorPosition(QPoint point) {
    status_.cursorLabel->setText(ToQString(CursorText(point.x(), point.y())));
}

// At every idle moment, so that whatever changed the selection or its shape
// (a tool, a command, a drag under way) shows, and the page's encoding after
// an open or a save.
void ZoomCommands::UpdateSelectionStatus() {
    const QString text = ToQString(SelectionText(doc_));
    if (status_.selectionLabel->text() != text) status_.selectionLabel->setText(text);
    const QString encoding = ToQString(PageEncodingText(doc_));
    if (status_.encodingLabel->text() != encoding) status_.encodingLabel->setText(encoding);
}

}  // namespace quorvel
