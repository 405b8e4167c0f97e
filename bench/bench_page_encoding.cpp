// What decoding costs a page in another encoding than UTF-8: reading a map of
// the 8 MB page written in windows-1252 against reading it from the same page
// written in UTF-8, which the parser reads as it stands (aim 1.2).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench_files.h"
#include "generated_page.h"
#include "mapfiles/map_reader.h"

namespace quorvel {
namespace {

// The generated page with `declaration` in its head and accented letters in
// every paragraph, `accented` spelling them in the page's encoding.
std::string AccentedPage(std::string_view declaration, std::string_view oUmlaut, std::string_view iDiaeresis) {
    std::string page = bench::GeneratedPage();
    const std::string head = "<head>";
    page.insert(page.find(head) + head.size(), declaration);
    const std::string plain = "Lorem ipsum";
    const std::string accented = "L" + std::string(oUmlaut) + "rem " + std::string(iDiaeresis) + "psum";
    std::string out;
    out.reserve(page.size() + page.size() / 32);
    std::size_t from = 0;
    for (std::size_t at; (at = page.find(plain, from)) != std::string::npos; from = at + plain.size()) {
        out.append(page, from, at - from).append(accented);
    }
    return out.append(page, from);
}

class Inputs {
public:
    Inputs()
        : windows1252(folder_.Put("cp1252.htm", AccentedPage("<meta charset=\"windows-1252\">", "\xF6", "\xEF"))),
          utf8(folder_.Put("utf8.htm", AccentedPage("<meta charset=\"utf-8\">", "\xC3\xB6", "\xC3\xAF"))) {}

private:
    bench::ScratchFolder folder_{"encoding"};

public:
    const std::string windows1252;
    const std::string utf8;
};

Inputs& Files() {
    static Inputs inputs;
    return inputs;
}

void ReadLastMap(benchmark::State& state, const std::string& file, const char* encoding, double aim) {
    for (auto _ : state) {
        MapModel doc;
        const ReadResult r = ReadMapFile(doc, file, 'h', "map200");
        if (!r.ok() || doc.HotSpots.size() != 10 || r.encoding != encoding) {
            state.SkipWithError("the map did not read back in the page's encoding");
        }
        benchmark::DoNotOptimize(doc.HotSpots.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(file)));
    if (aim > 0) state.counters["aim"] = aim;
}

void ReadWindows1252Op(benchmark::State& state) { ReadLastMap(state, Files().windows1252, "windows-1252", 1.2); }
void ReadUtf8Limit(benchmark::State& state) { ReadLastMap(state, Files().utf8, "UTF-8", 0); }

BENCHMARK(ReadWindows1252Op)->Name("ReadMapFilePageWindows1252/op")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadUtf8Limit)->Name("ReadMapFilePageWindows1252/limit")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
