#include "mapfiles/map_words.h"

#include <array>

#include "editing/map_model.h"

namespace quorvel {

namespace {

constexpr std::array<bool, 256> MakeSeparatorTable() {
    std::array<bool, 256> table{};
    for (const unsigned char b : {10, 13, 32, 34, 40, 41, 44, 60, 61}) table[b] = true;
    return table;
}

constexpr std::array<bool, 256> kSeparator = MakeSeparatorTable();

// A character takes at most four bytes, so this many bytes always hold the
// whole characters a word keeps; the bytes of a longer run need not be looked at.
constexpr std::size_t kMaxWordBytes = kMaxTextBytes + 3;

bool IsSeparator(char c) { return kSeparator[static_cast<unsigned char>(c)]; }

// The first 64 KiB of a long run, in whole characters; a shorter run is kept
// whole.
std::string_view KeptPart(std::string_view run) {
    if (run.size() <= kMaxTextBytes) return run;
    return run.substr(0, LimitText(run.substr(0, kMaxWordBytes)).size());
}

}  // namespace

bool IsWordChar(unsigned char byte) { return !kSeparator[byte]; }

bool IsNumberWord(std::string_view word) {
    if (word.empty()) return false;
    for (const char c : word) {
        if (!((c >= '0' && c <= '9') || c == ' ')) return false;
    }
    return true;
}

WordList CutWords(std::string_view bytes) {
    WordList list;
    const char* const end = bytes.data() + bytes.size();
    const char* p = bytes.data();
    for (;;) {
        while (p != end && IsSeparator(*p)) ++p;
        if (p == end) break;
        const char* const start = p;
        while (p != end && !IsSeparator(*p)) ++p;
        list.words_.push_back(KeptPart(std::string_view(start, static_cast<std::size_t>(p - start))));
    }
    return list;
}

std::string LowerAscii(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return lower;
}

bool IsKeyword(std::string_view word, std::string_view lowerKeyword) {
    if (word.size() != lowerKeyword.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != lowerKeyword[i]) return false;
    }
    return true;
}

}  // namespace quorvel
