// Where the controls of the main window's client area go when it changes size:
// the tool palette and the drawing area take the height, the URL panel and the
// drawing area the width, and the URL fields stretch with the URL List buttons
// kept at their right.
#pragma once

namespace quorvel {

struct ClientLayout {
    int toolPanelHeight;  // ToolPanel
    int panel2Height;     // Panel2, the frame of the drawing area
    int panel2Width;
    int panel3Width;      // Panel3, the URL fields
    int urlFieldWidth;    // Edit2 and Edit3
    int urlButtonLeft;    // BitBtn13 and BitBtn14
};

// For a client area of `width` x `height` pixels. Sizes below zero are zero.
ClientLayout FormResizeRule(int width, int height);

}  // namespace quorvel
