/*
 * Looks topics up in a fixed table, by context number or by file name, and builds the resource
 * path of a page. The lookups hand out pointers into that static table, so they stay valid for the
 * whole run. Building a path does not consult the table, so an unknown file name still yields a
 * path.
 */
#include "platform/help_book.h"

#include <array>

#include "text/text_marks.h"

namespace quorvel {
namespace {

// The context "HelpBook" must match the one the help window passes when it translates a title.
constexpr std::array kTopics{
    HelpTopic{kHelpContents, "contents.html", QUORVEL_TRANSLATE_NOOP("HelpBook", "Quorvel Help")},
    HelpTopic{kHelpOpenImage, "open_image.html", QUORVEL_TRANSLATE_NOOP("HelpBook", "Opening a picture")},
    HelpTopic{kHelpOpenMap, "open_map.html", QUORVEL_TRANSLATE_NOOP("HelpBook", "Opening a map")},
    HelpTopic{kHelpSaveMapAs, "save_map_as.html", QUORVEL_TRANSLATE_NOOP("HelpBook", "Saving a map")},
    HelpTopic{kHelpMapSource, "map_source.html", QUORVEL_TRANSLATE_NOOP("HelpBook", "Showing and copying the map's text")},
    HelpTopic{kHelpLicense, "license.html", QUORVEL_TRANSLATE_NOOP("HelpBook", "License Agreement")},
    HelpTopic{kHelpUrls, "urls.html", QUORVEL_TRANSLATE_NOOP("HelpBook", "URLs and the URL list")},
};

constexpr std::array<std::string_view, 1> kLanguages{"de"};

// "de" of "de_DE.UTF-8", "de_AT" or "de".
std::string_view LanguageOf(std::string_view localeName) {
    // Without a separator the whole name is kept, so "C" matches no listed language and gets the
    // English page.
    return localeName.substr(0, localeName.find_first_of("_.@-"));
}

}  // namespace

std::span<const HelpTopic> HelpTopics() { return kTopics; }

std::span<const std::string_view> HelpLanguages() { return kLanguages; }

std::string HelpPagePath(std::string_view file, std::string_view localeName) {
    std::string path(kHelpResourceFolder);
    const std::string_view language = LanguageOf(localeName);
    // For "urls.html" and "de_AT" this gives ":/help/de/urls.html".
    for (std::string_view known : kLanguages)
        if (known == language) path.append(known).append("/");
    return path.append(file);
}

const HelpTopic* FindHelpTopic(int contextNumber) {
    for (const HelpTopic& topic : kTopics)
        if (topic.contextNumber == contextNumber) return &topic;
    return nullptr;
}

const HelpTopic* FindHelpTopicByFile(std::string_view file) {
    for (const HelpTopic& topic : kTopics)
        if (topic.file == file) return &topic;
    return nullptr;
}

}  // namespace quorvel
