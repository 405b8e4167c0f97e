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
// The filter as vectors. The classes of next bytes that OR in 0x20 (the
// letters) share one OR of the next bytes; the others are compared as they are.
class VectorFilter {
public:
    explicit VectorFilter(const StartFilter& filter)
        : first_(Vectors(filter.first)),
          hasNext_(filter.nextCount > 0),
          hasLone_(filter.hasLone),
          lone_(_mm_set1_epi8(static_cast<char>(filter.lone))) {
        for (std::size_t i = 0; i < filter.nextCount; ++i) {
            const ByteClass& c = filter.next[i];
            if (c.orMask == kLetterBit) {
                letters_[letterCount_++] = _mm_set1_epi8(static_cast<char>(c.value));
            } else {
                others_[otherCount_++] = Vectors(c);
            }
        }
    }

    // The positions of the 16 bytes at `at` where the scan stops, as a bit mask.
    // Needs the 17 bytes from `at`.
    unsigned Stops(const char* at) const {
        const __m128i bytes = Load(at);
        __m128i stops = InClass(bytes, first_);
        if (hasNext_) stops = _mm_and_si128(stops, Follows(Load(at + 1)));
        if (hasLone_) stops = _mm_or_si128(stops, _mm_cmpeq_epi8(bytes, lone_));
        return static_cast<unsigned>(_mm_movemask_epi8(stops));
    }

    static __m128i Load(const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

private:
    static constexpr unsigned char kLetterBit = 0x20;
    struct Pair {
        __m128i orMask;
        __m128i value;
    };
    static Pair Vectors(ByteClass c) {
        return {_mm_set1_epi8(static_cast<char>(c.orMask)), _mm_set1_epi8(static_cast<char>(c.value))};
    }
    static __m128i InClass(__m128i bytes, const Pair& c) { return _mm_cmpeq_epi8(_mm_or_si128(bytes, c.orMask), c.value); }

    // Lanes whose byte is in one of the classes of next bytes.
    __m128i Follows(__m128i after) const {
        __m128i follows = _mm_setzero_si128();
        const __m128i lowered = _mm_or_si128(after, _mm_set1_epi8(static_cast<char>(kLetterBit)));
        for (std::size_t i = 0; i < letterCount_; ++i) follows = _mm_or_si128(follows, _mm_cmpeq_epi8(lowered, letters_[i]));
        for (std::size_t i = 0; i < otherCount_; ++i) follows = _mm_or_si128(follows, InClass(after, others_[i]));
        return follows;
    }

    Pair first_;
    // Only the first letterCount_ and otherCount_ entries are set.
    __m128i letters_[StartFilter::kMaxNext];
    std::size_t letterCount_ = 0;
    Pair others_[StartFilter::kMaxNext];
    std::size_t otherCount_ = 0;
    bool hasNext_;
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
          way_(ChooseWay(filter))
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
        const char* data = block.data() + i;
        const std::size_t found = way_ == Way::Pair    ? ScanPair(data, steps)
                                  : way_ == Way::Whole ? ScanWhole(data, steps)
                                                       : ScanInTwoStages(data, steps);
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
    // Pair: the search's own filter, a first byte followed by one of at most two
    // classes (the second character, a space), tested whole on every step with
    // all its vectors in registers. Whole: any other filter without a lone
    // byte, as cheap. TwoStages: the rest, where a step first looks for first
    // and lone bytes only.
    enum class Way { Pair, Whole, TwoStages };
    static Way ChooseWay(const StartFilter& filter) {
        if (filter.hasLone) return Way::TwoStages;
        if (filter.nextCount == 1 || filter.nextCount == 2) return Way::Pair;
        return filter.nextCount == 0 ? Way::Whole : Way::TwoStages;
    }

    std::size_t ScanPair(const char* data, std::size_t steps) const {
        const auto splat = [](unsigned char c) { return _mm_set1_epi8(static_cast<char>(c)); };
        const ByteClass& a = filter_.next[0];
        const ByteClass& b = filter_.next[filter_.nextCount - 1];
        const __m128i firstOr = splat(filter_.first.orMask), firstValue = splat(filter_.first.value);
        const __m128i aOr = splat(a.orMask), aValue = splat(a.value);
        const __m128i bOr = splat(b.orMask), bValue = splat(b.value);
        const auto stops = [&](const char* at) {
            const __m128i here = VectorFilter::Load(at);
            const __m128i after = VectorFilter::Load(at + 1);
            const __m128i first = _mm_cmpeq_epi8(_mm_or_si128(here, firstOr), firstValue);
            const __m128i follows = _mm_or_si128(_mm_cmpeq_epi8(_mm_or_si128(after, aOr), aValue),
                                                 _mm_cmpeq_epi8(_mm_or_si128(after, bOr), bValue));
            return static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(first, follows)));
        };
        for (std::size_t k = 0; k < steps; ++k, data += 32) {
            const unsigned m = stops(data) | (stops(data + 16) << 16);
            if (m != 0) return 32 * k + static_cast<std::size_t>(__builtin_ctz(m));
        }
        return std::string_view::npos;
    }

    std::size_t ScanWhole(const char* data, std::size_t steps) const {
        const VectorFilter& v = vectors_;
        for (std::size_t k = 0; k < steps; ++k, data += 32) {
            const unsigned m = v.Stops(data) | (v.Stops(data + 16) << 16);
            if (m != 0) return 32 * k + static_cast<std::size_t>(__builtin_ctz(m));
        }
        return std::string_view::npos;
    }

    std::size_t ScanInTwoStages(const char* data, std::size_t steps) const {
        return filter_.first.orMask == 0 ? TwoStages<false>(data, steps) : TwoStages<true>(data, steps);
    }

    // The first stage looks at 64 bytes at once while two steps remain, since in
    // most text it finds nothing; a first byte that is no letter needs no OR.
    template <bool kFirstIsLetter>
    std::size_t TwoStages(const char* data, std::size_t steps) const {
        const VectorFilter& v = vectors_;
        const __m128i firstOr = _mm_set1_epi8(static_cast<char>(filter_.first.orMask));
        const __m128i firstValue = _mm_set1_epi8(static_cast<char>(filter_.first.value));
        // Without a lone byte the first byte stands in for it.
        const __m128i lone = filter_.hasLone ? _mm_set1_epi8(static_cast<char>(filter_.lone)) : firstValue;
        const auto candidates = [&](const char* at) {
            const __m128i bytes = VectorFilter::Load(at);
            const __m128i first = _mm_cmpeq_epi8(kFirstIsLetter ? _mm_or_si128(bytes, firstOr) : bytes, firstValue);
            return _mm_or_si128(first, _mm_cmpeq_epi8(bytes, lone));
        };
        for (std::size_t k = 0; k < steps; ++k, data += 32) {
            if (k + 1 < steps) {
                const __m128i any = _mm_or_si128(_mm_or_si128(candidates(data), candidates(data + 16)),
                                                 _mm_or_si128(candidates(data + 32), candidates(data + 48)));
                if (_mm_movemask_epi8(any) == 0) {
                    ++k;
                    data += 32;
                    continue;
                }
            } else if (_mm_movemask_epi8(_mm_or_si128(candidates(data), candidates(data + 16))) == 0) {
                continue;
            }
            const unsigned m = v.Stops(data) | (v.Stops(data + 16) << 16);
            if (m != 0) return 32 * k + static_cast<std::size_t>(__builtin_ctz(m));
        }
        return std::string_view::npos;
    }
#endif

    StartFilter filter_;
#if defined(__SSE2__)
    VectorFilter vectors_;
    Way way_;
#endif
};

}  // namespace quorvel::text_match
