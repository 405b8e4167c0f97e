// Where the controls of the main window's client area go when it changes size:
// the tool palette and the drawing area take the height, the URL panel and the
// drawing area the width, and the URL fields stretch with the URL List buttons
// kept at their right.
#pragma once

namespace quorvel {

struct ClientLayout {
    int toolPaletteHeight;
    int drawingFrameHeight;  // the frame of the drawing area
    int drawingFrameWidth;
    int urlPanelWidth;       // the panel of the URL fields
    int urlFieldWidth;       // both URL fields and the Alt Text field
    int urlButtonLeft;       // both URL List buttons
};

// For a client area of `width` x `height` pixels. Sizes below zero are zero.
ClientLayout ClientLayoutRule(int width, int height);

}  // namespace quorvel
