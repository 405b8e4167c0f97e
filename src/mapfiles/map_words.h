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

// The words of a text in order, held in one block of characters.
class WordList {
public:
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(chars_).substr(begin, ends_[i] - begin);
    }

private:
    friend class WordCutter;
    std::string chars_;
    std::vector<std::size_t> ends_;
};

// Cuts bytes fed in any number of pieces into words; a word may run across the
// pieces. Each word keeps its first 255 characters; the rest of a longer run is
// read and dropped.
class WordCutter {
public:
    void Feed(std::string_view bytes);
    // Ends the last word (a word at the end of the text is complete) and hands
    // over the list.
    WordList Finish();

private:
    void AppendToWord(std::string_view run);
    void EndWord();

    WordList words_;
    std::size_t wordStart_ = 0;  // where the current word begins in words_.chars_
    bool inWord_ = false;
};

WordList CutWords(std::string_view bytes);

// The word with A to Z lower-cased, nothing else changed.
std::string LowerAscii(std::string_view word);

// Whether the word, lower-cased, is `lowerKeyword`.
bool IsKeyword(std::string_view word, std::string_view lowerKeyword);

}  // namespace quorvel
