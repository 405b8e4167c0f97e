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

    // Makes the window one of `owner` (nullptr: a window of its own), keeping its
    // place and whether it is shown. When the owner hides, the window stands on
    // its own again, so closing a dialog never takes the help with it.
    void setOwner(QWidget* owner);

    QTextBrowser* browser() const { return browser_; }
    QPushButton* contentsButton() const { return contentsButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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
