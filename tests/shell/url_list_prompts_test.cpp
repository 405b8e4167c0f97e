// The messages about urls.lst: the error box, and the question whose No keeps
// the program open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "shell/url_list_prompts.h"

namespace quorvel {
namespace {

// Answers the next message box with the button and records its text and icon.
struct Answer {
    // The button has to be one the box shows, since the pointer looked up for it is used without a
    // check.
    QMessageBox::StandardButton button;
    QString text;
    // Stays NoIcon if no box appeared, so the icon checks then fail.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Call this before the function that opens the box, because that function blocks until the box is
// answered. The Answer must outlive the timer, which keeps a pointer to it.
void AnswerNextBox(Answer* answer) {
    QTimer::singleShot(0, [answer] {
        // The timer fires inside the box's own event loop, when the box is the active modal
        // widget.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        answer->text = box->text();
        answer->icon = box->icon();
        answer->buttons = box->standardButtons();
        // The click comes last because it closes the box; everything to be recorded is read before
        // it.
        box->button(answer->button)->click();
    });
}

TEST(UrlListPrompts, TheReadErrorIsAnErrorBoxWithTheMessage) {
    Answer answer{QMessageBox::Ok, {}, {}, {}};
    AnswerNextBox(&answer);
    ReportUrlListReadError(nullptr, "The URL list /x/urls.lst cannot be read: it is a folder.");
    EXPECT_EQ(answer.icon, QMessageBox::Critical);
    EXPECT_EQ(answer.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(answer.text.contains("/x/urls.lst cannot be read: it is a folder."));
}

TEST(UrlListPrompts, NoKeepsTheProgramOpenAndYesLetsItClose) {
    // Each pair is the button pressed and the return value expected for it.
    for (const auto& [button, closes] : {std::pair{QMessageBox::No, false}, std::pair{QMessageBox::Yes, true}}) {
        Answer answer{button, {}, {}, {}};
        AnswerNextBox(&answer);
        EXPECT_EQ(ConfirmCloseWithoutUrlList(nullptr, "The URL list /x/urls.lst cannot be written: full."), closes);
        EXPECT_EQ(answer.icon, QMessageBox::Warning);
        EXPECT_EQ(answer.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_TRUE(answer.text.contains("/x/urls.lst cannot be written: full."));
    }
}

}  // namespace
}  // namespace quorvel
