// The table of the help book: which HTML topic belongs to which context number.
// Plain data, no Qt, so the table can be checked on its own.
#pragma once

#include <span>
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

// nullptr when no topic has that context number / file name.
const HelpTopic* FindHelpTopic(int contextNumber);
const HelpTopic* FindHelpTopicByFile(std::string_view file);

}  // namespace quorvel
