// `quorvel-map write` on map JSON at two sizes, each run a fresh process as a
// user runs it: the time for twice the members over the time for the members
// once shows how the reading grows (2 for linear time). A process of its own
// for every run keeps the memory allocator's state left by one size out of
// the other's figure.
#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <chrono>
#include <string>

#include "bench_files.h"

namespace {

constexpr int kMembers = 200000;
constexpr double kAim = 2.3;

// A map document whose top object has `count` members after "hotspots", each
// with a name of its own: about 3 MB for 200,000 members. They are refused as
// unknown only once the whole text is parsed, so every name is checked
// against the others first.
std::string ManyMembers(int count) {
    std::string text = R"({"hotspots":[])";
    for (int i = 0; i < count; ++i) text += ",\"member" + std::to_string(i) + "\":0";
    return text + "}";
}

// The two inputs in a private folder for the whole run.
struct Inputs {
    quorvel::bench::ScratchFolder folder{"json"};
    std::string once = folder.Put("once.json", ManyMembers(kMembers));
    std::string twice = folder.Put("twice.json", ManyMembers(2 * kMembers));
    std::string output = folder.File("out.map");
};

const Inputs& Files() {
    static const Inputs inputs;
    return inputs;
}

// One run of `quorvel-map write` with `json` on its standard input; false
// unless it refused the unknown members with status 1, as it must.
bool RunWrite(const std::string& json) {
    const quorvel::bench::ChildEnd end =
        quorvel::bench::RunChild(QUORVEL_MAP_PROGRAM, {"write", "--type", "ncsa", "-o", Files().output},
                                 {{0, json, O_RDONLY}, {2, "/dev/null", O_WRONLY}});
    return end.exitStatus == 1;
}

void Write(benchmark::State& state, const std::string& json) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!RunWrite(json)) {
            state.SkipWithError("quorvel-map write did not refuse the unknown members");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void TwiceTheMembers(benchmark::State& state) {
    Write(state, Files().twice);
    state.counters["aim"] = kAim;
}

void TheMembersOnce(benchmark::State& state) { Write(state, Files().once); }

BENCHMARK(TwiceTheMembers)->Name("json_members_growth/op")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(TheMembersOnce)->Name("json_members_growth/limit")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
