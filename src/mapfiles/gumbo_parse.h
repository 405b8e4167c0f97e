// One run of the HTML parser (gumbo) within a memory budget. Its memory comes
// from here: when the budget is spent or the system refuses memory, the parse
// is abandoned and all its memory given back, where gumbo itself would crash.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct GumboInternalOutput;

namespace quorvel {

class GumboParse {
public:
    GumboParse(std::string_view bytes, std::uint64_t budgetBytes);
    ~GumboParse();
    GumboParse(const GumboParse&) = delete;
    GumboParse& operator=(const GumboParse&) = delete;

    // The parser's tree; null when the memory ran out.
    const GumboInternalOutput* Output() const { return output_; }
    // The most memory the parse held at once, in bytes.
    std::uint64_t PeakBytes() const;

    struct Arena;

private:
    std::unique_ptr<Arena> arena_;
    const GumboInternalOutput* output_ = nullptr;
};

}  // namespace quorvel
