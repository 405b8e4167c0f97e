#include "mapfiles/svg_map_writer.h"

#include <QString>
#include <QStringView>
#include <QXmlStreamWriter>

#include "storage/atomic_file.h"
#include "mapfiles/map_source.h"
#include "mapfiles/picture_url.h"
#include "editing/script_url.h"
#include "mapfiles/picture_reference.h"
#include "text/ui_text.h"

namespace quorvel {

namespace {

// Shapes are links only: painted with a fill that shows nothing, which still
// takes the pointer (SVG hit-tests a transparent fill, never a fill of none).
const QString kFill = QStringLiteral("transparent");

// The characters XML 1.0 allows in a document.
bool IsXmlCharacter(char32_t c) {
    // The gaps between the ranges leave out the surrogates (0xD800 to 0xDFFF) as well as 0xFFFE
    // and 0xFFFF. Below 0x20 only tab, line feed and carriage return pass, so 0x1F is refused and
    // 0x20 accepted.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Where a text stands in the map, as the whole sentences that say why the SVG
// map cannot carry it ("%1" the HotSpot's number); a place that never holds a
// URL has no sentence for a script.
struct TextPlace {
    std::string notUtf8;
    std::string control;
    std::string script;
    std::string number;
};

TextPlace PictureNamePlace() {
    return {QUORVEL_TR("SvgMapWriter", "the picture's name is not valid UTF-8"),
            QUORVEL_TR("SvgMapWriter", "the picture's name holds a control character, which SVG cannot carry"),
            {},
            {}};
}

TextPlace DefaultUrlPlace() {
    return {QUORVEL_TR("SvgMapWriter", "the Default URL is not valid UTF-8"),
            QUORVEL_TR("SvgMapWriter", "the Default URL holds a control character, which SVG cannot carry"),
            QUORVEL_TR("SvgMapWriter", "the Default URL is a script URL (javascript:), which the SVG map would run "
                                       "in the page that embeds it"),
            {}};
}

TextPlace HotSpotUrlPlace(int index) {
    return {QUORVEL_TR("SvgMapWriter", "HotSpot %1's URL is not valid UTF-8"),
            QUORVEL_TR("SvgMapWriter", "HotSpot %1's URL holds a control character, which SVG cannot carry"),
            QUORVEL_TR("SvgMapWriter", "HotSpot %1's URL is a script URL (javascript:), which the SVG map would run "
                                       "in the page that embeds it"),
            std::to_string(index)};
}

TextPlace HotSpotAltPlace(int index) {
    return {QUORVEL_TR("SvgMapWriter", "HotSpot %1's alt text is not valid UTF-8"),
            QUORVEL_TR("SvgMapWriter", "HotSpot %1's alt text holds a control character, which SVG cannot carry"),
            {},
            std::to_string(index)};
}

// The text as a QString, or why XML cannot carry it.
std::optional<QString> XmlText(std::string_view utf8, const TextPlace& what, std::string& problem) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (text.toUtf8() != QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size()))) {
        problem = FilledText(what.notUtf8, {what.number});
        return std::nullopt;
    }
    for (const char32_t c : text.toUcs4()) {
        if (!IsXmlCharacter(c)) {
            problem = FilledText(what.control, {what.number});
            return std::nullopt;
        }
    }
    return text;
}

// The URL of a link, or why the SVG map cannot carry it. Its links open in
// the page that embeds the map (target="_top"): a javascript: URL would run
// its script there, with that page's rights. The map is refused rather than
// written with such a link.
std::optional<QString> LinkUrl(std::string_view utf8, const TextPlace& what, std::string& problem) {
    if (IsScriptUrl(utf8)) {
        problem = FilledText(what.script, {what.number});
        return std::nullopt;
    }
    return XmlText(utf8, what, problem);
}

QString Number(long value) { return QString::number(value); }

class SvgBuilder {
public:
    explicit SvgBuilder(PictureSize size) : size_(size), xml_(&bytes_) {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(1);
    }

    std::string problem;

    // Leaves the svg element open, so that the links written next become its children; Finish
    // closes it.
    void Begin(const QString& picture) {
        xml_.writeStartDocument();
        xml_.writeStartElement(QStringLiteral("svg"));
        xml_.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
        // A picture of 640 by 480 gives "0 0 640 480". One unit is then one picture pixel, and the
        // HotSpot coordinates can be written unscaled.
        xml_.writeAttribute(QStringLiteral("viewBox"),
                            QStringLiteral("0 0 %1 %2").arg(size_.width).arg(size_.height));
        xml_.writeAttribute(QStringLiteral("width"), QStringLiteral("100%"));
        // An empty element takes the attributes that follow it and needs no writeEndElement. The
        // width and height below therefore belong to the image, not to the svg.
        xml_.writeEmptyElement(QStringLiteral("image"));
        xml_.writeAttribute(QStringLiteral("href"), picture);
        xml_.writeAttribute(QStringLiteral("width"), Number(size_.width));
        xml_.writeAttribute(QStringLiteral("height"), Number(size_.height));
    }

    void DefaultLink(const QString& url) {
        BeginLink(url, nullptr);
        Rectangle(0, 0, size_.width, size_.height);
        xml_.writeEndElement();
    }

    // False when a text of the HotSpot cannot be carried.
    bool HotSpotLink(const HotSpot& h, int index) {
        const auto url = LinkUrl(h.URL, HotSpotUrlPlace(index), problem);
        if (!url) return false;
        std::optional<QString> alt;
        if (h.Alt) {
            alt = XmlText(*h.Alt, HotSpotAltPlace(index), problem);
            if (!alt) return false;
        }
        BeginLink(*url, alt ? &*alt : nullptr);
        Shape(h);
        xml_.writeEndElement();
        return true;
    }

    std::string Finish() {
        // Closes the svg element that Begin left open.
        xml_.writeEndDocument();
        // Every text file the editor writes has CR LF lines. The writer's own
        // line breaks are the only raw ones: a line break inside an attribute
        // is written as a character reference.
        std::string text;
        // Leaves room for a tenth more bytes, 1100 for 1000, to take the added carriage returns.
        // It is only an estimate; the string grows if there are more.
        text.reserve(static_cast<std::size_t>(bytes_.size()) * 11 / 10);
        for (const char c : bytes_) {
            if (c == '\n') text += '\r';
            text += c;
        }
        return text;
    }

private:
    PictureSize size_;
    // Must stay declared before xml_, which is constructed with its address and writes into it.
    QByteArray bytes_;
    QXmlStreamWriter xml_;

    void BeginLink(const QString& url, const QString* alt) {
        xml_.writeStartElement(QStringLiteral("a"));
        xml_.writeAttribute(QStringLiteral("href"), url);
        // Embedded with <object>, a link would otherwise open inside the
        // object's own box.
        xml_.writeAttribute(QStringLiteral("target"), QStringLiteral("_top"));
        if (alt) Title(*alt);
    }

    // An XML reader turns a raw carriage return into a line feed (and CR LF
    // into one line feed); as a character reference it reads back as itself.
    void Title(const QString& text) {
        xml_.writeStartElement(QStringLiteral("title"));
        const QList<QStringView> parts = QStringView(text).split(QLatin1Char('\r'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0) xml_.writeEntityReference(QStringLiteral("#13"));
            // Even an empty part is written: an empty title stays <title></title>.
            xml_.writeCharacters(parts[i].toString());
        }
        xml_.writeEndElement();
    }

    void Rectangle(long left, long top, long width, long height) {
        xml_.writeEmptyElement(QStringLiteral("rect"));
        xml_.writeAttribute(QStringLiteral("x"), Number(left));
        xml_.writeAttribute(QStringLiteral("y"), Number(top));
        xml_.writeAttribute(QStringLiteral("width"), Number(width));
        xml_.writeAttribute(QStringLiteral("height"), Number(height));
        xml_.writeAttribute(QStringLiteral("fill"), kFill);
    }

    void Shape(const HotSpot& h) {
        switch (h.Kind) {
            case HotSpotKind::Rectangle: {
                const long x0 = h.Value(0), y0 = h.Value(1), x1 = h.Value(2), y1 = h.Value(3);
                // The two corners may come in any order, while SVG allows no negative width or
                // height. Corners (50,40) and (10,20) give x 10, y 20, width 40 and height 20.
                Rectangle(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
                return;
            }
            case HotSpotKind::Circle:
                xml_.writeEmptyElement(QStringLiteral("circle"));
                xml_.writeAttribute(QStringLiteral("cx"), Number(h.Value(0)));
                xml_.writeAttribute(QStringLiteral("cy"), Number(h.Value(1)));
                // The radius the HTML map writes, so both maps cover the same disc.
                xml_.writeAttribute(QStringLiteral("r"), Number(RoundHalfEven(CircleRadius(h))));
                xml_.writeAttribute(QStringLiteral("fill"), kFill);
                return;
            case HotSpotKind::Polygon: {
                QString points;
                for (int k = 0; k < PolygonPointCount(h); ++k) {
                    // Point k takes values 2k and 2k + 1, so the values 0, 0, 10, 0, 10, 5 become
                    // "0,0 10,0 10,5". SVG joins the last point to the first by itself.
                    const auto i = static_cast<std::size_t>(2 * k);
                    if (k > 0) points += QLatin1Char(' ');
                    points += Number(h.Value(i)) + QLatin1Char(',') + Number(h.Value(i + 1));
                }
                xml_.writeEmptyElement(QStringLiteral("polygon"));
                xml_.writeAttribute(QStringLiteral("points"), points);
                // Where the outline crosses itself, an area enclosed twice counts as outside and
                // does not belong to the link.
                xml_.writeAttribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
                xml_.writeAttribute(QStringLiteral("fill"), kFill);
                return;
            }
        }
    }
};

// Has to agree with the cases in Shape: a kind accepted here but not drawn there would leave a
// link without a shape, and one drawn only there would be skipped.
bool IsKnownKind(HotSpotKind kind) {
    return kind == HotSpotKind::Rectangle || kind == HotSpotKind::Circle || kind == HotSpotKind::Polygon;
}

}  // namespace

SvgMapText MakeSvgMap(const MapModel& doc, std::string_view imageName, PictureSize size,
                      std::string_view savedFile) {
    // The viewBox is the picture: without one there is nothing to scale.
    if (size.width <= 0 || size.height <= 0) {
        return {{}, QUORVEL_TR("SvgMapWriter", "no picture is open to lay the map over")};
    }
    SvgBuilder svg(size);
    // Percent-encoded, the name is ASCII whatever bytes the file system holds.
    const auto picture = XmlText(ReferToPicture(imageName, savedFile).url, PictureNamePlace(), svg.problem);
    if (!picture) return {{}, svg.problem};
    svg.Begin(*picture);
    if (!doc.DefaultURL.empty()) {
        const auto url = LinkUrl(doc.DefaultURL, DefaultUrlPlace(), svg.problem);
        if (!url) return {{}, svg.problem};
        svg.DefaultLink(*url);
    }
    for (int i = doc.LastHotSpot(); i >= 0; --i) {
        const HotSpot& h = doc.HotSpots[static_cast<std::size_t>(i)];
        if (!IsKnownKind(h.Kind)) continue;  // as the other formats skip it
        if (!svg.HotSpotLink(h, i)) return {{}, svg.problem};
    }
    return {svg.Finish(), {}};
}

FileResult WriteSvgMapFile(const MapModel& doc, const std::string& fileName, std::string_view imageName,
                           PictureSize size) {
    const SvgMapText svg = MakeSvgMap(doc, imageName, size, fileName);
    if (!svg.problem.empty()) {
        return FileResult::Failure(
            FilledText(QUORVEL_TR("MapWriter", "Cannot write \"%1\": %2"), {fileName, svg.problem}));
    }
    return WithPictureWarning(ReplaceFileContent(fileName, {svg.text}), ReferToPicture(imageName, fileName));
}

}  // namespace quorvel
