// The font of the map file dialogs (Map Source, map list): "MS Sans Serif",
// bold, 11 pixels high; where that family is missing Qt picks its nearest.
#pragma once

#include <QFont>

namespace quorvel {

inline QFont MapDialogFont() {
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

}  // namespace quorvel
