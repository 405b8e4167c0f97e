/*
 * Keeps the help topics in one constant table and finds them by a linear scan, by context number
 * or by file name.
 */
#include "platform/help_book.h"

#include <array>

namespace quorvel {
namespace {

// The contents row must stay: the help window falls back to it for unknown numbers and does not
// check the result.
constexpr std::array kTopics{
    HelpTopic{kHelpContents, "contents.html", "Quorvel Help"},
    HelpTopic{kHelpOpenImage, "open_image.html", "Opening a picture"},
    HelpTopic{kHelpOpenMap, "open_map.html", "Opening a map"},
    HelpTopic{kHelpSaveMapAs, "save_map_as.html", "Saving a map"},
    HelpTopic{kHelpMapSource, "map_source.html", "Showing and copying the map's text"},
    HelpTopic{kHelpLicense, "license.html", "License Agreement"},
    HelpTopic{kHelpUrls, "urls.html", "URLs and the URL list"},
};

}  // namespace

std::span<const HelpTopic> HelpTopics() { return kTopics; }

// The pointer leads into the static table, so it stays valid and must not be deleted.
const HelpTopic* FindHelpTopic(int contextNumber) {
    for (const HelpTopic& topic : kTopics)
        if (topic.contextNumber == contextNumber) return &topic;
    return nullptr;
}

// The comparison is exact, including upper and lower case.
const HelpTopic* FindHelpTopicByFile(std::string_view file) {
    for (const HelpTopic& topic : kTopics)
        if (topic.file == file) return &topic;
    return nullptr;
}

}  // namespace quorvel
