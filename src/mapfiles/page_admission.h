// Whether a page is given to the HTML parser: not larger than a page read as
// HTML may be, passed by the pre-scan, and with the memory its parse needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "mapfiles/page_limits.h"

namespace quorvel {

struct PageAdmission {
    std::optional<std::string> refusal;  // why the page is not parsed
    std::uint64_t memoryBudget = 0;      // what the parse may take
};

PageAdmission AdmitPage(std::string_view bytes, const PageLimits& limits = {});

// Why a parse stopped that ran out of memory all the same.
std::string OutOfParserMemory(std::uint64_t takenBytes);

}  // namespace quorvel
