// The bytes of a HotSpot on the clipboard come from anywhere. Whatever they
// are, reading them must neither fail nor accept what it cannot write back:
// a HotSpot read is written as bytes that read back as the same HotSpot, and
// so are several read as several.
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "mapfiles/hotspot_transfer.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::vector<HotSpot>> several = DecodeHotSpots(input)) {
        const std::optional<std::vector<HotSpot>> again = DecodeHotSpots(EncodeHotSpots(*several));
        fuzzing::Check(again.has_value() && *again == *several, "several HotSpots read do not come back whole");
        fuzzing::Check(!several->empty() && several->size() <= static_cast<std::size_t>(kMaxHotSpots),
                       "a count of HotSpots outside the table's");
    }
    const std::optional<HotSpot> h = DecodeHotSpot(input);
    if (!h) return 0;
    const std::optional<HotSpot> again = DecodeHotSpot(EncodeHotSpot(*h));
    fuzzing::Check(again.has_value() && *again == *h, "a HotSpot read does not come back whole");
    fuzzing::Check(h->LastCoord >= -1 && h->LastCoord < static_cast<long>(h->Coords.size()),
                   "LastCoord past the values");
    return 0;
}
