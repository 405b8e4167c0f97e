#include "platform/url_text.h"

#include <QByteArray>

namespace quorvel {

// Qt's decoder replaces every malformed sequence, so the bytes are valid
// exactly when they survive the round trip unchanged.
bool IsValidUtf8(std::string_view bytes) {
    const QByteArray original = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromUtf8(original).toUtf8() == original;
}

QString UrlDisplayText(std::string_view bytes) {
    const auto size = static_cast<qsizetype>(bytes.size());
    if (IsValidUtf8(bytes)) return QString::fromUtf8(bytes.data(), size);
    return QString::fromLatin1(bytes.data(), size);
}

std::string UrlBytesFromText(const QString& text, std::string_view originalBytes) {
    if (text == UrlDisplayText(originalBytes)) return std::string(originalBytes);
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace quorvel
