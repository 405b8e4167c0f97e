// The picture layer: decodes the user's picture (GIF, JPEG, BMP, PCX and what
// else Qt or GraphicsMagick read) and reports the picture's name.
#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace quorvel {

// Sets up the GraphicsMagick decoder without its own crash-signal handlers.
// Meant for start-up with argv[0]; later calls do nothing, and a picture read
// without it sets the decoder up on first use.
void InitializePictureDecoders(const char* argv0);

// The most memory the decoding of one picture may take: the decoder's own
// pixels (8 bytes a pixel for a 16-bit picture, more for many channels) and
// the opaque copy the editor keeps at 4 bytes a pixel. A picture that would
// need more is refused from its header, before any large allocation, so that
// opening it never holds more than this and the editor, with its three copies
// of the picture, about three times the shown picture's bytes.
inline constexpr qint64 kMaxPictureBytes = 1'000'000'000;
// The bytes of a pixel as the editor keeps it.
inline constexpr qint64 kEditorBytesPerPixel = 4;
// The most pixels a picture may have: decoded straight into the editor's
// pixels, nothing else is needed.
inline constexpr qint64 kMaxPicturePixels = kMaxPictureBytes / kEditorBytesPerPixel;

struct PictureLoad {
    QImage image;   // Format_RGB32, opaque; null on failure
    QString error;  // names the file and the reason; empty on success
    bool ok() const { return error.isEmpty(); }
};

// Decodes the file, choosing the decoder by its content. The error reads
// "Cannot read picture <full path>: <reason>".
PictureLoad LoadPicture(const QString& path);

// Decodes the file named by `fileName`, bytes in the system's encoding: a
// name that is not UTF-8 has no QString that gives it back. The error is the
// reason alone; the caller names the file with those bytes.
PictureLoad DecodePictureNamedByBytes(const std::string& fileName);

// The picture as the editor holds it: its pixels and the file it came from.
class Picture {
public:
    // Loads the file; on failure the picture keeps its previous content and the
    // error is returned.
    PictureLoad Load(const QString& path);

    const QImage& Image() const { return image_; }
    QSize Size() const { return image_.size(); }
    // The picture's full path, in its own letter case, or "file not found" when
    // that file no longer exists (or no picture was ever loaded).
    QString ImageName() const;

private:
    QImage image_;
    QString path_;
};

}  // namespace quorvel
