// The tolerant search from a file in blocks of several sizes and in memory must
// give what a plain byte-at-a-time scan gives.
//
// Input: one byte n (the pattern takes n % 8 bytes), one byte for the start
// position (its value minus 2, so -2 and -1 occur), the pattern, then the text.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "support/byte_search_oracle.h"
#include "storage/file_bytes.h"
#include "mapfiles/text_match.h"
#include "mapfiles/text_search.h"

using namespace quorvel;
using testing::OneByteAtATime;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t patternBytes = std::min<std::size_t>(static_cast<std::uint8_t>(input[0]) % 8, size - 2);
    const std::int64_t start = static_cast<std::int64_t>(static_cast<std::uint8_t>(input[1])) - 2;
    const std::string_view pattern = input.substr(2, patternBytes);
    const std::string_view text = input.substr(2 + patternBytes);

    const TextMatch expected = OneByteAtATime(text, pattern, start);
    fuzzing::Check(FindTextInBuffer(text, pattern, start) == expected, "buffer search differs");
    const std::string file = fuzzing::WriteInput("search.txt", text);
    fuzzing::Check(FindTextInFile(file, pattern, start) == expected, "file search differs");
    for (const std::size_t blockBytes : {1u, 3u, 17u}) {
        FileBytes source(file, blockBytes);
        fuzzing::Check(text_match::Search(source, text_match::Pattern(pattern), start) == expected,
                       "search in small blocks differs");
    }
    return 0;
}
