// Cutting an NCSA or CERN map file into its lines as Apache's map reader
// does, and the blanks that separate the fields of a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The six bytes that separate the fields of a line, as C's isspace takes them
// (Apache cuts its map lines with it): space, tab, line feed, vertical tab,
// form feed and carriage return.
inline bool IsBlank(unsigned char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

class FileBytes;

// A map file's lines, as Apache reads them: a line ends at a line feed; a
// line whose last byte before the line feed (and an optional carriage return)
// is a backslash goes on with the next line, the backslash taken out; a NUL
// byte ends the line's text there (the rest up to the line feed is dropped);
// the blanks at both ends are dropped. Every line is handed out, empty ones
// included, one at a time and in order.
class LineSource {
public:
    virtual ~LineSource() = default;
    // Whether there is a current line.
    virtual bool More() const = 0;
    // The current line; valid until Next.
    virtual std::string_view Line() const = 0;
    // Moves on to the following line.
    virtual void Next() = 0;
};

// The lines of a file, read in blocks: only the current line is held. Read
// errors show in the file's Failed().
class LineStream : public LineSource {
public:
    explicit LineStream(FileBytes& file);

    bool More() const override { return hasLine_; }
    std::string_view Line() const override { return line_; }
    void Next() override;

private:
    // Appends the bytes up to the next line feed (which is passed over) to
    // `raw`; false when the file had no byte left.
    bool ReadRawLine(std::string& raw);

    FileBytes& file_;
    std::int64_t pos_ = 0;
    std::string line_;
    bool hasLine_ = false;
};

// The lines of a text, cut by the same rules.
std::vector<std::string> CutLines(std::string_view text);

// The lines of a list, one after another.
class LineList : public LineSource {
public:
    explicit LineList(const std::vector<std::string>& lines) : lines_(lines) {}

    bool More() const override { return p_ < lines_.size(); }
    std::string_view Line() const override { return lines_[p_]; }
    void Next() override { ++p_; }

private:
    const std::vector<std::string>& lines_;
    std::size_t p_ = 0;
};

// Applies the rules above to the raw line just appended to `line` from
// `start` on (without its line feed): `ended` tells whether it had a line feed
// after it, as only then may a backslash join the next one. Returns whether
// the line goes on with the next raw line. The blanks at both ends are left
// for TrimBlanksInPlace, once the line is whole.
bool FinishRawLine(std::string& line, std::size_t start, bool ended);
void TrimBlanksInPlace(std::string& line);

// A number as C's strtod starts one (an optional sign, digits with an optional
// fraction, an optional exponent) at the start of `text`: its value and the
// bytes it takes, or nothing when no number starts there. (Apache reads the
// values of its map lines with strtod.)
struct Number {
    double value = 0;
    std::size_t length = 0;
};
std::optional<Number> NumberAt(std::string_view text);

// The bytes such a number takes at the start of `text`, without its value (0
// when none starts there).
std::size_t NumberLength(std::string_view text);

// A field "x,y" of two such numbers and nothing else: where an NCSA line's URL
// should stand, the first point of a HotSpot without URL.
bool IsPointField(std::string_view field);

// A point of a line's values.
struct MapPoint {
    double x = 0;
    double y = 0;
};

// A CERN point "(x,y)" at `p` (blanks allowed before it and around its
// parts); `p` moves past it. On failure `p` is where the reading stopped.
std::optional<MapPoint> CernPointAt(std::string_view text, std::size_t& p);

// Drops the blanks at both ends of a line.
std::string_view TrimBlanks(std::string_view text);

// Whether the word, lower-cased, is `lowerKeyword`.
bool IsKeyword(std::string_view word, std::string_view lowerKeyword);

}  // namespace quorvel
