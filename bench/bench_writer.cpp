// InsertMapIntoHtml on a large page beside the least a save into it costs:
// the HTML parser's pass over the page and the bare atomic replacement of it.
#include <benchmark/benchmark.h>
#include <gumbo.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "storage/atomic_file.h"
#include "mapfiles/map_writer.h"

#include "bench_files.h"
#include "generated_page.h"

namespace {

using namespace quorvel;
using bench::GeneratedPage;

MapModel TenHotSpots() {
    MapModel doc;
    for (int i = 0; i < 10; ++i) {
        HotSpot h;
        h.Kind = i % 2 ? HotSpotKind::Circle : HotSpotKind::Rectangle;
        h.Coords = {static_cast<std::int16_t>(i * 10), 5, static_cast<std::int16_t>(i * 10 + 8), 15};
        h.URL = "target" + std::to_string(i) + ".htm";
        doc.HotSpots.push_back(h);
    }
    doc.DefaultURL = "index.htm";
    return doc;
}

// The page in a private folder for the whole run.
class PageFile {
public:
    const std::string& Path() const { return path_; }

private:
    bench::ScratchFolder folder_{"writer"};
    std::string path_ = folder_.Put("page.htm", GeneratedPage());
};

PageFile& Page() {
    static PageFile page;
    return page;
}

std::int64_t PageBytes() { return static_cast<std::int64_t>(std::filesystem::file_size(Page().Path())); }

void RunInsertion(benchmark::State& state, double aim) {
    const MapModel doc = TenHotSpots();
    for (auto _ : state) {
        // The last map of the page: the search runs through nearly all of it.
        const FileResult r = InsertMapIntoHtml(doc, Page().Path(), "map200", "/pics/pic200.gif");
        if (!r.ok) state.SkipWithError(r.message.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * PageBytes());
    state.counters["aim"] = aim;
}

void InsertOp(benchmark::State& state) { RunInsertion(state, 1.5); }

// The least a save into the page costs: the HTML parser's own pass over its
// bytes, already in memory, and those bytes written to a new file beside it,
// made durable and put in its place. The insertion's own work (reading the
// page, finding the map and its areas, assembling the new text) is what this
// ratio shows.
void InsertLimit(benchmark::State& state) {
    std::ifstream in(Page().Path(), std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string copy = Page().Path() + ".copy";
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    for (auto _ : state) {
        GumboOutput* output = gumbo_parse_with_options(&options, page.data(), page.size());
        benchmark::DoNotOptimize(output);
        gumbo_destroy_output(&options, output);
        const FileResult r = ReplaceFileContent(copy, {page});
        if (!r.ok) state.SkipWithError(r.message.c_str());
    }
    std::filesystem::remove(copy);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(page.size()));
}

BENCHMARK(InsertOp)->Name("InsertMapIntoHtml/op")->Unit(benchmark::kMillisecond);
BENCHMARK(InsertLimit)->Name("InsertMapIntoHtml/limit")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
