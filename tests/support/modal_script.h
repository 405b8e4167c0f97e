// Drives modal dialogs as a user would: each step waits for the next modal
// window of its kind and acts on it (types, clicks, answers). Steps run in
// order; a modal window that no step expects is closed after a grace period and
// reported, so that a test never hangs on a dialog it did not plan for.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvel::testing {

class ModalScript {
public:
    ModalScript() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }
    ~ModalScript() { timer_.stop(); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // A step for the next modal window of type T.
    template <class T>
    ModalScript& On(std::string what, std::function<void(T*)> act) {
        steps_.push_back({std::move(what), [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                          [act = std::move(act)](QWidget* w) { act(qobject_cast<T*>(w)); }});
        return *this;
    }

    // A step for a message box: its text is recorded, then `answer` is clicked.
    ModalScript& Answer(QMessageBox::StandardButton answer, std::string* textSeen = nullptr) {
        return On<QMessageBox>("message box", [this, answer, textSeen](QMessageBox* box) {
            messages_.push_back(box->text().toStdString());
            if (textSeen) *textSeen = box->text().toStdString();
            if (QAbstractButton* button = box->button(answer)) {
                button->click();
            } else {
                failures_.push_back("the message box \"" + box->text().toStdString() + "\" has no such button");
                box->done(0);
            }
        });
    }

    bool AllStepsRan() const { return next_ == steps_.size(); }
    const std::vector<std::string>& Failures() const { return failures_; }
    const std::vector<std::string>& Messages() const { return messages_; }
    std::string Report() const {
        std::string text = "steps run: " + std::to_string(next_) + " of " + std::to_string(steps_.size());
        if (next_ < steps_.size()) text += " (waiting for: " + steps_[next_].what + ")";
        for (const std::string& f : failures_) text += "\n" + f;
        return text;
    }

private:
    struct Step {
        std::string what;
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };

    static constexpr qint64 kGraceMs = 3000;

    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || pending_) {
            unexpected_ = nullptr;
            return;
        }
        if (next_ < steps_.size() && steps_[next_].matches(modal)) {
            unexpected_ = nullptr;
            const std::size_t index = next_++;
            pending_ = true;
            QPointer<QWidget> target(modal);
            // Acted on outside the timer's own event, so that an action that opens
            // a further modal window leaves the script free to answer it.
            QTimer::singleShot(0, [this, index, target] {
                pending_ = false;
                if (target) steps_[index].act(target);
            });
            return;
        }
        GiveUpOn(modal);
    }

    void GiveUpOn(QWidget* modal) {
        if (unexpected_ != modal) {
            unexpected_ = modal;
            waiting_.start();
            return;
        }
        if (waiting_.elapsed() < kGraceMs) return;
        std::string name = modal->metaObject()->className();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) name += " \"" + box->text().toStdString() + "\"";
        failures_.push_back("unexpected modal window " + name + (next_ < steps_.size() ? " while waiting for " + steps_[next_].what : ""));
        unexpected_ = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(0);
        } else {
            modal->close();
        }
    }

    QTimer timer_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool pending_ = false;
    QPointer<QWidget> unexpected_;
    QElapsedTimer waiting_;
    std::vector<std::string> failures_;
    std::vector<std::string> messages_;
};

// Clicks a list item as the mouse would, after scrolling it into view.
inline void ClickItem(QListWidget* list, QListWidgetItem* item) {
    if (!item) {
        ADD_FAILURE() << "no such item in the list";
        return;
    }
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

inline void DoubleClickItem(QListWidget* list, QListWidgetItem* item) {
    if (!item) {
        ADD_FAILURE() << "no such item in the list";
        return;
    }
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    // A double click is a press, release, then a double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The item whose text, without the indentation of a tree-like list, is `text`.
inline QListWidgetItem* FindItem(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().trimmed() == text) return list->item(i);
    }
    return nullptr;
}

}  // namespace quorvel::testing
