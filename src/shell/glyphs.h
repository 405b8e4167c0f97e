// The pictures on the tool bar, the tool palette and the URL List buttons:
// simple line drawings made with QPainter, each in a normal and a greyed form,
// drawn when a button first shows them.
#pragma once

#include <QIcon>

namespace quorvel {

enum class Glyph {
    OpenImage,
    NewMap,
    OpenMap,
    SaveMap,
    Cut,
    Copy,
    Paste,
    BringToFront,
    SendToBack,
    Undo,
    Redo,
    UrlList,
    MoveEdit,
    Polygon,
    Rectangle,
    Circle,
    AddPoints,
    RemovePoints,
    Trace,
};

// The side of the square the glyphs are drawn in, in device-independent pixels.
inline constexpr int kGlyphSize = 18;

QIcon GlyphIcon(Glyph glyph);

// The freedesktop icon theme's name of the command a glyph stands for
// ("edit-undo"), or nullptr for a glyph of Quorvel's own (Open Image, the
// tools, Bring to Front, ...).
const char* GlyphThemeName(Glyph glyph);
// The desktop's icon for a tool-bar command where its icon theme has one,
// else the glyph.
QIcon ThemedGlyphIcon(Glyph glyph);

}  // namespace quorvel
