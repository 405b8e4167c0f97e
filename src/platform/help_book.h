// The table of the help book: which HTML topic belongs to which context number,
// and which language's copy of a topic is shown.
// Plain data, no Qt, so the table can be checked on its own.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorvel {

struct HelpTopic {
    int contextNumber;
    std::string_view file;   // file name inside the help book's resource folder
    std::string_view title;  // the topic's heading, also the window title
};

// Context numbers the program opens (dialog Help buttons, the Help menu, F1).
inline constexpr int kHelpContents = 10;
inline constexpr int kHelpOpenImage = 40;
inline constexpr int kHelpOpenMap = 70;
inline constexpr int kHelpSaveMapAs = 90;
inline constexpr int kHelpMapSource = 240;
inline constexpr int kHelpLicense = 260;
inline constexpr int kHelpUrls = 280;

// The resource folder that holds the topics (":/help/<file>").
inline constexpr std::string_view kHelpResourceFolder = ":/help/";

std::span<const HelpTopic> HelpTopics();

// The languages the book has its pages in besides English, each a folder of
// the resource folder (":/help/de/contents.html").
std::span<const std::string_view> HelpLanguages();

// The resource path of a topic's page for a locale name as Qt gives it
// ("de_DE", "de", "C"): the page in the locale's language where the book has
// that language, else the English page.
std::string HelpPagePath(std::string_view file, std::string_view localeName);

// nullptr when no topic has that context number / file name.
const HelpTopic* FindHelpTopic(int contextNumber);
const HelpTopic* FindHelpTopicByFile(std::string_view file);

}  // namespace quorvel
