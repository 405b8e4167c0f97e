#include "platform/picture_size.h"

#include <QByteArray>
#include <QFile>

#include "platform/picture.h"

namespace quorvel {

std::optional<PictureSize> ReadPictureSize(const std::string& path, std::string& error) {
    // File names are bytes in the system's encoding, not necessarily UTF-8.
    // The whole picture is decoded, not only its header: a damaged file the
    // editor cannot open must not pass here with the size its header claims.
    const PictureLoad load = LoadPicture(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!load.ok()) {
        error = load.error.toStdString();
        return std::nullopt;
    }
    return PictureSize{load.image.width(), load.image.height()};
}

}  // namespace quorvel
