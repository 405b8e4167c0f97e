#include "mapfiles/map_words.h"

#include <algorithm>
#include <array>

#include "editing/map_model.h"
#include "storage/file_bytes.h"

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

WordStream::WordStream(FileBytes& file, std::int64_t begin, std::int64_t end) : file_(file), pos_(begin), end_(end) {
    Next();
}

std::string_view WordStream::Block() {
    if (end_ >= 0 && pos_ >= end_) return {};
    std::string_view block = file_.BlockAt(pos_);
    if (end_ >= 0 && end_ - pos_ < static_cast<std::int64_t>(block.size())) {
        block = block.substr(0, static_cast<std::size_t>(end_ - pos_));
    }
    return block;
}

// A run may span blocks: its first kMaxWordBytes bytes are gathered, the rest
// counted and dropped, and the word cut as KeptPart cuts a run in memory.
void WordStream::Next() {
    word_.clear();
    hasWord_ = false;
    std::size_t runBytes = 0;
    for (std::string_view block = Block(); !block.empty(); block = Block()) {
        std::size_t i = 0;
        if (!hasWord_) {
            while (i < block.size() && IsSeparator(block[i])) ++i;
            if (i == block.size()) {
                pos_ += static_cast<std::int64_t>(i);
                continue;
            }
            hasWord_ = true;
        }
        const std::size_t start = i;
        while (i < block.size() && !IsSeparator(block[i])) ++i;
        const std::size_t room = kMaxWordBytes - word_.size();
        word_.append(block.data() + start, std::min(i - start, room));
        runBytes += i - start;
        pos_ += static_cast<std::int64_t>(i);
        if (i < block.size()) break;  // the run ends at a separator
    }
    if (runBytes > kMaxTextBytes) word_.resize(LimitText(word_).size());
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
