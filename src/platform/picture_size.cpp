#include "platform/picture_size.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
// gives it back: the file is opened by its bytes and handed to the decoders
// open, and the message shows those bytes.
std::optional<PictureSize> ReadByBytes(const std::string& path, std::string& error) {
    std::error_code ec;
    const std::string shown = std::filesystem::absolute(path, ec).string();
    const auto fail = [&](const std::string& reason) -> std::optional<PictureSize> {
        error = "Cannot read picture " + (ec ? path : shown) + ": " + reason;
        return std::nullopt;
    };
    // Without O_NONBLOCK a FIFO with no writer would block the open for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        const int why = errno;
        ::close(fd);
        if (!known) return fail(std::strerror(why));
        return fail(S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file");
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString().toStdString());
    }
    const PictureLoad load = DecodeOpenPicture(file);
    if (!load.ok()) return fail(load.error.toStdString());
    return SizeOf(load, error);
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

}  // namespace quorvel
