// The View menu and the status bar: the zoom of the drawing area, by the menu,
// its keys and Ctrl+wheel, and the status bar's zoom, cursor position and the
// selected HotSpot's geometry.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include "editing/map_canvas.h"
#include "shell/main_window.h"
#include "shell/status_texts.h"

namespace quorvel {
namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void MainWindow::CreateViewControls() {
    status_ = BuildViewStatusBar(statusBar());
    connect(menu_.zoomInAction, &QAction::triggered, this, &MainWindow::onZoomIn);
    connect(menu_.zoomOutAction, &QAction::triggered, this, &MainWindow::onZoomOut);
    connect(menu_.actualSizeAction, &QAction::triggered, this, &MainWindow::onActualSize);
    connect(menu_.fitInWindowAction, &QAction::triggered, this, &MainWindow::onFitInWindow);
    MapCanvas* canvas = controls_.canvas;
    connect(canvas, &MapCanvas::zoomChanged, this, &MainWindow::onZoomChanged);
    connect(canvas, &MapCanvas::mouseMoved, this, &MainWindow::ShowCursorPosition);
    connect(canvas, &MapCanvas::mouseLeft, status_.cursorLabel, &QLabel::clear);
    new ZoomWheel(controls_.drawingScrollArea->viewport(), canvas, [this](int steps, QPoint at) {
        ZoomAround(controls_.canvas->View().Step() + steps, at);
    });
    onZoomChanged();
}

double MainWindow::ZoomFactor() const { return controls_.canvas->ZoomFactor(); }

void MainWindow::SetZoomFactor(double factor) { ZoomAround(NearestZoomStep(factor), ViewCentre()); }

void MainWindow::onZoomIn() { ZoomAround(ZoomInStep(controls_.canvas->View().Step()), ViewCentre()); }

void MainWindow::onZoomOut() { ZoomAround(ZoomOutStep(controls_.canvas->View().Step()), ViewCentre()); }

void MainWindow::onActualSize() { ZoomAround(kActualSizeStep, ViewCentre()); }

// The largest step at which the whole picture shows without scroll bars.
void MainWindow::onFitInWindow() {
    const QSize room = controls_.drawingScrollArea->size();
    const QSize picture = controls_.canvas->Picture().size();
    if (picture.isEmpty()) return;  // no picture: nothing to fit
    controls_.canvas->SetZoomStep(FitZoomStep(picture.width(), picture.height(), room.width(), room.height()));
    controls_.drawingScrollArea->horizontalScrollBar()->setValue(0);
    controls_.drawingScrollArea->verticalScrollBar()->setValue(0);
}

void MainWindow::ZoomAround(int step, QPoint anchor) {
    MapCanvas* canvas = controls_.canvas;
    const QPoint pixel = canvas->ToPicture(anchor - canvas->pos());
    canvas->SetZoomStep(step);
    // The scroll box has taken the canvas's new size; bring the pixel back
    // under the anchor.
    const QPoint target = canvas->ToCanvas(pixel) - anchor;
    controls_.drawingScrollArea->horizontalScrollBar()->setValue(target.x());
    controls_.drawingScrollArea->verticalScrollBar()->setValue(target.y());
}

QPoint MainWindow::ViewCentre() const {
    const QWidget* port = controls_.drawingScrollArea->viewport();
    const QRect inView = QRect(QPoint(0, 0), port->size()) & controls_.canvas->geometry();
    return inView.isEmpty() ? port->rect().center() : inView.center();
}

void MainWindow::onZoomChanged() {
    tools_->SetPickTolerance(controls_.canvas->View().Tolerance());
    tools_->SetView(controls_.canvas->View());
    status_.zoomLabel->setText(ToQString(ZoomText(controls_.canvas->View())));
}

void MainWindow::ShowCursorPosition(QPoint point) {
    status_.cursorLabel->setText(ToQString(CursorText(point.x(), point.y())));
}

// At every idle moment, so that whatever changed the selection or its shape
// (a tool, a command, a drag under way) shows, and the page's encoding after
// an open or a save.
void MainWindow::UpdateSelectionStatus() {
    const QString text = ToQString(SelectionText(doc_));
    if (status_.selectionLabel->text() != text) status_.selectionLabel->setText(text);
    const QString encoding = ToQString(PageEncodingText(doc_));
    if (status_.encodingLabel->text() != encoding) status_.encodingLabel->setText(encoding);
}

}  // namespace quorvel
