#include "platform/picture_size.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <algorithm>

#include <filesystem>

#include "platform/picture.h"

namespace quorvel {

namespace {

std::optional<PictureSize> SizeOf(const PictureLoad& load, std::string& error) {
    if (!load.ok()) {
        error = load.error.toStdString();
        return std::nullopt;
    }
    return PictureSize{load.image.width(), load.image.height()};
}

// A name whose bytes are not UTF-8 (a Latin-1 name, say) has no QString that
// gives it back: the file is opened by its bytes, and the message shows them.
std::optional<PictureSize> ReadByBytes(const std::string& path, std::string& error) {
    const PictureLoad load = DecodePictureNamedByBytes(path);
    if (load.ok()) return SizeOf(load, error);
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    error = "Cannot read picture " + (ec ? path : absolute.string()) + ": " + load.error.toStdString();
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(const std::string& path, std::string& error) {
    // File names are bytes in the system's encoding, not necessarily UTF-8.
    // The whole picture is decoded, not only its header: a damaged file the
    // editor cannot open must not pass here with the size its header claims.
    const QByteArray bytes = QByteArray::fromStdString(path);
    const QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) != bytes) return ReadByBytes(path, error);
    return SizeOf(LoadPicture(name), error);
}

std::optional<PixelPicture> ReadPicturePixels(const std::string& path, std::string& error) {
    const PictureLoad load = LoadPicture(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!load.ok()) {
        error = load.error.toStdString();
        return std::nullopt;
    }
    const QImage image = load.image.convertToFormat(QImage::Format_RGB32);
    PixelPicture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::copy(row, row + picture.width, picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width);
    }
    return picture;
}

}  // namespace quorvel
