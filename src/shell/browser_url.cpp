#include "shell/browser_url.h"

#include <QStringList>
#include <cstring>

namespace quorvel {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool IsC0OrSpace(QChar c) { return c.unicode() <= 0x20; }

// What a browser reads of an href before it parses it.
QString AsBrowsersReadIt(QString href) {
    qsizetype begin = 0;
    qsizetype end = href.size();
    while (begin < end && IsC0OrSpace(href[begin])) ++begin;
    while (end > begin && IsC0OrSpace(href[end - 1])) --end;
    href = href.mid(begin, end - begin);
    href.remove(QLatin1Char('\t'));
    href.remove(QLatin1Char('\n'));
    href.remove(QLatin1Char('\r'));
    return href;
}

// Schemes whose paths take a backslash for a slash.
bool IsSpecialScheme(const QString& scheme) {
    static const QStringList special = {"file", "http", "https", "ftp", "ws", "wss"};
    return special.contains(scheme.toLower());
}

QString BackslashesAsSlashes(QString href) {
    for (QChar& c : href) {
        if (c == QLatin1Char('?') || c == QLatin1Char('#')) break;
        if (c == QLatin1Char('\\')) c = QLatin1Char('/');
    }
    return href;
}

// Every byte of the UTF-8 text that is a control, a blank, beyond ASCII or
// one of `also` as %XX; the rest (an escape already there too) as it is.
QString PercentEncoded(const QString& text, const char* also) {
    QString encoded;
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x21 || byte > 0x7E || std::strchr(also, c) != nullptr)
            encoded += QStringLiteral("%%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
        else
            encoded += QLatin1Char(c);
    }
    return encoded;
}

}  // namespace

QUrl MapBaseUrl(const MapModel& doc) {
    if (doc.MapUntitled || doc.MapFileName.empty()) return {};
    return QUrl::fromLocalFile(FromUtf8(doc.MapFileName));
}

QString ResolvedLink(const std::string& href, const QUrl& base) {
    QString read = AsBrowsersReadIt(FromUtf8(href));
    if (!base.isValid()) return read;
    const QUrl own(read);
    const bool special = IsSpecialScheme(own.scheme().isEmpty() ? base.scheme() : own.scheme());
    if (special) read = BackslashesAsSlashes(read);
    // The query and the fragment are encoded as the browser encodes them
    // (QUrl would encode more, a backslash among them); the rest is resolved.
    qsizetype cut = 0;
    while (cut < read.size() && read[cut] != QLatin1Char('?') && read[cut] != QLatin1Char('#')) ++cut;
    const QUrl resolved = base.resolved(QUrl(read.left(cut)));
    const QString rest = read.mid(cut);
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    const QString query = rest.left(hash < 0 ? rest.size() : hash);
    QString result = resolved.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
    if (!query.isEmpty())
        result += QLatin1Char('?') + PercentEncoded(query.mid(1), special ? "\"#<>'" : "\"#<>");
    else if (resolved.hasQuery())
        result += QLatin1Char('?') + resolved.query(QUrl::FullyEncoded);
    if (hash >= 0) result += QLatin1Char('#') + PercentEncoded(rest.mid(hash + 1), "\"<>`");
    return result;
}

}  // namespace quorvel
