// The help window: a browser over the help book's HTML topics, with Contents,
// Back and Forward. One window serves the whole run (see help_viewer.h).
#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace quorvel {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the topic of the context number; an unknown number shows the contents.
    void showTopic(int contextNumber);
    // The context number of the topic on show; -1 before the first topic.
    int currentTopic() const { return currentTopic_; }

    QTextBrowser* browser() const { return browser_; }
    QPushButton* contentsButton() const { return contentsButton_; }

private:
    void followSource(const QUrl& source);

    QTextBrowser* browser_;
    QPushButton* contentsButton_;
    QPushButton* backButton_;
    QPushButton* forwardButton_;
    int currentTopic_ = -1;
};

// The window ShowHelpTopic uses; nullptr until the first topic is opened.
HelpWindow* ExistingHelpWindow();

}  // namespace quorvel
