// Finding, fast, the places in a block of bytes where a match of the tolerant
// search may start: a byte that can match the pattern's first character,
// followed by one that can match its second or by a space. Every place passed
// over would fail at its first comparison, so the search may skip it.
#pragma once

#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel::text_match {

inline unsigned char UpperAscii(unsigned char b) { return (b >= 'a' && b <= 'z') ? static_cast<unsigned char>(b - 32) : b; }

// The bytes b with (b | orMask) == value: for a letter, both of its cases (OR-ing
// in 0x20 maps exactly the two onto the lower case); otherwise one byte.
struct ByteClass {
    unsigned char orMask = 0;
    unsigned char value = 0;
    bool Has(unsigned char b) const { return static_cast<unsigned char>(b | orMask) == value; }
};

// The bytes whose upper-case form is `upper`.
inline ByteClass UpperCaseClass(unsigned char upper) {
    if (upper >= 'A' && upper <= 'Z') return {0x20, static_cast<unsigned char>(upper + 32)};
    return {0, upper};
}

// Which bytes can start a match, and which bytes can follow them: a pair whose
// second byte is outside `next` fails at its first comparison, so the scan
// passes over it at once. An empty `next` lets every first byte through. A
// scan may also watch for one `lone` byte that stops it wherever it stands.
struct StartFilter {
    static constexpr std::size_t kMaxNext = 8;
    ByteClass first;
    ByteClass next[kMaxNext];
    std::size_t nextCount = 0;
    bool hasLone = false;
    unsigned char lone = 0;

    void AddNext(ByteClass c) {
        if (nextCount < kMaxNext) next[nextCount++] = c;
    }
    bool NextHas(unsigned char b) const {
        for (std::size_t i = 0; i < nextCount; ++i) {
            if (next[i].Has(b)) return true;
        }
        return nextCount == 0;
    }
};

// Whether the scan stops at block[i]: at the lone byte, or at a first byte whose
// next byte, when the block holds it, may follow.
inline bool MayStartAt(std::string_view block, std::size_t i, const StartFilter& filter) {
    const auto b = static_cast<unsigned char>(block[i]);
    if (filter.hasLone && b == filter.lone) return true;
    if (!filter.first.Has(b)) return false;
    return i + 1 >= block.size() || filter.NextHas(static_cast<unsigned char>(block[i + 1]));
}

#if defined(__SSE2__)
// The filter as vectors.
class VectorFilter {
public:
    explicit VectorFilter(const StartFilter& filter)
        : first_(Vectors(filter.first)),
          nextCount_(filter.nextCount),
          hasLone_(filter.hasLone),
          lone_(_mm_set1_epi8(static_cast<char>(filter.lone))) {
        for (std::size_t i = 0; i < nextCount_; ++i) next_[i] = Vectors(filter.next[i]);
    }

    // A lane set for each of the 16 bytes that is a first or lone byte.
    __m128i Candidates(__m128i bytes) const {
        const __m128i first = InClass(bytes, first_);
        return hasLone_ ? _mm_or_si128(first, _mm_cmpeq_epi8(bytes, lone_)) : first;
    }

    // The positions of the 16 bytes at `at` where the scan stops, as a bit mask.
    // Needs the 17 bytes from `at`.
    unsigned Stops(const char* at) const {
        const __m128i bytes = Load(at);
        __m128i stops = InClass(bytes, first_);
        if (nextCount_ > 0) {
            const __m128i after = Load(at + 1);
            __m128i follows = InClass(after, next_[0]);
            for (std::size_t i = 1; i < nextCount_; ++i) follows = _mm_or_si128(follows, InClass(after, next_[i]));
            stops = _mm_and_si128(stops, follows);
        }
        if (hasLone_) stops = _mm_or_si128(stops, _mm_cmpeq_epi8(bytes, lone_));
        return static_cast<unsigned>(_mm_movemask_epi8(stops));
    }

    static __m128i Load(const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

private:
    struct Pair {
        __m128i orMask;
        __m128i value;
    };
    static Pair Vectors(ByteClass c) {
        return {_mm_set1_epi8(static_cast<char>(c.orMask)), _mm_set1_epi8(static_cast<char>(c.value))};
    }
    static __m128i InClass(__m128i bytes, const Pair& c) { return _mm_cmpeq_epi8(_mm_or_si128(bytes, c.orMask), c.value); }

    Pair first_;
    Pair next_[StartFilter::kMaxNext];  // only the first nextCount_ are set
    std::size_t nextCount_;
    bool hasLone_;
    __m128i lone_;
};
#endif

// Finds where the scan stops (see MayStartAt). Built once for many scans,
// since the filter's vectors cost more to set up than a short scan.
class StartScanner {
public:
    explicit StartScanner(const StartFilter& filter)
        : filter_(filter)
#if defined(__SSE2__)
          ,
          vectors_(filter),
          wholeTestEachStep_(filter.nextCount <= 2 && !filter.hasLone)
#endif
    {
    }

    // Offset of the first stop at or after `from` in `block`; npos when there is
    // none. The positions passed over are exactly those whose match would fail
    // at its first comparison.
    std::size_t Find(std::string_view block, std::size_t from) const {
        std::size_t i = from;
        const std::size_t n = block.size();
#if defined(__SSE2__)
        // Thirty-two positions a step, while 33 bytes remain (a step looks at the
        // byte after its last position too).
        const std::size_t steps = i + 33 <= n ? (n - 33 - i) / 32 + 1 : 0;
        const std::size_t found = wholeTestEachStep_ ? ScanWhole(block.data() + i, steps)
                                                     : ScanInTwoStages(block.data() + i, steps);
        if (found != std::string_view::npos) return i + found;
        i += 32 * steps;
#endif
        for (; i < n; ++i) {
            if (MayStartAt(block, i, filter_)) return i;
        }
        return std::string_view::npos;
    }

private:
#if defined(__SSE2__)
    // A filter with few classes of next bytes is cheap enough to test whole on
    // every step.
    std::size_t ScanWhole(const char* data, std::size_t steps) const {
        const VectorFilter v = vectors_;  // a local copy stays in registers
        for (std::size_t k = 0; k < steps; ++k, data += 32) {
            const unsigned m = v.Stops(data) | (v.Stops(data + 16) << 16);
            if (m != 0) return 32 * k + static_cast<std::size_t>(__builtin_ctz(m));
        }
        return std::string_view::npos;
    }

    // Otherwise a step first looks for first and lone bytes only, since most
    // steps hold none.
    std::size_t ScanInTwoStages(const char* data, std::size_t steps) const {
        const VectorFilter v = vectors_;
        for (std::size_t k = 0; k < steps; ++k, data += 32) {
            const __m128i low = v.Candidates(VectorFilter::Load(data));
            const __m128i high = v.Candidates(VectorFilter::Load(data + 16));
            if (_mm_movemask_epi8(_mm_or_si128(low, high)) == 0) continue;
            const unsigned m = v.Stops(data) | (v.Stops(data + 16) << 16);
            if (m != 0) return 32 * k + static_cast<std::size_t>(__builtin_ctz(m));
        }
        return std::string_view::npos;
    }
#endif

    StartFilter filter_;
#if defined(__SSE2__)
    VectorFilter vectors_;
    bool wholeTestEachStep_;
#endif
};

}  // namespace quorvel::text_match
