#include "shell/url_field.h"

#include <QLineEdit>
#include <QVariant>

#include "platform/url_text.h"

namespace quorvel {
namespace {

constexpr const char* kBytesProperty = "quorvelUrlBytes";

}  // namespace

void SetUrlFieldText(QLineEdit* field, std::string_view bytes) {
    field->setProperty(kBytesProperty, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const QString shown = UrlDisplayText(bytes);
    // A text read from a page may be longer than the field's usual limit; the
    // field shows it whole, so that showing it never cuts it.
    if (shown.size() > field->maxLength()) field->setMaxLength(static_cast<int>(shown.size()));
    field->setText(shown);
}

// A field never filled through SetUrlFieldText lacks the property, and original is then empty.
std::string UrlFieldBytes(const QLineEdit* field) {
    const QByteArray original = field->property(kBytesProperty).toByteArray();
    return UrlBytesFromText(field->text(), std::string_view(original.constData(), static_cast<std::size_t>(original.size())));
}

}  // namespace quorvel
