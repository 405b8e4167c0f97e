// Cutting map text into words, and the two tests the reading rules apply to
// words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Nine bytes separate words: line feed, carriage return, space, double quote,
// "(", ")", ",", "<" and "=". Every other byte, tab, ">" and the bytes from 128
// up included, belongs to a word.
bool IsWordChar(unsigned char byte);

// True for a non-empty text of decimal digits (spaces are let pass too, though
// a word never holds one): "12" is a number word, "-12", "+3" and "1.5" are not.
bool IsNumberWord(std::string_view word);

// The words of a text in order, as views into the text, which must outlive
// the list.
class WordList {
public:
    std::size_t size() const { return words_.size(); }
    bool empty() const { return words_.empty(); }
    std::string_view operator[](std::size_t i) const { return words_[i]; }

private:
    friend WordList CutWords(std::string_view bytes);
    std::vector<std::string_view> words_;
};

// Cuts the text into words. Each word keeps its first 64 KiB (whole characters,
// LimitText); the rest of a longer run is dropped.
WordList CutWords(std::string_view bytes);

// The word with A to Z lower-cased, nothing else changed.
std::string LowerAscii(std::string_view word);

// Whether the word, lower-cased, is `lowerKeyword`.
bool IsKeyword(std::string_view word, std::string_view lowerKeyword);

}  // namespace quorvel
