// The growth of reading pages as HTML with the size of what makes an HTML
// parser slow: each figure reads a page of 2N units against one of N (aim 2.3,
// time in step with the page). Nesting and attributes within the page limits
// are parsed; beyond them, the pre-scan refuses the page at once.
#include <benchmark/benchmark.h>

#include <string>

#include "mapfiles/html_page.h"
#include "mapfiles/page_limits.h"

namespace {

using namespace quorvel;

constexpr double kGrowthAim = 2.3;

std::string Repeat(const std::string& text, std::size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

const std::string kHead = "<!DOCTYPE html>\n<html><head><title>T</title></head><body>\n"
                          "<map name=\"m\"><area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.htm\"></map>\n";

// Blocks of divs nested 1000 deep, just within the page limit, one after another.
std::string NestedBlocks(std::size_t blocks) {
    return kHead + Repeat(Repeat("<div>", 1000) + "x" + Repeat("</div>", 1000) + "\n", blocks);
}

// Links of 250 attributes each, just within the limit of a tag.
std::string WideTags(std::size_t tags) {
    std::string tag = "<a href=\"p.htm\"";
    for (int i = 0; i < 249; ++i) tag += " data-a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    return kHead + Repeat(tag + ">x</a>\n", tags);
}

// Divs nested beyond the limit, never closed (a parser's time on them grows
// with the square of their number).
std::string DeepDivs(std::size_t divs) { return kHead + Repeat("<div>", divs); }

// One tag of repeated attributes (the same: the parser compares each with all before it).
std::string RepeatedAttributes(std::size_t pairs) {
    return kHead + "<map name=\"d\"><area shape=\"default\"" + Repeat(" href x", pairs) + "></map>";
}

void ReadPage(benchmark::State& state, const std::string& page, bool refused, double aim) {
    for (auto _ : state) {
        const HtmlPage html(page);
        if (html.Refusal().has_value() != refused) {
            state.SkipWithError(refused ? "the page was read" : html.Refusal()->c_str());
            return;
        }
        benchmark::DoNotOptimize(html.Maps().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(page.size()));
    if (aim > 0) state.counters["aim"] = aim;
}

template <std::string (*Make)(std::size_t), std::size_t N, bool Refused>
void Twice(benchmark::State& state) {
    static const std::string page = Make(2 * N);
    ReadPage(state, page, Refused, kGrowthAim);
}

template <std::string (*Make)(std::size_t), std::size_t N, bool Refused>
void Once(benchmark::State& state) {
    static const std::string page = Make(N);
    ReadPage(state, page, Refused, 0);
}

BENCHMARK(Twice<NestedBlocks, 100, false>)->Name("page_nesting_growth/op")->Unit(benchmark::kMillisecond);
BENCHMARK(Once<NestedBlocks, 100, false>)->Name("page_nesting_growth/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(Twice<WideTags, 500, false>)->Name("page_attributes_growth/op")->Unit(benchmark::kMillisecond);
BENCHMARK(Once<WideTags, 500, false>)->Name("page_attributes_growth/limit")->Unit(benchmark::kMillisecond);
BENCHMARK(Twice<DeepDivs, 50000, true>)->Name("page_deep_nesting_growth/op")->Unit(benchmark::kMicrosecond);
BENCHMARK(Once<DeepDivs, 50000, true>)->Name("page_deep_nesting_growth/limit")->Unit(benchmark::kMicrosecond);
BENCHMARK(Twice<RepeatedAttributes, 150000, true>)->Name("page_repeated_attributes_growth/op")->Unit(benchmark::kMicrosecond);
BENCHMARK(Once<RepeatedAttributes, 150000, true>)->Name("page_repeated_attributes_growth/limit")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
