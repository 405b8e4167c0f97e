// Small pictures for the picture layer's tests: patterns with known pixels,
// files made from them by GraphicsMagick's `gm convert`, a PCX encoder for the
// layouts gm does not write, and crafted headers that declare huge sizes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel::testing {

// Colours chosen so that a swapped channel, a flip or a transposition shows.
QList<QRgb> SixColours();
QList<QRgb> BlackAndWhite();
QList<QRgb> EgaColours();  // the sixteen colours of a 4-bit picture

// Each pixel takes one of `colours` by a rule that is symmetric in nothing.
QImage PatternOf(int width, int height, const QList<QRgb>& colours);
// The palette index PatternOf uses at (x, y).
int PatternIndex(int x, int y, int colourCount);
// Flat 16 x 16 blocks of `colours`: JPEG keeps these almost unchanged.
QImage BlockPatternOf(int width, int height, const QList<QRgb>& colours);

// Runs `gm convert <arguments>`; returns gm's complaint, empty on success.
QString GmConvert(const QStringList& arguments);

// A ZSoft PCX file (version 5, run-length encoded) of PatternOf(width,
// height, palette) with the palette in the header: `bitsPerPixel` bits in each
// of `planes` planes, the index's bit p going to plane p.
QByteArray EncodePcx(int width, int height, const QList<QRgb>& palette, int bitsPerPixel, int planes);

// A PCX header declaring a picture of width x height, 8 bits in 3 planes,
// followed by a few bytes of pixel data.
QByteArray PcxDeclaring(int width, int height);
// A GIF whose screen and only image declare width x height, with one pixel's
// worth of data.
QByteArray GifDeclaring(int width, int height);
// A BMP header (24 bits) declaring width x height, with a few bytes: the
// usual 40-byte header, the same with the rows from the top (a negative
// height), or the 12-byte header of OS/2.
enum class BmpHeader { Info, TopDown, Core };
QByteArray BmpDeclaring(int width, int height, BmpHeader kind);
// A gray baseline JPEG declaring width x height, with a scan of a few bytes.
QByteArray GrayJpegDeclaring(int width, int height);
// A WebP file (extended, lossless) declaring width x height, without pixels.
QByteArray WebpDeclaring(int width, int height);
// A PNG (red, green, blue and alpha of `bitDepth` bits each) declaring
// width x height, with a few bytes of pixel data.
QByteArray PngDeclaring(int width, int height, int bitDepth);
// A Sun raster header (24 bits) declaring width x height, with a few bytes.
QByteArray SunRasterDeclaring(int width, int height);
// An X window dump header (24-bit true colour) declaring width x height.
QByteArray XwdDeclaring(int width, int height);

bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

}  // namespace quorvel::testing
