// The search, the type detection and the reader of NCSA files on generated
// files, each beside the plain sequential read of the same bytes (the reader
// beside a plain split of the file into words); the listing
// and the reading of a large page beside the HTML parser's own pass over it;
// the opening of a page with many polygons; the reader's growth from N to 2N
// words, and from one line of N bytes to one of 2N; and the peak memory of `quorvel-map read` on a file of 100 MB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gumbo.h>

#include "mapfiles/map_detection.h"
#include "mapfiles/map_reader.h"
#include "mapfiles/text_search.h"

#include "bench_files.h"
#include "generated_page.h"

namespace {

using namespace quorvel;
using bench::GeneratedPage;
using bench::kPageBytes;
using bench::kPageMaps;

constexpr int kMapHotSpots = 30000;


// About 8 MB of markup whose tags are none of those that make a page: every
// "<" is a candidate that the detection must look at.
std::string GeneratedOtherTags() {
    const std::string line = "<a href=\"x.htm\"><b>bold</b> <i>italic</i> <u>under</u> <code>code</code></a>\r\n";
    std::string text;
    while (text.size() + line.size() < kPageBytes) text += line;
    return text;
}

// An NCSA map file with 30,000 HotSpots of the three kinds.
std::string GeneratedNcsaMap() {
    std::string text;
    for (int i = 0; i < kMapHotSpots; ++i) {
        const std::string url = "http://www.example.com/section" + std::to_string(i % 97) + "/page" +
                                std::to_string(i) + ".htm";
        const std::string x = std::to_string(i % 640);
        const std::string y = std::to_string(i % 480);
        switch (i % 3) {
            case 0: text += "rect " + url + " " + x + "," + y + " " + x + "9," + y + "7 \r\n"; break;
            case 1: text += "circle " + url + " " + x + "," + y + " " + x + "," + y + "5 \r\n"; break;
            default: text += "poly " + url + " " + x + "," + y + " 10,20 30,40 " + y + "," + x + " \r\n"; break;
        }
    }
    return text + "default http://www.example.com/index.htm\r\n";
}

// About 200 KB of page whose one map has 264 polygons of 16 points, each
// with alt text and attributes, as image-map generators write them.
constexpr int kPolygonAreas = 264;
std::string GeneratedPolygonPage() {
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Regions</title></head>\n<body>\n"
                       "<img src=\"regions.png\" usemap=\"#regions\" alt=\"Regions\">\n<map name=\"regions\">\n";
    for (int a = 0; a < kPolygonAreas; ++a) {
        page += "  <area href=\"https://example.org/region.php?id=" + std::to_string(a) +
                "&amp;lang=en\" title=\"Region " + std::to_string(a) + "\" shape=\"poly\" coords=\"";
        for (int k = 0; k < 16; ++k) {
            page += (k ? "," : "") + std::to_string((a % 24) * 40 + (k * 37) % 40) + "," +
                    std::to_string((a / 24) * 40 + (k * 53) % 40);
        }
        page += "\" alt=\"Region " + std::to_string(a) + "\" class=\"region\" data-region=\"" + std::to_string(a) +
                "\" onclick=\"return pick(" + std::to_string(a) + ")\">\n";
    }
    page += "</map>\n";
    const std::string paragraph = "<p>Text about the regions, <a href=\"more.htm\">with a link</a>.</p>\n";
    while (page.size() + paragraph.size() < 200 * 1024) page += paragraph;
    return page + "</body>\n</html>\n";
}

// The generated files in a private folder for the whole run.
class Inputs {
public:
    Inputs() {
        page = Write("page.htm", GeneratedPage());
        otherTags = Write("tags.txt", GeneratedOtherTags());
        ncsaMap = Write("big.map", GeneratedNcsaMap());
        polygonPage = Write("regions.htm", GeneratedPolygonPage());
    }
    std::string page;
    std::string otherTags;
    std::string ncsaMap;
    std::string polygonPage;

private:
    std::string Write(const char* name, const std::string& bytes) { return folder_.Put(name, bytes); }
    bench::ScratchFolder folder_{"reader"};
};

Inputs& Files() {
    static Inputs inputs;
    return inputs;
}

void Measured(benchmark::State& state, const std::string& file, double aim) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(file)));
    if (aim > 0) state.counters["aim"] = aim;
}

// The physical limit: the file's bytes read once from the start to the end.
void PlainRead(benchmark::State& state, const std::string& file) {
    std::vector<char> block(1 << 20);
    for (auto _ : state) {
        std::size_t total = bench::ReadThrough(file, block);
        benchmark::DoNotOptimize(total);
    }
    Measured(state, file, 0);
}

std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The limit of the page figures: the HTML parser's own pass over the page's
// bytes in memory (with the options the reader uses), its tree freed again.
void BareParse(benchmark::State& state, const std::string& file) {
    const std::string bytes = Contents(file);
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    for (auto _ : state) {
        GumboOutput* output = gumbo_parse_with_options(&options, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(output);
        gumbo_destroy_output(&options, output);
    }
    Measured(state, file, 0);
}

void SearchOp(benchmark::State& state) {
    // The start tag of the page's last map: the search runs through nearly all of it.
    for (auto _ : state) benchmark::DoNotOptimize(FindTextInFile(Files().page, "<MAPNAME=\"MAP200\"", 0));
    Measured(state, Files().page, 3);
}
void SearchLimit(benchmark::State& state) { PlainRead(state, Files().page); }

void DetectPageOp(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DetectMapType(Files().page));
    Measured(state, Files().page, 3);
}
void DetectPageLimit(benchmark::State& state) { PlainRead(state, Files().page); }

void DetectOtherTagsOp(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DetectMapType(Files().otherTags));
    Measured(state, Files().otherTags, 3);
}
void DetectOtherTagsLimit(benchmark::State& state) { PlainRead(state, Files().otherTags); }

void DetectNcsaOp(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DetectMapType(Files().ncsaMap));
    Measured(state, Files().ncsaMap, 2);
}
void DetectNcsaLimit(benchmark::State& state) { PlainRead(state, Files().ncsaMap); }

void ListOp(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<std::string> names = ListHtmlMaps(Files().page);
        if (names.size() != kPageMaps) state.SkipWithError("wrong number of maps");
        benchmark::DoNotOptimize(names.data());
    }
    Measured(state, Files().page, 1.3);
}
void ListLimit(benchmark::State& state) { BareParse(state, Files().page); }

void ReadPageOp(benchmark::State& state) {
    for (auto _ : state) {
        MapModel doc;
        const ReadResult r = ReadMapFile(doc, Files().page, 'h', "map200");
        if (!r.ok() || doc.HotSpots.size() != 10) state.SkipWithError("the map did not read back");
        benchmark::DoNotOptimize(doc.HotSpots.data());
    }
    Measured(state, Files().page, 1.3);
}
void ReadPageLimit(benchmark::State& state) { BareParse(state, Files().page); }

// What Open Map does with a page, in the library: the type detection, the list
// of its maps, then the reading of the one chosen. The figure to report is the
// time itself; beside it, the parser's pass over the page.
void OpenPolygonPageOp(benchmark::State& state) {
    for (auto _ : state) {
        MapModel doc;
        if (DetectMapType(Files().polygonPage) != MapType::HTML) state.SkipWithError("not taken for a page");
        const std::vector<std::string> names = ListHtmlMaps(Files().polygonPage);
        const ReadResult r = ReadMapFile(doc, Files().polygonPage, 'h', names.empty() ? "" : names.front());
        if (!r.ok() || doc.HotSpots.size() != kPolygonAreas) state.SkipWithError("the map did not read back");
        benchmark::DoNotOptimize(doc.HotSpots.data());
    }
    // Two passes of the parser (the list and the read) and the detection's
    // scan, against one pass of the parser.
    Measured(state, Files().polygonPage, 3);
}
void OpenPolygonPageLimit(benchmark::State& state) { BareParse(state, Files().polygonPage); }

void ReadOp(benchmark::State& state) {
    for (auto _ : state) {
        MapModel doc;
        const ReadResult r = ReadMapFile(doc, Files().ncsaMap, 'n', "");
        if (!r.ok() || doc.HotSpots.size() != kMapHotSpots) state.SkipWithError("the map did not read back");
        benchmark::DoNotOptimize(doc.HotSpots.data());
    }
    Measured(state, Files().ncsaMap, 3);
}
// The limit of a reader: the file read in blocks and split into its words (the
// runs of non-blank bytes), each word's length taken, nothing else done.
void SplitIntoWords(benchmark::State& state, const std::string& file) {
    std::vector<char> block(1 << 20);
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        if (fd < 0) {
            state.SkipWithError("cannot open the file");
            return;
        }
        std::size_t words = 0;
        std::size_t letters = 0;
        bool inWord = false;
        for (ssize_t got; (got = ::read(fd, block.data(), block.size())) > 0;) {
            for (ssize_t i = 0; i < got; ++i) {
                const char c = block[static_cast<std::size_t>(i)];
                const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
                words += !blank && !inWord;
                letters += !blank;
                inWord = !blank;
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(words);
        benchmark::DoNotOptimize(letters);
    }
    Measured(state, file, 0);
}
void ReadLimit(benchmark::State& state) { SplitIntoWords(state, Files().ncsaMap); }

// `bytes` bytes of one-letter words ("a b c a b c ..."), with a rectangle
// every 100,000 words so that the walk also reads HotSpots; written in blocks,
// so that the file is never held whole.
std::string WriteWordFile(const std::string& path, std::int64_t bytes) {
    std::string block;
    while (block.size() < 200000) block += "a b c d e f g h i j ";
    block += "\r\nrect http://www.example.com/page.htm 10,20 30,40\r\n";
    std::ofstream out(path, std::ios::binary);
    for (std::int64_t written = 0; written < bytes; written += static_cast<std::int64_t>(block.size())) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    if (!out) std::abort();
    return path;
}

// About 25 million words, far beyond the processor's caches, so that both
// figures read from memory.
constexpr std::int64_t kWordBytes = 50'000'000;

void ReadWords(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        MapModel doc;
        const ReadResult r = ReadMapFile(doc, file, 'n', "");
        if (!r.ok() || doc.HotSpots.empty()) state.SkipWithError("the word file did not read");
        benchmark::DoNotOptimize(doc.HotSpots.data());
    }
}

// The two word files, both written before either is read, so that neither
// figure includes the writing back of the other.
struct WordFiles {
    bench::ScratchFolder folder{"words"};
    std::string once = WriteWordFile(folder.File("once.map"), kWordBytes);
    std::string twice = WriteWordFile(folder.File("twice.map"), 2 * kWordBytes);
};

const WordFiles& Words() {
    static const WordFiles files;
    return files;
}

void ReadTwiceTheWords(benchmark::State& state) {
    ReadWords(state, Words().twice);
    Measured(state, Words().twice, 2.3);
}
void ReadTheWordsOnce(benchmark::State& state) {
    ReadWords(state, Words().once);
    Measured(state, Words().once, 0);
}

// One line of `bytes` bytes: "rect w w w ...", one word repeated (the read ends
// at the first "w", which is no value, once the whole line is read), or a
// polygon of the same point repeated, whose values are read to the end of
// the line (the model keeps the first ones).
std::string WriteOneLine(const std::string& path, std::int64_t bytes, bool polygon) {
    std::string block;
    const std::string piece = polygon ? "12,34 " : "w ";
    while (block.size() < 100000) block += piece;
    std::ofstream out(path, std::ios::binary);
    out << (polygon ? "poly http://www.example.com/page.htm " : "rect ");
    for (std::int64_t written = 0; written < bytes; written += static_cast<std::int64_t>(block.size())) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    out << "\r\n";
    if (!out) std::abort();
    return path;
}

// Lines far beyond the processor's caches, so that both figures read from memory.
constexpr std::int64_t kLineBytes = 40'000'000;

struct LineFiles {
    bench::ScratchFolder folder{"lines"};
    std::string wordsOnce = WriteOneLine(folder.File("w1.map"), kLineBytes, false);
    std::string wordsTwice = WriteOneLine(folder.File("w2.map"), 2 * kLineBytes, false);
    std::string pointsOnce = WriteOneLine(folder.File("p1.map"), kLineBytes, true);
    std::string pointsTwice = WriteOneLine(folder.File("p2.map"), 2 * kLineBytes, true);
};

const LineFiles& Lines() {
    static const LineFiles files;
    return files;
}

// Reads the file; `errors` tells whether the read must end with the
// conversion error (the repeated word) or read a HotSpot (the polygon).
void ReadLine(benchmark::State& state, const std::string& file, bool errors) {
    for (auto _ : state) {
        MapModel doc;
        const ReadResult r = ReadMapFile(doc, file, 'n', "");
        if (errors != (r.status == ReadResult::Status::ConversionError) || doc.HotSpots.size() != 1) {
            state.SkipWithError("the line did not read as expected");
        }
        benchmark::DoNotOptimize(doc.HotSpots.data());
    }
}

void ReadTwiceTheRepeatedWord(benchmark::State& state) {
    ReadLine(state, Lines().wordsTwice, true);
    Measured(state, Lines().wordsTwice, 2.3);
}
void ReadTheRepeatedWordOnce(benchmark::State& state) {
    ReadLine(state, Lines().wordsOnce, true);
    Measured(state, Lines().wordsOnce, 0);
}
void ReadTwiceThePoints(benchmark::State& state) {
    ReadLine(state, Lines().pointsTwice, false);
    Measured(state, Lines().pointsTwice, 2.3);
}
void ReadThePointsOnce(benchmark::State& state) {
    ReadLine(state, Lines().pointsOnce, false);
    Measured(state, Lines().pointsOnce, 0);
}

// The peak resident memory of `quorvel-map read FILE` in kB, its output
// thrown away; -1 when it did not run.
long PeakOfRead(const std::string& file) {
    const bench::ChildEnd end = bench::RunChild(QUORVEL_MAP_PROGRAM, {"read", file}, {{1, "/dev/null", O_WRONLY}});
    return end.exitStatus == 0 ? end.usage.ru_maxrss : -1;
}

// Peak memory of reading a 100 MB word file, in copies of the file: the
// program's whole resident set at its peak (its fixed overhead and the map
// included) over the file's size. The file exists only while it is measured.
// The peak is at most too high: it includes what the child shared with this
// program before it started quorvel-map.
void ReadMemory(benchmark::State& state) {
    constexpr std::int64_t kBytes = 100'000'000;
    double copies = 0;
    long peakKb = 0;
    for (auto _ : state) {
        const bench::ScratchFolder folder("words");
        const std::string file = WriteWordFile(folder.File("words.map"), kBytes);
        peakKb = PeakOfRead(file);
        if (peakKb < 0) {
            state.SkipWithError("quorvel-map read did not run");
            return;
        }
        copies = static_cast<double>(peakKb) * 1024.0 / static_cast<double>(std::filesystem::file_size(file));
    }
    state.counters["copies"] = copies;
    state.counters["aim"] = 1.5;
    state.counters["peak_MB"] = static_cast<double>(peakKb) * 1024.0 / 1e6;
}

// First, while this program is small: the child's peak counts the memory it
// shares with this program until it starts quorvel-map.
BENCHMARK(ReadMemory)->Name("read_words_100MB/memory")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchOp)->Name("FindTextInFile/op")->Unit(benchmark::kMillisecond);
BENCHMARK(SearchLimit)->Name("FindTextInFile/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(DetectPageOp)->Name("DetectMapType/op")->Unit(benchmark::kMillisecond);
BENCHMARK(DetectPageLimit)->Name("DetectMapType/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(DetectOtherTagsOp)->Name("DetectMapTypeOtherTags/op")->Unit(benchmark::kMillisecond);
BENCHMARK(DetectOtherTagsLimit)->Name("DetectMapTypeOtherTags/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(ListOp)->Name("ListHtmlMaps/op")->Unit(benchmark::kMillisecond);
BENCHMARK(ListLimit)->Name("ListHtmlMaps/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPageOp)->Name("ReadMapFilePage/op")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPageLimit)->Name("ReadMapFilePage/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPolygonPageOp)->Name("OpenMapPolygonPage/op")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPolygonPageLimit)->Name("OpenMapPolygonPage/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadOp)->Name("ReadMapFile/op")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLimit)->Name("ReadMapFile/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(DetectNcsaOp)->Name("DetectMapTypeNcsa/op")->Unit(benchmark::kMillisecond);
BENCHMARK(DetectNcsaLimit)->Name("DetectMapTypeNcsa/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTwiceTheWords)->Name("reader_words_growth/op")->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTheWordsOnce)->Name("reader_words_growth/limit")->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTwiceTheRepeatedWord)->Name("reader_line_growth_repeated_word/op")->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTheRepeatedWordOnce)->Name("reader_line_growth_repeated_word/limit")->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTwiceThePoints)->Name("reader_line_growth_points/op")->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadThePointsOnce)->Name("reader_line_growth_points/limit")->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);


}  // namespace

BENCHMARK_MAIN();
