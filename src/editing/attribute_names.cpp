/*
 * Judges a name byte by byte before comparing it whole with the reserved names, and returns the
 * first fault met.
 */
#include "editing/attribute_names.h"

namespace quorvel {

std::optional<AttributeNameFault> AttributeNameFaultOf(std::string_view name) {
    if (name.empty()) return AttributeNameFault::Empty;
    for (const char c : name) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would otherwise count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 'A' && byte <= 'Z') return AttributeNameFault::NotLowerCase;
        if (byte <= 0x20 || byte == 0x7F || std::string_view("\"'<>/=").find(c) != std::string_view::npos) {
            return AttributeNameFault::EndsName;
        }
    }
    for (const std::string_view own : {"shape", "coords", "href", "nohref"}) {
        if (name == own) return AttributeNameFault::PartOfHotSpot;
    }
    if (name == "alt") return AttributeNameFault::OwnAlt;
    return std::nullopt;
}

}  // namespace quorvel
