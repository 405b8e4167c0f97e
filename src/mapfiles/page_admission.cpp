/*
 * Decides whether a page may be parsed, with the checks in order of cost: the size alone, then a
 * scan of the bytes, then a memory estimate that needs the scan's result. The first check that
 * fails sets the refusal, and a page refused by size or scan keeps a memoryBudget of 0.
 */
#include "mapfiles/page_admission.h"

#include <limits>

#include "mapfiles/page_prescan.h"
#include "mapfiles/parse_memory.h"
#include "text/ui_text.h"

namespace quorvel {

PageAdmission AdmitPage(std::string_view bytes, const PageLimits& limits) {
    PageAdmission admission;
    if (auto tooLarge = PageSizeRefusal(bytes.size(), limits)) {
        admission.refusal = std::move(tooLarge);
        return admission;
    }
    PageScan scan = ScanPage(bytes, limits);
    if (scan.refusal) {
        admission.refusal = FilledText(QUORVEL_TR("PageAdmission", "%1, which would make reading it take very long; "
                                                                   "real pages stay far below that"),
                                       {*scan.refusal});
        return admission;
    }
    // A limit given by the caller wins even when it is 0, since the optional is tested for
    // presence and not for its value.
    const std::optional<std::uint64_t> left = limits.memory ? limits.memory : MemoryLeftToProgram();
    // With no figure from either source the budget is the largest 64-bit number, so the comparison
    // below cannot refuse the page.
    admission.memoryBudget = left.value_or(std::numeric_limits<std::uint64_t>::max());
    const std::uint64_t needed = ParserMemoryEstimate(bytes.size(), scan);
    if (needed > admission.memoryBudget) {
        admission.refusal = FilledText(QUORVEL_TR("PageAdmission", "reading the page needs about %1 of memory, more "
                                                                   "than the %2 left to this program"),
                                       {MegabytesText(needed), MegabytesText(admission.memoryBudget)});
    }
    return admission;
}

std::string OutOfParserMemory(std::uint64_t takenBytes) {
    return FilledText(QUORVEL_TR("PageAdmission", "the memory ran out after %1 while the page was read"),
                      {MegabytesText(takenBytes)});
}

}  // namespace quorvel
