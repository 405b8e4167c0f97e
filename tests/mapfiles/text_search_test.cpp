// The tolerant search: its rules on small texts, the same answers from a file
// read in blocks of any size, 64-bit positions and read-only files.
#include "mapfiles/text_search.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <string>

#include "storage/file_bytes.h"
#include "mapfiles/text_match.h"
#include "mapfiles/reader_scratch.h"
#include "support/byte_search_oracle.h"

namespace quorvel {
namespace {

using testing::OneByteAtATime;
using testing::ReaderScratch;

struct SearchCase {
    const char* what;
    std::string bytes;
    std::string pattern;
    std::int64_t start;
    TextMatch expected;
};

const SearchCase kCases[] = {
    {"exact upper case", "<HTML>", "<HTML>", 0, {0, 5}},
    {"file letters upper-cased", "<html>", "<HTML>", 0, {0, 5}},
    {"space after the first character", "< html>", "<HTML>", 0, {0, 6}},
    {"space before the last character", "<HTML >", "<HTML>", 0, {0, 6}},
    {"several spaces skipped", "<map  name = \"nav\">", "<MAPNAME=\"NAV\"", 0, {0, 17}},
    {"tab is not skipped", "<\thtml>", "<HTML>", 0, {}},
    {"line break is not skipped", "<\r\nhtml>", "<HTML>", 0, {}},
    {"single quotes are not double quotes", "<map name='nav'>", "<MAPNAME=\"NAV\"", 0, {}},
    {"attribute before the name", "<map id=\"m\" name=\"nav\">", "<MAPNAME=\"NAV\"", 0, {}},
    {"longer name is not the name", "<map name=\"navbar\">", "<MAPNAME=\"NAV\"", 0, {}},
    {"lower-case letter in the pattern never matches", "<html>", "<hTML>", 0, {}},
    {"lower-case first character never matches", "abc", "a", 0, {}},
    {"lower-case file letter found by one-character pattern", "xbc", "B", 0, {1, 1}},
    {"bytes from 128 compared unchanged", "a\xe9z", "\xe9", 0, {1, 1}},
    {"bytes from 128 are not upper-cased", "\xe9", "\xc9", 0, {}},
    {"one character, first occurrence", "x(y(", "(", 0, {1, 1}},
    {"one character from a later start", "x(y(", "(", 2, {3, 3}},
    {"start at the end finds nothing", "x(y(", "(", 4, {}},
    {"start beyond the end finds nothing", "x(y(", "(", 100, {}},
    {"start -1 finds nothing", "(", "(", -1, {}},
    {"start at the match", "xx<P", "<P", 2, {2, 3}},
    {"start inside the match", "<HTML>", "<HTML>", 1, {}},
    {"restart one byte after a failed candidate", "AAB", "AB", 0, {1, 2}},
    {"restart inside an overlapping candidate", "ABABAC", "ABAC", 0, {2, 5}},
    {"restart on a second opening bracket", "<<MAP", "<MAP", 0, {1, 4}},
    {"mismatch then later match", "<MA<MAP", "<MAP", 0, {3, 6}},
    {"bytes end inside a candidate", "x<MA", "<MAP", 0, {}},
    {"bytes end among spaces", "xA   ", "AB", 0, {}},
    {"space in the pattern after the first never matches", "A B", "A B", 0, {}},
    {"space as first character matches only a space", "xa a", " A", 0, {2, 3}},
    {"leading spaces of the file are not skipped before the first", "  <P", "<P", 0, {2, 3}},
    {"empty file", "", "<HTML>", 0, {}},
    {"empty pattern finds nothing", "abc", "", 0, {}},
    {"NUL bytes are ordinary bytes", std::string("a\0<\0p<p", 7), "<P", 0, {5, 6}},
};

class SearchTable : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchTable, BufferAndFileGiveTheExpectedMatch) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(FindTextInBuffer(c.bytes, c.pattern, c.start), c.expected) << c.what;
    EXPECT_EQ(OneByteAtATime(c.bytes, c.pattern, c.start), c.expected) << c.what << " (oracle)";
    ReaderScratch scratch;
    const std::string file = scratch.Write("page.htm", c.bytes);
    EXPECT_EQ(FindTextInFile(file, c.pattern, c.start), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rules, SearchTable, ::testing::ValuesIn(kCases));

// Random texts over an alphabet rich in candidates, searched with block sizes
// from one byte up: the block edges must never change an answer.
TEST(SearchBlocks, AnyBlockSizeGivesTheAnswersOfTheByteScan) {
    std::mt19937 rng(20240611);
    const std::string alphabet = "aAbB   <<>\"=(\t\n";
    const std::string patterns[] = {"AB", "<A", "A B", "<AB>", "(", "\"=B", "BA", "<<"};
    ReaderScratch scratch;
    for (int round = 0; round < 300; ++round) {
        // Long enough for the vector steps of the scan, short enough for many rounds.
        std::string bytes(rng() % 160, ' ');
        for (char& c : bytes) c = alphabet[rng() % alphabet.size()];
        const std::string file = scratch.Write("r.txt", bytes);
        for (const std::string& pattern : patterns) {
            const std::int64_t start = static_cast<std::int64_t>(rng() % (bytes.size() + 2)) - 1;
            const TextMatch expected = OneByteAtATime(bytes, pattern, start);
            ASSERT_EQ(FindTextInBuffer(bytes, pattern, start), expected) << bytes << " / " << pattern;
            for (std::size_t blockBytes : {1u, 2u, 3u, 7u, 64u}) {
                FileBytes source(file, blockBytes);
                ASSERT_TRUE(source.IsOpen());
                ASSERT_EQ(text_match::Search(source, text_match::Pattern(pattern), start), expected)
                    << bytes << " / " << pattern << " / block " << blockBytes;
            }
        }
    }
}

// A candidate at the end of a full-size block whose spaces run far into the
// next block, first failing and then succeeding.
TEST(SearchBlocks, CandidateAcrossTheBlockEdgeWithLongSpaceRuns) {
    const std::size_t edge = kScanBlockBytes;
    std::string bytes(edge - 2, 'x');
    bytes += "<M" + std::string(40000, ' ') + "AX";  // fails at X, far past the edge
    const std::int64_t second = static_cast<std::int64_t>(bytes.size());
    bytes += "<M" + std::string(edge, ' ') + "AP";  // spans a whole block of spaces
    bytes += "tail";
    ReaderScratch scratch;
    const std::string file = scratch.Write("big.htm", bytes);
    const TextMatch expected{second, second + 2 + static_cast<std::int64_t>(edge) + 1};
    ASSERT_EQ(OneByteAtATime(bytes, "<MAP", 0), expected);
    EXPECT_EQ(FindTextInFile(file, "<MAP", 0), expected);
    EXPECT_EQ(FindTextInBuffer(bytes, "<MAP", 0), expected);
    // The same text cut short inside the second candidate's spaces finds nothing.
    const std::string cut = scratch.Write("cut.htm", bytes.substr(0, static_cast<std::size_t>(second) + 100));
    EXPECT_EQ(FindTextInFile(cut, "<MAP", 0), TextMatch{});
}

// Positions beyond 2 GiB and 4 GiB, in a sparse file, are reported as they are.
TEST(SearchFile, PositionsBeyondThirtyTwoBits) {
    ReaderScratch scratch;
    const std::string file = scratch.Write("huge.htm", "");
    const std::int64_t beyond2G = (std::int64_t{1} << 31) + 10;
    const std::int64_t across4G = (std::int64_t{1} << 32) - 2;
    const int fd = ::open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const bool written = ::pwrite(fd, "<MAP", 4, beyond2G) == 4 && ::pwrite(fd, "< map", 5, across4G) == 5;
    ::close(fd);
    if (!written) GTEST_SKIP() << "the file system refuses a sparse file of 4 GiB";
    EXPECT_EQ(FindTextInFile(file, "<MAP", beyond2G - 5), (TextMatch{beyond2G, beyond2G + 3}));
    EXPECT_EQ(FindTextInFile(file, "<MAP", across4G - 4096), (TextMatch{across4G, across4G + 4}));
    EXPECT_EQ(FindTextInFile(file, "P", across4G + 4), (TextMatch{across4G + 4, across4G + 4}));
    EXPECT_EQ(FindTextInFile(file, "P", across4G + 5), TextMatch{});
}

TEST(SearchFile, FileThatCannotBeOpenedFindsNothing) {
    ReaderScratch scratch;
    EXPECT_EQ(FindTextInFile((scratch.Folder() / "missing.htm").string(), "<", 0), TextMatch{});
    EXPECT_EQ(FindTextInFile(scratch.Folder().string(), "<", 0), TextMatch{}) << "a folder";
}

// The buffers are sized to the file when it is opened; bytes added later are
// read all the same, in further blocks and peeks.
TEST(SearchFile, FileThatGrowsAfterOpeningIsReadToItsNewEnd) {
    ReaderScratch scratch;
    const std::string file = scratch.Write("growing.htm", "<m");
    FileBytes source(file);
    ASSERT_TRUE(source.IsOpen());
    {
        std::ofstream more(file, std::ios::binary | std::ios::app);
        more << std::string(100000, ' ') << "ap" << std::string(50000, 'x') << "<MAP";
    }
    const std::int64_t lastStart = 2 + 100000 + 2 + 50000;
    EXPECT_EQ(text_match::Search(source, text_match::Pattern("<MAP"), 0), (TextMatch{0, 100003}));
    EXPECT_EQ(text_match::Search(source, text_match::Pattern("<MAP"), 1), (TextMatch{lastStart, lastStart + 3}));
}

// A FIFO is not opened for searching: opening it would wait for a writer.
TEST(SearchFile, FifoIsNotSearched) {
    ReaderScratch scratch;
    const std::string fifo = (scratch.Folder() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(FindTextInFile(fifo, "<", 0), TextMatch{});
    FileBytes source(fifo);
    EXPECT_FALSE(source.IsOpen());
    EXPECT_EQ(source.Error(), fifo + ": not a regular file (a FIFO)");
}

// The file is opened for reading only: a file its reader may not write is still
// searched. The check runs as a user without write rights to it (as root, the
// child becomes nobody, since file modes do not stop root).
TEST(SearchFile, ReadOnlyFileIsSearched) {
    ReaderScratch scratch;
    const std::string file = testing::WriteReadOnlyFile(scratch, "ro.htm", "text <p> more");
    const int status = testing::RunWithoutWriteRights([&] {
        const int fd = ::open(file.c_str(), O_RDWR);
        if (fd >= 0 || errno != EACCES) return false;  // the check would prove nothing
        return FindTextInFile(file, "<P>", 0) == TextMatch{5, 7};
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace quorvel
