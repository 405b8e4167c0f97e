#include "platform/magick_picture_reader.h"

#include "platform/magick_decoder.h"

#include <Magick++.h>  // also declares the C library as MagickLib
#include <QFile>
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace quorvel::picture_detail {

namespace {

// Enough of the file for GraphicsMagick's signature table.
constexpr qint64 kSignatureBytes = 4096;

// Raster formats GraphicsMagick decodes itself. Formats it would hand to an
// outside program (PostScript, PDF) or that draw from scripts and may read
// other files (SVG, MVG, MSL) are left out on purpose.
constexpr std::array<std::string_view, 14> kRasterFormats = {
    "CIN", "DCX", "DPX", "FITS", "MIFF", "PCD", "PCX", "PICT", "PSD", "SGI", "SUN", "VIFF", "XCF", "XWD"};

// The format GraphicsMagick's signature table gives for the file's first
// bytes, or empty when it knows none.
std::string DetectFormat(const QByteArray& head) {
    InitializeMagickOnce(nullptr);
    char format[MaxTextExtent] = "";
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    const auto found = MagickLib::GetMagickFileFormat(reinterpret_cast<const unsigned char*>(head.constData()),
                                                      size_t(head.size()), format, sizeof format, &exception);
    MagickLib::DestroyExceptionInfo(&exception);
    return found == MagickPass ? std::string(format) : std::string();
}

bool IsRasterFormat(const std::string& format) {
    return std::find(kRasterFormats.begin(), kRasterFormats.end(), format) != kRasterFormats.end();
}

}  // namespace

DecodedPicture ReadWithMagick(QFile& file) {
    const std::string format = DetectFormat(file.peek(kSignatureBytes));
    if (format.empty()) return DecodedPicture::Failure(QStringLiteral("the file holds no picture in a known format"));
    if (!IsRasterFormat(format)) {
        return DecodedPicture::Failure(
            QStringLiteral("%1 files are not pictures this editor opens").arg(QString::fromStdString(format)));
    }
    FileBytes content = ReadRemainingBytes(file);
    if (!content.reason.isEmpty()) return DecodedPicture::Failure(content.reason);
    const MagickPing ping = PingWithMagick(content.bytes, format);
    if (!ping.reason.isEmpty()) return DecodedPicture::Failure(ping.reason);
    if (auto refused = OversizeReason(ping.width, ping.height, MagickBytesPerPixel())) {
        return DecodedPicture::Failure(*refused);
    }
    return DecodeWithMagick(std::move(content.bytes), format);
}

}  // namespace quorvel::picture_detail
