// The grid drawn over the picture in the drawing area: thin lines (or dots
// where they cross) through the screen pixel of every grid point, the pixel at
// which an outline through that point is drawn, so that a shape snapped to the
// grid lies on its lines at every zoom. Each line alternates short light and
// dark dashes, and each dot is a dark pixel in a light cross, so the grid
// shows on any picture, light, dark or busy.
//
// Only the image it is given is drawn on: zoomed, that is the part of the
// zoomed picture in view. Where the grid would be denser on the screen than
// kMinGridSpacing pixels, only every second, third, ... line is drawn, all of
// them lines of the grid.
#pragma once

#include <QImage>
#include <QPoint>

#include "editing/grid_settings.h"
#include "editing/view_transform.h"

namespace quorvel {

inline constexpr int kMinGridSpacing = 4;  // screen pixels
inline constexpr int kGridDash = 3;        // screen pixels of each colour along a line
inline constexpr QRgb kGridLight = 0xffffffff;
inline constexpr QRgb kGridDark = 0xff000000;

// Picture pixels from one drawn grid line to the next at the zoom: a multiple
// of the grid size at least kMinGridSpacing screen pixels long.
int DrawnGridStep(int gridSize, const ViewTransform& transform);

// Draws the grid on `view` (Format_RGB32), which shows the zoomed picture from
// its screen pixel `origin` on. Nothing when the grid is not shown.
void DrawGrid(QImage& view, const ViewTransform& transform, QPoint origin, const GridSettings& grid);

}  // namespace quorvel
