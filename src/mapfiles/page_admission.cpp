#include "mapfiles/page_admission.h"

#include <limits>

#include "mapfiles/page_prescan.h"
#include "mapfiles/parse_memory.h"

namespace quorvel {

namespace {

constexpr const char* kWhy = ", which would make reading it take very long; real pages stay far below that";

}  // namespace

PageAdmission AdmitPage(std::string_view bytes, const PageLimits& limits) {
    PageAdmission admission;
    if (auto tooLarge = PageSizeRefusal(bytes.size(), limits)) {
        admission.refusal = std::move(tooLarge);
        return admission;
    }
    PageScan scan = ScanPage(bytes, limits);
    if (scan.refusal) {
        admission.refusal = *scan.refusal + kWhy;
        return admission;
    }
    const std::optional<std::uint64_t> left = limits.memory ? limits.memory : MemoryLeftToProgram();
    admission.memoryBudget = left.value_or(std::numeric_limits<std::uint64_t>::max());
    const std::uint64_t needed = ParserMemoryEstimate(bytes.size(), scan);
    if (needed > admission.memoryBudget) {
        admission.refusal = "reading the page needs about " + MegabytesText(needed) + " of memory, more than the " +
                            MegabytesText(admission.memoryBudget) + " left to this program";
    }
    return admission;
}

std::string OutOfParserMemory(std::uint64_t takenBytes) {
    return "the memory ran out after " + MegabytesText(takenBytes) + " while the page was read";
}

}  // namespace quorvel
