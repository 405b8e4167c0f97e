// ZoomCommands, the View menu's zoom and the status bar: the zoom of the
// drawing area by the menu, its keys and Ctrl+wheel, and the status bar's
// zoom, cursor position, the selected HotSpot's geometry and the page's
// encoding.
#pragma once

#include <QObject>
#include <QPoint>

#include "shell/view_controls.h"

class QScrollArea;
class QStatusBar;

namespace quorvel {

class MapCanvas;
class MapModel;
class ToolController;
struct MainMenuItems;

class ZoomCommands : public QObject {
    Q_OBJECT
public:
    ZoomCommands(MapCanvas* canvas, QScrollArea* scrollArea, const MainMenuItems& menu, ToolController& tools,
                 const MapModel& doc, QStatusBar* statusBar, QObject* parent);

    void onZoomIn();
    void onZoomOut();
    void onActualSize();
    void onFitInWindow();
    // Zooms to `step` of kZoomSteps, keeping the picture pixel under `anchor`
    // (a point of the drawing area's viewport) under it where the scroll
    // bars allow.
    void ZoomAround(int step, QPoint anchor);
    // The zoom as screen pixels per picture pixel, 1 at actual size, for the
    // profile; setting it takes the nearest step. The paint box signals
    // zoomChanged whenever it changes.
    double ZoomFactor() const;
    void SetZoomFactor(double factor);
    const ViewStatusBar& StatusLabels() const { return status_; }
    // Whatever changed the selection or its shape (a tool, a command, a drag
    // under way), and the page's encoding after an open or a save.
    void UpdateSelectionStatus();

private:
    void onZoomChanged();
    void ShowCursorPosition(QPoint point);
    // The point of the drawing area's viewport that the keys zoom around: the
    // middle of the part of the picture in view.
    QPoint ViewCentre() const;

    MapCanvas* canvas_;
    QScrollArea* scrollArea_;
    ToolController& tools_;
    const MapModel& doc_;
    ViewStatusBar status_;
};

}  // namespace quorvel
