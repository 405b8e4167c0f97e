// URLs are kept as bytes (normally UTF-8). These conversions show them in a text
// field and take them back without ever changing a URL the user did not edit:
// bytes that are not valid UTF-8 are shown as Latin-1, and text that still reads
// as the URL's original bytes gives those bytes back exactly. Qt Core only.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorvel {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// The text shown for the bytes: UTF-8 when valid, else one Latin-1 character per byte.
QString UrlDisplayText(std::string_view bytes);

// The bytes for a field's text. When the text is still what UrlDisplayText
// gives for the original bytes, those original bytes; otherwise UTF-8.
std::string UrlBytesFromText(const QString& text, std::string_view originalBytes);

}  // namespace quorvel
