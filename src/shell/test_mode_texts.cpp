/*
 * Words the outcome of a browser-style hit test, as a tool tip or as a click report. Both
 * functions branch on the target's kind, which also decides whether its HotSpot index or its URL
 * means anything. Links are resolved against the base the caller gives, and every fixed phrase is
 * looked up in the one translation context.
 */
#include "shell/test_mode_texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace quorvel {

namespace {

// The lookup gets a variable, which Qt's text extraction cannot follow, so callers mark each
// literal with QT_TRANSLATE_NOOP under this same context.
QString Translated(const char* text) { return QCoreApplication::translate("TestMode", text); }

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The first attribute named exactly "title" counts. The pointer leads into the HotSpot and lasts
// no longer than its attributes; null means no title, while an empty title still gets its line.
const std::string* TitleOf(const HotSpot& h) {
    for (const AreaAttribute& attribute : h.Attributes) {
        if (attribute.Name == "title") return &attribute.Value;
    }
    return nullptr;
}

}  // namespace

QString TestModeToolTip(const MapModel& doc, const BrowserTarget& target, const QUrl& base) {
    switch (target.kind) {
        case BrowserTarget::Kind::Nothing:
            return {};
        case BrowserTarget::Kind::DefaultLink:
            return Translated(QT_TRANSLATE_NOOP("TestMode", "Default URL: %1")).arg(ResolvedLink(target.url, base));
        case BrowserTarget::Kind::Link:
        case BrowserTarget::Kind::NoLink:
            break;
    }
    // Only Link and NoLink get this far, the kinds that come from an area, so the index is read
    // only after the switch has returned for the others.
    const HotSpot& h = doc.HotSpots.at(static_cast<std::size_t>(target.hotSpot));
    QStringList lines;
    if (target.kind == BrowserTarget::Kind::Link)
        lines << Translated(QT_TRANSLATE_NOOP("TestMode", "URL: %1")).arg(ResolvedLink(target.url, base));
    else
        lines << Translated(QT_TRANSLATE_NOOP("TestMode", "No link"));
    if (const std::string* title = TitleOf(h))
        lines << Translated(QT_TRANSLATE_NOOP("TestMode", "Title: %1")).arg(FromUtf8(*title));
    if (h.Alt) lines << Translated(QT_TRANSLATE_NOOP("TestMode", "Alt text: %1")).arg(FromUtf8(*h.Alt));
    return lines.join(QLatin1Char('\n'));
}

QString TestModeClickReport(const BrowserTarget& target, const QUrl& base) {
    const QString number = QString::number(target.hotSpot + 1);
    switch (target.kind) {
        case BrowserTarget::Kind::Link:
            // Both values go in with one call, which replaces the places in a single pass: a "%1"
            // inside the URL stays as it is. Index 2 is reported as HotSpot 3.
            return Translated(QT_TRANSLATE_NOOP("TestMode", "HotSpot %1 goes to %2"))
                .arg(number, ResolvedLink(target.url, base));
        case BrowserTarget::Kind::NoLink:
            return Translated(QT_TRANSLATE_NOOP("TestMode", "HotSpot %1: no link")).arg(number);
        case BrowserTarget::Kind::DefaultLink:
            return Translated(QT_TRANSLATE_NOOP("TestMode", "Goes to the Default URL %1"))
                .arg(ResolvedLink(target.url, base));
        case BrowserTarget::Kind::Nothing:
            break;
    }
    return Translated(QT_TRANSLATE_NOOP("TestMode", "No link here: no HotSpot and no Default URL"));
}

}  // namespace quorvel
