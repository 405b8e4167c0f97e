#include "mapfiles/map_word_rules.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "mapfiles/integer_conversion.h"

namespace quorvel {

namespace {

bool IsShapeKeyword(std::string_view w, HotSpotKind& kind) {
    if (IsKeyword(w, "circle")) {
        kind = HotSpotKind::Circle;
    } else if (IsKeyword(w, "rect") || IsKeyword(w, "rectangle")) {
        kind = HotSpotKind::Rectangle;
    } else if (IsKeyword(w, "poly") || IsKeyword(w, "polygon")) {
        kind = HotSpotKind::Polygon;
    } else {
        return false;
    }
    return true;
}

// Appends a URL word, the URL keeping its first 64 KiB (LimitText).
void AppendUrlWord(std::string& url, std::string_view word) {
    if (url.size() + word.size() <= kMaxTextBytes) {
        url += word;
    } else {
        url = LimitText(url + std::string(word));
    }
}

// The words of a list, one after another.
class ListWords : public WordSource {
public:
    explicit ListWords(const WordList& list) : list_(list) {}

    bool More() const override { return p_ < list_.size(); }
    std::string_view Word() const override { return list_[p_]; }
    void Next() override { ++p_; }

private:
    const WordList& list_;
    std::size_t p_ = 0;
};

// What both walks share: the current word, the HotSpot being read, the
// conversion of values and the limits of the table. A word is used before the
// walk moves on, since a stream keeps only the current one.
class WordWalk {
public:
    WordWalk(WordSource& words, MapDocument& doc, ReadResult& result) : words_(words), doc_(doc), result_(result) {}

protected:
    bool Running() const { return result_.ok(); }
    bool More() const { return words_.More(); }
    std::string_view Word() const { return words_.Word(); }
    void Next() { words_.Next(); }

    // Appends the current word to the URL and moves past it.
    void TakeUrlWord(std::string& url) {
        AppendUrlWord(url, Word());
        Next();
    }

    // A new HotSpot at the end of the table, or, once the table is full, a
    // scratch entry that is read as usual and then left out.
    HotSpot& Start(HotSpotKind kind) {
        HotSpot fresh;
        fresh.Kind = kind;
        fresh.LastCoord = -1;
        if (static_cast<int>(doc_.HotSpots.size()) < kMaxHotSpots) {
            doc_.HotSpots.push_back(std::move(fresh));
            return doc_.HotSpots.back();
        }
        ++result_.droppedHotSpots;
        dropped_ = std::move(fresh);
        return dropped_;
    }

    // Converts the current word into value `index` and moves past it.
    bool ConvertInto(HotSpot& h, std::size_t index) {
        std::int32_t v = 0;
        if (!Convert(v)) return false;
        h.SetValue(index, Low16Bits(v));
        return true;
    }

    // Converts the current word and moves past it; false (and the read ends) when
    // the conversion rejects it.
    bool Convert(std::int32_t& value) {
        const std::optional<std::int32_t> v = TextToInt32(Word());
        if (!v) {
            result_.status = ReadResult::Status::ConversionError;
            result_.message = ConversionErrorMessage(Word());
            Next();
            return false;
        }
        Next();
        value = *v;
        return true;
    }

    // Values 0 to count-1 from the next words, each only while words remain.
    void ReadValues(HotSpot& h, std::size_t count) {
        for (std::size_t i = 0; i < count && More() && Running(); ++i) ConvertInto(h, i);
    }

    // Centre x, centre y and radius; the stored point lies on the circle to the
    // right of the centre (16-bit wrap-around, as every stored value).
    void ReadCircleValues(HotSpot& h) {
        ReadValues(h, 2);
        std::int32_t r = 0;
        if (!More() || !Running() || !Convert(r)) return;
        h.SetValue(2, Low16Bits(static_cast<std::int32_t>((std::int64_t{h.Value(0)} + r) & 0xFFFF)));
        h.SetValue(3, h.Value(1));
    }

    // A polygon's values: the number words from here on.
    void ReadValueList(HotSpot& h) {
        while (More() && Running() && IsNumberWord(Word())) {
            std::int32_t v = 0;
            if (!Convert(v)) return;
            if (&h == &dropped_) continue;
            if (h.LastCoord + 1 < kMaxPolygonValues) {
                ++h.LastCoord;
                h.SetValue(static_cast<std::size_t>(h.LastCoord), Low16Bits(v));
            } else {
                ++result_.droppedValues;
            }
        }
    }

    // The values as the CERN text gives them: a circle's centre and
    // radius, a rectangle's two corners, a polygon's number words.
    void ReadShapeValues(HotSpot& h) {
        switch (h.Kind) {
            case HotSpotKind::Circle: ReadCircleValues(h); break;
            case HotSpotKind::Rectangle: ReadValues(h, 4); break;
            default: ReadValueList(h); break;
        }
    }

    void ReadDefault() {
        Next();
        if (!More()) return;
        doc_.DefaultURL = LowerAscii(Word());
        Next();
    }

    WordSource& words_;
    MapDocument& doc_;
    ReadResult& result_;
    HotSpot dropped_;
};

// The server-side maps: "default" and the shape keywords start entries, every
// other word at this level is passed over; each format reads an entry its way.
class KeywordWalk : public WordWalk {
public:
    using WordWalk::WordWalk;
    virtual ~KeywordWalk() = default;

    void Run() {
        while (More() && Running()) {
            HotSpotKind kind{};
            if (IsKeyword(Word(), "default")) {
                ReadDefault();
            } else if (IsShapeKeyword(Word(), kind)) {
                Next();
                ReadEntry(Start(kind));
            } else {
                Next();
            }
        }
    }

private:
    virtual void ReadEntry(HotSpot& h) = 0;
};

class NcsaWalk : public KeywordWalk {
public:
    using KeywordWalk::KeywordWalk;

private:
    void ReadEntry(HotSpot& h) override {
        while (More() && !IsNumberWord(Word())) TakeUrlWord(h.URL);
        if (h.Kind == HotSpotKind::Polygon) {
            ReadValueList(h);
        } else {
            // Only the first of the four has been seen to be a number word.
            ReadValues(h, 4);
        }
    }
};

class CernWalk : public KeywordWalk {
public:
    using KeywordWalk::KeywordWalk;

private:
    void ReadEntry(HotSpot& h) override {
        ReadShapeValues(h);
        if (!Running()) return;
        // The URL runs up to the keyword that starts the next entry.
        HotSpotKind next{};
        while (More() && !IsKeyword(Word(), "default") && !IsShapeKeyword(Word(), next)) TakeUrlWord(h.URL);
    }
};

}  // namespace

void ReadMapWords(const WordList& words, char type, MapDocument& doc, ReadResult& result) {
    ListWords list(words);
    ReadServerMapWords(list, type, doc, result);
}

void ReadServerMapWords(WordSource& words, char type, MapDocument& doc, ReadResult& result) {
    switch (type) {
        case 'n': NcsaWalk(words, doc, result).Run(); break;
        case 'c': CernWalk(words, doc, result).Run(); break;
        default: break;  // any other type reads an empty map
    }
}

}  // namespace quorvel
