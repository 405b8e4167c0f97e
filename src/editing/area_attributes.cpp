/*
 * Finds an attribute by its exact name, case included, and returns a pointer into the HotSpot's
 * own list, which holds only while that list is unchanged.
 */
#include "editing/area_attributes.h"

namespace quorvel {

const AreaAttribute* FindAttribute(const HotSpot& hotSpot, std::string_view name) {
    for (const AreaAttribute& attribute : hotSpot.Attributes) {
        if (attribute.Name == name) return &attribute;
    }
    return nullptr;
}

}  // namespace quorvel
