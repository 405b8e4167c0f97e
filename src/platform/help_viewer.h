// The help book: HTML topics compiled into the program, shown in a help window
// that opens at a topic by its context number without blocking the editor.
#pragma once

namespace quorvel {

// Opens (or raises) the help window at the topic of the context number.
void ShowHelpTopic(int contextNumber);

// The context number of the topic the help window shows now; -1 before it opens.
int CurrentHelpTopic();

}  // namespace quorvel
