// A one-line edit that holds a URL: it remembers the bytes it was given, so that
// reading it back returns those bytes while the user leaves the text alone.
// The URL fields of the main window and the URL List dialog's URL field use these.
#pragma once

#include <string>
#include <string_view>

class QLineEdit;

namespace quorvel {

// Puts the URL's display text into the field (its change signal fires as usual
// when the text differs). The bytes are remembered first, so a handler of the
// change signal already reads them back.
void SetUrlFieldText(QLineEdit* field, std::string_view bytes);

// The field's URL as bytes: the remembered bytes while the text shows them,
// otherwise the text in UTF-8.
std::string UrlFieldBytes(const QLineEdit* field);

}  // namespace quorvel
