// Cutting map text into words, and the two tests the reading rules apply to
// words.
#pragma once

#include <cstddef>
#include <cstdint>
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

class FileBytes;

// Words handed out one at a time, in order: the reading rules walk any of
// these.
class WordSource {
public:
    virtual ~WordSource() = default;
    // Whether there is a current word.
    virtual bool More() const = 0;
    // The current word; valid until Next.
    virtual std::string_view Word() const = 0;
    // Moves on to the following word.
    virtual void Next() = 0;
};

// The words of a stretch of a file, cut as the file is read in blocks: only
// the current word is held, whatever the size of the file. Read errors show in
// the file's Failed().
class WordStream : public WordSource {
public:
    // From byte `begin` up to, not including, byte `end` (-1: to the end of
    // the file).
    WordStream(FileBytes& file, std::int64_t begin, std::int64_t end);

    bool More() const override { return hasWord_; }
    std::string_view Word() const override { return word_; }
    void Next() override;

private:
    // The bytes from pos_ to the end of their block, within the stretch.
    std::string_view Block();

    FileBytes& file_;
    std::int64_t pos_;
    std::int64_t end_;
    std::string word_;
    bool hasWord_ = false;
};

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

// Cuts the text into words. Each word keeps its first 255 characters; the rest
// of a longer run is dropped.
WordList CutWords(std::string_view bytes);

// The word with A to Z lower-cased, nothing else changed.
std::string LowerAscii(std::string_view word);

// Whether the word, lower-cased, is `lowerKeyword`.
bool IsKeyword(std::string_view word, std::string_view lowerKeyword);

}  // namespace quorvel
