#include "mapfiles/parse_memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace quorvel {

namespace {

// What the parser was seen to take (with some to spare): a node for each
// element, comment and run of text, an attribute with its name and value, the
// page's text a few times over.
constexpr std::uint64_t kBytesPerNode = 256;
constexpr std::uint64_t kBytesPerAttribute = 256;
constexpr std::uint64_t kBytesPerPageByte = 3;
constexpr std::uint64_t kParserBase = std::uint64_t{1} << 20;

std::optional<std::uint64_t> Least(std::optional<std::uint64_t> a, std::optional<std::uint64_t> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

// The process's size in /proc/self/statm: field 0 its address space, field 5
// its data and stack, in pages.
std::optional<std::uint64_t> StatmBytes(int field) {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t value = 0;
    for (int i = 0; i <= field; ++i) {
        if (!(statm >> value)) return std::nullopt;
    }
    return value * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

std::optional<std::uint64_t> LeftUnderLimit(int resource, int statmField) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    const auto used = StatmBytes(statmField);
    if (!used) return std::nullopt;
    return limit.rlim_cur > *used ? limit.rlim_cur - *used : 0;
}

std::optional<std::uint64_t> MeminfoKilobytes(const std::string& text, const std::string& key) {
    const std::size_t at = text.find("\n" + key + ":");
    if (at == std::string::npos) return std::nullopt;
    std::istringstream in(text.substr(at + key.size() + 2));
    std::uint64_t kilobytes = 0;
    if (!(in >> kilobytes)) return std::nullopt;
    return kilobytes * 1024;
}

std::optional<std::uint64_t> SystemAvailable() {
    std::ifstream meminfo("/proc/meminfo");
    std::stringstream text;
    text << "\n" << meminfo.rdbuf();
    const auto available = MeminfoKilobytes(text.str(), "MemAvailable");
    if (!available) return std::nullopt;
    return *available + MeminfoKilobytes(text.str(), "SwapFree").value_or(0);
}

std::optional<std::uint64_t> NumberIn(const std::string& file) {
    std::ifstream in(file);
    std::uint64_t value = 0;
    if (!(in >> value)) return std::nullopt;  // also "max": no limit
    return value;
}

// The control group's room (cgroup v2: the "0::/path" line of /proc/self/cgroup).
std::optional<std::uint64_t> ControlGroupLeft() {
    std::ifstream cgroup("/proc/self/cgroup");
    std::string line;
    while (std::getline(cgroup, line)) {
        if (!line.starts_with("0::")) continue;
        const std::string folder = "/sys/fs/cgroup" + line.substr(3);
        const auto max = NumberIn(folder + "/memory.max");
        const auto current = NumberIn(folder + "/memory.current");
        if (!max || !current) return std::nullopt;
        return *max > *current ? *max - *current : 0;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> MemoryLeftToProgram() {
    std::optional<std::uint64_t> left = LeftUnderLimit(RLIMIT_AS, 0);
    left = Least(left, LeftUnderLimit(RLIMIT_DATA, 5));
    left = Least(left, SystemAvailable());
    return Least(left, ControlGroupLeft());
}

std::uint64_t ParserMemoryEstimate(std::size_t bytes, const PageScan& scan) {
    return kParserBase + kBytesPerPageByte * bytes + kBytesPerNode * scan.nodes + kBytesPerAttribute * scan.attributes;
}

}  // namespace quorvel
