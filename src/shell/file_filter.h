// File type filters written as "description|pattern|description|pattern...",
// turned into the name filters of Qt's file dialogs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The pictures the editor opens: the old entries first, then the other types
// the picture layer reads (Qt's readers and GraphicsMagick's raster formats),
// and all of them together.
inline constexpr std::string_view kOpenImageFilter =
    "GIF files (*.gif)|*.gif|JPEG files (*.jpg)|*.jpg|PCX files (*.pcx)|*.pcx|BMP files (*.bmp)|*.bmp|"
    "JPEG files (*.jpeg)|*.jpeg|"
    "PNG files (*.png)|*.png|"
    "WebP files (*.webp)|*.webp|"
    "TIFF files (*.tif *.tiff)|*.tif;*.tiff|"
    "Other pictures|*.ico;*.icns;*.tga;*.mng;*.wbmp;*.pbm;*.pgm;*.ppm;*.xbm;*.xpm;*.psd;*.xcf;*.sgi;*.dpx;*.cin;"
    "*.dcx;*.fits;*.miff;*.pcd;*.pict;*.sun;*.viff;*.xwd|"
    "All pictures|*.gif;*.jpg;*.jpeg;*.pcx;*.bmp;*.png;*.webp;*.tif;*.tiff;*.ico;*.icns;*.tga;*.mng;*.wbmp;*.pbm;"
    "*.pgm;*.ppm;*.xbm;*.xpm;*.psd;*.xcf;*.sgi;*.dpx;*.cin;*.dcx;*.fits;*.miff;*.pcd;*.pict;*.sun;*.viff;*.xwd|"
    "All files (*.*)|*.*";

// One name filter per description: the description as it stands when it ends
// with its patterns in brackets, else the description followed by them. The
// pattern "*.*" matches every name, also one without a dot, so it becomes "*"
// (Qt's "*.*" would skip names without a dot). Several patterns may be
// separated by ";"; a description may show them with ";" or with blanks. A trailing description without a pattern is dropped.
std::vector<std::string> NameFiltersFromFilter(std::string_view filter);

}  // namespace quorvel
