#include "mapfiles/map_words.h"

#include <array>
#include <utility>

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
// characters a word keeps; the bytes of a longer run need not be collected.
constexpr std::size_t kMaxWordBytes = 4 * kMaxTextChars;

bool IsSeparator(char c) { return kSeparator[static_cast<unsigned char>(c)]; }

}  // namespace

bool IsWordChar(unsigned char byte) { return !kSeparator[byte]; }

bool IsNumberWord(std::string_view word) {
    if (word.empty()) return false;
    for (const char c : word) {
        if (!((c >= '0' && c <= '9') || c == ' ')) return false;
    }
    return true;
}

void WordCutter::Feed(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        if (IsSeparator(bytes[i])) {
            if (inWord_) EndWord();
            while (i < n && IsSeparator(bytes[i])) ++i;
            continue;
        }
        const std::size_t runStart = i;
        while (i < n && !IsSeparator(bytes[i])) ++i;
        AppendToWord(bytes.substr(runStart, i - runStart));
    }
}

void WordCutter::AppendToWord(std::string_view run) {
    if (!inWord_) {
        wordStart_ = words_.chars_.size();
        inWord_ = true;
    }
    const std::size_t held = words_.chars_.size() - wordStart_;
    if (held < kMaxWordBytes) words_.chars_.append(run.substr(0, kMaxWordBytes - held));
}

void WordCutter::EndWord() {
    const std::size_t held = words_.chars_.size() - wordStart_;
    // Fewer bytes than the limit of characters: nothing to cut.
    if (held > kMaxTextChars) {
        const std::string kept = LimitText(std::string_view(words_.chars_).substr(wordStart_));
        words_.chars_.resize(wordStart_);
        words_.chars_ += kept;
    }
    words_.ends_.push_back(words_.chars_.size());
    inWord_ = false;
}

WordList WordCutter::Finish() {
    if (inWord_) EndWord();
    return std::move(words_);
}

WordList CutWords(std::string_view bytes) {
    WordCutter cutter;
    cutter.Feed(bytes);
    return cutter.Finish();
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
