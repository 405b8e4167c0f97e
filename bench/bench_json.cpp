// `quorvel-map write` on map JSON at two sizes, each run a fresh process as a
// user runs it: the time for twice the members over the time for the members
// once shows how the reading grows (2 for linear time). A process of its own
// for every run keeps the memory allocator's state left by one size out of
// the other's figure.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
class Inputs {
public:
    Inputs() {
        const char* base = std::getenv("TMPDIR");
        std::string templ = std::string(base && *base ? base : "/tmp") + "/quorvel-bench-json-XXXXXX";
        if (::mkdtemp(templ.data()) == nullptr) std::abort();
        folder_ = templ;
        once = Write("once.json", ManyMembers(kMembers));
        twice = Write("twice.json", ManyMembers(2 * kMembers));
        output = folder_ + "/out.map";
    }
    ~Inputs() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string once;
    std::string twice;
    std::string output;

private:
    std::string Write(const char* name, const std::string& text) {
        const std::string path = folder_ + "/" + name;
        std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        return path;
    }
    std::string folder_;
};

const Inputs& Files() {
    static const Inputs inputs;
    return inputs;
}

// One run of `quorvel-map write` with `json` on its standard input; false
// unless it refused the unknown members with status 1, as it must.
bool RunWrite(const std::string& json) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, json.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string program = QUORVEL_MAP_PROGRAM;
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("write"),
                            const_cast<char*>("--type"), const_cast<char*>("ncsa"), const_cast<char*>("-o"),
                            const_cast<char*>(Files().output.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 1;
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
