#include "platform/picture.h"

#include "platform/magick_decoder.h"
#include "platform/magick_picture_reader.h"
#include "platform/pcx_header.h"
#include "platform/pcx_picture_reader.h"
#include "platform/picture_decoding.h"
#include "platform/qt_picture_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <new>
#include <string>

#include "storage/file_bytes.h"

namespace quorvel {

using picture_detail::DecodedPicture;

namespace {

// Picks the reader by the file's content, never by its name: PCX goes to our
// own decoder, what Qt recognises to Qt, and the rest to GraphicsMagick's
// other raster formats.
DecodedPicture DecodeOpenFile(QFile& file) {
    const QByteArray head = file.peek(picture_detail::kPcxHeaderSize);
    if (head.isEmpty()) {
        return DecodedPicture::Failure(file.error() == QFileDevice::NoError ? QStringLiteral("the file is empty")
                                                                            : file.errorString());
    }
    if (picture_detail::HasPcxSignature(head)) return picture_detail::ReadPcx(file);
    if (picture_detail::QtRecognisesPicture(file)) return picture_detail::ReadWithQt(file);
    return picture_detail::ReadWithMagick(file);
}

// The file named by `fileName`, bytes in the system's encoding (not
// necessarily UTF-8). A FIFO or a device is refused before it is opened:
// opening a FIFO would wait for a writer, and a device would give endless
// bytes.
DecodedPicture DecodeFileNamed(const std::string& fileName) {
    struct stat st {};
    if (::stat(fileName.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        return DecodedPicture::Failure(QStringLiteral("it is a folder, not a file"));
    }
    std::string reason;
    const int fd = OpenRegularFile(fileName, st, reason);
    if (fd < 0) return DecodedPicture::Failure(QString::fromLocal8Bit(reason));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return DecodedPicture::Failure(file.errorString());
    }
    return DecodeOpenFile(file);
}

DecodedPicture DecodePictureFile(const QString& path) { return DecodeFileNamed(QFile::encodeName(path).toStdString()); }

QString AbsolutePath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// Memory that runs out while a picture is decoded ends the load like any other
// problem of the file: the picture held so far stays.
template <typename Decode>
DecodedPicture DecodeWithinMemory(Decode decode) {
    try {
        return decode();
    } catch (const std::bad_alloc&) {
        return DecodedPicture::Failure(QStringLiteral("there is not enough memory to open it"));
    }
}

}  // namespace

void InitializePictureDecoders(const char* argv0) { picture_detail::InitializeMagickOnce(argv0); }

PictureLoad LoadPicture(const QString& path) {
    DecodedPicture decoded = DecodeWithinMemory([&] { return DecodePictureFile(path); });
    if (!decoded.reason.isEmpty()) {
        return {QImage(), QCoreApplication::translate("Picture", "Cannot read picture %1: %2")
                              .arg(AbsolutePath(path), decoded.reason)};
    }
    return {std::move(decoded.image), {}};
}

PictureLoad DecodePictureNamedByBytes(const std::string& fileName) {
    DecodedPicture decoded = DecodeWithinMemory([&] { return DecodeFileNamed(fileName); });
    return {std::move(decoded.image), std::move(decoded.reason)};
}

PictureLoad Picture::Load(const QString& path) {
    PictureLoad load = LoadPicture(path);
    if (load.ok()) {
        image_ = load.image;
        path_ = AbsolutePath(path);
    }
    return load;
}

QString Picture::ImageName() const {
    // The name is looked up each time: the file may have gone since it was read.
    if (path_.isEmpty() || !QFileInfo::exists(path_)) return QStringLiteral("file not found");
    return path_;
}

}  // namespace quorvel
