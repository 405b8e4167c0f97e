#include "mapfiles/map_word_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mapfiles/integer_conversion.h"

namespace quorvel {

namespace {

bool IsBlankChar(char c) { return IsBlank(static_cast<unsigned char>(c)); }

std::size_t SkipBlanks(std::string_view text, std::size_t p) {
    while (p < text.size() && IsBlankChar(text[p])) ++p;
    return p;
}

// The field (run of non-blank bytes) that starts at or after `p`; `p` moves past it.
std::string_view NextField(std::string_view line, std::size_t& p) {
    p = SkipBlanks(line, p);
    const std::size_t start = p;
    while (p < line.size() && !IsBlankChar(line[p])) ++p;
    return line.substr(start, p - start);
}

// The word at `p` for a conversion error: up to a blank, a comma or a bracket.
std::string_view WordAt(std::string_view text, std::size_t p) {
    std::size_t end = p;
    while (end < text.size() && !IsBlankChar(text[end]) && text[end] != ',' && text[end] != '(' && text[end] != ')') {
        ++end;
    }
    if (end == p && p < text.size()) ++end;
    return text.substr(p, end - p);
}

using Point = MapPoint;

// The points of an NCSA line's values, read as Apache reads them: a number,
// one or more commas or spaces, blanks, a number; then Apache moves on past
// blanks, the first number, one byte, blanks and the second number. `p` ends
// where no further point could be read. Each point goes to `take` as it is
// read (none is held); the number of points is returned.
template <typename Take>
std::size_t NcsaPoints(std::string_view text, std::size_t& p, std::size_t maxPoints, Take take) {
    std::size_t count = 0;
    while (count < maxPoints) {
        std::size_t q = SkipBlanks(text, p);
        const std::optional<Number> x = NumberAt(text.substr(q));
        if (!x) break;
        std::size_t s = q + x->length;
        if (s >= text.size() || (text[s] != ',' && text[s] != ' ')) break;
        while (s < text.size() && (text[s] == ',' || text[s] == ' ')) ++s;
        s = SkipBlanks(text, s);
        const std::optional<Number> y = NumberAt(text.substr(s));
        if (!y) break;
        take(count++, Point{x->value, y->value});
        // Apache's way past the point: the first number, exactly one byte,
        // blanks, then the second number if one stands there.
        q = SkipBlanks(text, q + x->length + 1);
        q += q == s ? y->length : NumberLength(text.substr(q));
        p = q;
    }
    return count;
}

// The first word of `text` from `p` on (words cut at blanks and commas) that
// does not start with a number, if any.
std::optional<std::string_view> FirstNonNumber(std::string_view text, std::size_t p) {
    while (p < text.size()) {
        if (IsBlankChar(text[p]) || text[p] == ',') {
            ++p;
            continue;
        }
        if (text[p] == '"') return std::nullopt;  // Apache's menu text: no values follow
        std::size_t end = p;
        while (end < text.size() && !IsBlankChar(text[end]) && text[end] != ',') ++end;
        if (NumberLength(text.substr(p, end - p)) == 0) return text.substr(p, end - p);
        p = end;
    }
    return std::nullopt;
}

// Reads the lines; what both formats share: the HotSpot table with its limits,
// the values as the model holds them, and the conversion error.
class LineWalk {
public:
    LineWalk(LineSource& lines, MapModel& doc, ReadResult& result) : lines_(lines), doc_(doc), result_(result) {}
    virtual ~LineWalk() = default;

    void Run() {
        for (; lines_.More() && result_.ok(); lines_.Next()) {
            const std::string_view line = lines_.Line();
            if (line.empty() || line[0] == '#') continue;
            std::size_t p = 0;
            const std::string_view keyword = NextField(line, p);
            if (IsKeyword(keyword, "default")) {
                const std::string_view url = NextField(line, p);
                if (!url.empty()) doc_.DefaultURL = LimitText(url);
                continue;
            }
            HotSpotKind kind{};
            if (IsShape(keyword, kind)) ReadEntry(Start(kind), line, p);
        }
    }

protected:
    virtual bool IsShape(std::string_view keyword, HotSpotKind& kind) const = 0;
    virtual void ReadEntry(HotSpot& h, std::string_view line, std::size_t p) = 0;

    // A new HotSpot at the end of the table, or, once the table is full, a
    // scratch entry that is read as usual and then left out.
    HotSpot& Start(HotSpotKind kind) {
        HotSpot* h = &dropped_;
        if (static_cast<int>(doc_.HotSpots.size()) < kMaxHotSpots) {
            h = &doc_.HotSpots.emplace_back();
        } else {
            ++result_.droppedHotSpots;
            *h = HotSpot();
        }
        h->Kind = kind;
        h->LastCoord = -1;
        return *h;
    }

    // The value as the model holds it: a whole pixel within 16 bits.
    std::int16_t Held(double v) {
        constexpr double lo = std::numeric_limits<std::int16_t>::min();
        constexpr double hi = std::numeric_limits<std::int16_t>::max();
        if (v >= lo && v <= hi && v == std::floor(v)) return static_cast<std::int16_t>(v);  // as nearly all are
        double whole = static_cast<double>(RoundHalfEven(std::clamp(v, -1e9, 1e9)));
        if (whole != v && std::abs(v) < 1e9) ++result_.roundedValues;
        if (whole < lo || whole > hi) {
            ++result_.clampedValues;
            whole = std::clamp(whole, lo, hi);
        }
        return static_cast<std::int16_t>(whole);
    }

    void SetPoint(HotSpot& h, std::size_t k, Point point) {
        h.SetValue(2 * k, Held(point.x));
        h.SetValue(2 * k + 1, Held(point.y));
    }

    // Appends polygon points, as many as the model holds; the rest are counted.
    void AppendPoint(HotSpot& h, Point point) {
        if (&h == &dropped_) return;
        if (h.LastCoord + 2 < kMaxPolygonValues) {
            SetPoint(h, static_cast<std::size_t>(h.LastCoord + 1) / 2, point);
            h.LastCoord = static_cast<std::int16_t>(h.LastCoord + 2);
        } else {
            result_.droppedValues += 2;
        }
    }

    void CountRounded() { ++result_.roundedValues; }

    void Fail(std::string_view word) {
        result_.status = ReadResult::Status::ConversionError;
        result_.message = ConversionErrorMessage(word);
    }

    static bool IsRectCircleOrPoly(std::string_view w, HotSpotKind& kind) {
        if (IsKeyword(w, "circle")) {
            kind = HotSpotKind::Circle;
        } else if (IsKeyword(w, "rect")) {
            kind = HotSpotKind::Rectangle;
        } else if (IsKeyword(w, "poly")) {
            kind = HotSpotKind::Polygon;
        } else {
            return false;
        }
        return true;
    }

private:
    LineSource& lines_;
    MapModel& doc_;
    ReadResult& result_;
    HotSpot dropped_;
};

class NcsaWalk : public LineWalk {
public:
    using LineWalk::LineWalk;

private:
    // Apache knows "rect", "circle" and "poly" only.
    bool IsShape(std::string_view keyword, HotSpotKind& kind) const override {
        return IsRectCircleOrPoly(keyword, kind);
    }

    void ReadEntry(HotSpot& h, std::string_view line, std::size_t p) override {
        const std::size_t before = p;
        const std::string_view url = NextField(line, p);
        if (IsPointField(url)) {
            p = before;  // no URL: the values start at once
        } else {
            h.URL = LimitText(url);
        }
        if (h.Kind == HotSpotKind::Polygon) {
            NcsaPoints(line, p, std::numeric_limits<std::size_t>::max(),
                       [&](std::size_t, Point point) { AppendPoint(h, point); });
            return;
        }
        const std::size_t points = NcsaPoints(line, p, 2, [&](std::size_t k, Point point) { SetPoint(h, k, point); });
        if (points < 2) {
            if (const std::optional<std::string_view> word = FirstNonNumber(line, p)) Fail(*word);
        }
    }
};

class CernWalk : public LineWalk {
public:
    using LineWalk::LineWalk;

private:
    bool IsShape(std::string_view keyword, HotSpotKind& kind) const override {
        if (IsRectCircleOrPoly(keyword, kind)) return true;
        if (IsKeyword(keyword, "rectangle")) {
            kind = HotSpotKind::Rectangle;
        } else if (IsKeyword(keyword, "polygon")) {
            kind = HotSpotKind::Polygon;
        } else {
            return false;
        }
        return true;
    }

    // Where a value should stand and none does: a conversion error, unless the
    // line simply ends there.
    bool Missing(std::string_view line, std::size_t p) {
        if (SkipBlanks(line, p) < line.size()) Fail(WordAt(line, SkipBlanks(line, p)));
        return false;
    }

    bool ReadValues(HotSpot& h, std::string_view line, std::size_t& p) {
        switch (h.Kind) {
            case HotSpotKind::Polygon:
                for (;;) {
                    std::size_t q = p;
                    const std::optional<Point> point = CernPointAt(line, q);
                    if (!point) return true;  // the URL, whatever it holds, starts at p
                    AppendPoint(h, *point);
                    p = q;
                }
            case HotSpotKind::Rectangle:
                for (std::size_t k = 0; k < 2; ++k) {
                    const std::optional<Point> point = CernPointAt(line, p);
                    if (!point) return Missing(line, p);
                    SetPoint(h, k, *point);
                }
                return true;
            case HotSpotKind::Circle: {
                const std::optional<Point> centre = CernPointAt(line, p);
                if (!centre) return Missing(line, p);
                SetPoint(h, 0, *centre);
                p = SkipBlanks(line, p);
                const std::optional<Number> r = NumberAt(line.substr(p));
                if (!r) return Missing(line, p);
                p += r->length;
                SetEdgePoint(h, r->value);
                return true;
            }
        }
        return true;
    }

    // The point on the circle right of the centre, or left of it where the
    // right one lies beyond the model's values; where neither fits, the side
    // that keeps the circle larger, held at the end of the range.
    void SetEdgePoint(HotSpot& h, double r) {
        const double radius = static_cast<double>(RoundHalfEven(std::clamp(r, -1e9, 1e9)));
        if (radius != r && std::abs(r) < 1e9) CountRounded();
        const double centre = h.Value(0);
        const auto fits = [](double v) {
            return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
        };
        const double roomLeft = centre - std::numeric_limits<std::int16_t>::min();
        const double roomRight = std::numeric_limits<std::int16_t>::max() - centre;
        const bool useLeft = !fits(centre + radius) && (fits(centre - radius) || roomLeft > roomRight);
        h.SetValue(2, Held(useLeft ? centre - radius : centre + radius));
        h.SetValue(3, h.Value(1));
    }

    void ReadEntry(HotSpot& h, std::string_view line, std::size_t p) override {
        if (!ReadValues(h, line, p)) return;
        h.URL = LimitText(NextField(line, p));
    }
};

}  // namespace

void ReadServerMapLines(LineSource& lines, char type, MapModel& doc, ReadResult& result) {
    switch (type) {
        case 'n': NcsaWalk(lines, doc, result).Run(); break;
        case 'c': CernWalk(lines, doc, result).Run(); break;
        default: break;  // any other type reads an empty map
    }
}

}  // namespace quorvel
