#include "platform/magick_decoder.h"

#include "platform/picture.h"

#include <Magick++.h>  // also declares the C library as MagickLib
#include <QSysInfo>
#include <mutex>
#include <string_view>

namespace quorvel::picture_detail {

namespace {

// Why GraphicsMagick could not start, or empty once it has.
QString& StartupFailure() {
    static QString failure;
    return failure;
}

QString MagickStartupProblem() {
    InitializeMagickOnce(nullptr);
    if (StartupFailure().isEmpty()) return {};
    return QStringLiteral("the GraphicsMagick decoder could not start: ") + StartupFailure();
}

// GraphicsMagick's own pixel limit (set to ours at start-up) refuses some
// pictures while their header is read.
bool IsPixelLimitRefusal(const Magick::Exception& exception) {
    return dynamic_cast<const Magick::ErrorResourceLimit*>(&exception) != nullptr &&
           std::string_view(exception.what()).find("pixel limit") != std::string_view::npos;
}

// GraphicsMagick's messages read "Magick: <reason> (<file>) reported by ...";
// the file is our in-memory copy, so only the reason says anything.
QString ReasonOf(const Magick::Exception& exception) {
    if (IsPixelLimitRefusal(exception)) return OverLimitReason();
    QString text = QString::fromLocal8Bit(exception.what());
    if (text.startsWith(QLatin1String("Magick: "))) text.remove(0, 8);
    const qsizetype reportedBy = text.indexOf(QLatin1String(" reported by "));
    if (reportedBy >= 0) text.truncate(reportedBy);
    if (text.endsWith(QLatin1String(" ()"))) text.chop(3);
    return text.trimmed().isEmpty() ? QStringLiteral("GraphicsMagick reported an unnamed problem") : text.trimmed();
}

// Only the first picture of a file of several (the pages of a DCX, the frames
// of a MIFF) is read: GraphicsMagick would otherwise decode them all, though
// only the first is kept.
void FirstPictureOnly(Magick::Image& image) {
    image.subImage(0);
    image.subRange(1);
}

Magick::Blob BlobOf(const QByteArray& bytes) { return Magick::Blob(bytes.constData(), size_t(bytes.size())); }

QString WrongFormatReason(const std::string& expected, const std::string& found) {
    return QStringLiteral("the file holds a %1 picture, not %2")
        .arg(QString::fromStdString(found), QString::fromStdString(expected));
}

// Channel order that lays GraphicsMagick's 8-bit samples out as QImage's
// 32-bit ARGB words in memory.
const char* ArgbMemoryOrder() { return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "BGRA" : "ARGB"; }

// Copies the decoded pixels into a QImage. Without transparency they go
// straight into an RGB32 image (alpha comes out 255 everywhere); with it they
// are laid over white.
DecodedPicture ToQImage(Magick::Image& decoded) {
    const int width = int(decoded.columns()), height = int(decoded.rows());
    const bool transparent = decoded.matte();
    QImage image(width, height, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return DecodedPicture::Failure(OutOfMemoryReason(QSize(width, height)));
    // 32-bit pixels leave no padding at the end of a line, so the rows are contiguous.
    decoded.write(0, 0, unsigned(width), unsigned(height), ArgbMemoryOrder(), Magick::CharPixel, image.bits());
    return OpaqueResult(std::move(image));
}

}  // namespace

qint64 MagickBytesPerPixel() {
    return qint64(sizeof(MagickLib::PixelPacket)) + 2 * kEditorBytesPerPixel;
}

void InitializeMagickOnce(const char* argv0) {
    static std::once_flag once;
    std::call_once(once, [argv0] {
        MagickLib::ExceptionInfo exception;
        MagickLib::GetExceptionInfo(&exception);
        if (MagickLib::InitializeMagickEx(argv0, MAGICK_OPT_NO_SIGNAL_HANDER, &exception) != MagickPass) {
            StartupFailure() = exception.reason ? QString::fromLocal8Bit(exception.reason)
                                                : QStringLiteral("its initialisation failed");
        }
        MagickLib::DestroyExceptionInfo(&exception);
        // GraphicsMagick's own guard, behind the header checks of the readers.
        MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, kMaxPictureBytes / MagickBytesPerPixel());
    });
}

MagickPing PingWithMagick(const QByteArray& bytes, const std::string& format) {
    if (QString problem = MagickStartupProblem(); !problem.isEmpty()) return {0, 0, problem};
    try {
        Magick::Image image;
        image.magick(format);
        FirstPictureOnly(image);
        image.ping(BlobOf(bytes));
        if (image.magick() != format) return {0, 0, WrongFormatReason(format, image.magick())};
        return {qint64(image.columns()), qint64(image.rows()), {}};
    } catch (const Magick::Exception& exception) {
        return {0, 0, ReasonOf(exception)};
    }
}

DecodedPicture DecodeWithMagick(QByteArray bytes, const std::string& format) {
    if (QString problem = MagickStartupProblem(); !problem.isEmpty()) return DecodedPicture::Failure(problem);
    try {
        Magick::Image image;
        image.magick(format);  // a hint for versions whose signature GraphicsMagick does not know
        FirstPictureOnly(image);
        {
            // GraphicsMagick keeps 8 bytes a pixel (and its PCX reader the
            // whole decoded file besides): neither our bytes nor its copy of
            // them stay longer than needed.
            const Magick::Blob blob = BlobOf(bytes);
            bytes = QByteArray();
            image.read(blob);
        }
        if (image.magick() != format) return DecodedPicture::Failure(WrongFormatReason(format, image.magick()));
        if (auto refused = OversizeReason(qint64(image.columns()), qint64(image.rows()), MagickBytesPerPixel())) {
            return DecodedPicture::Failure(*refused);
        }
        return ToQImage(image);
    } catch (const Magick::Exception& exception) {
        return DecodedPicture::Failure(ReasonOf(exception));
    }
}

}  // namespace quorvel::picture_detail
