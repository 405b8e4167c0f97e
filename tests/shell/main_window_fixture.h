// A main window on the offscreen platform whose questions and Open Image
// dialog are answered by the test, with helpers to run idle periods, open
// menus and make pictures.
#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "platform/profile_setting.h"
#include "shell/main_window.h"
#include "shell/edit_menu_commands.h"
#include "shell/help_commands.h"
#include "shell/hotspot_list_commands.h"
#include "shell/url_list_commands.h"
#include "shell/zoom_commands.h"

namespace quorvel::testsupport {

// Answers in place of the user, in the order the test queued them; a question
// nobody expected fails the test and is cancelled.
class ScriptedPrompts : public UserPrompts {
public:
    std::deque<Answer> confirmAnswers;
    std::vector<QString> confirmations;
    std::deque<SizeAnswer> sizeAnswers;
    std::vector<QString> sizeQuestions;
    std::vector<QString> errors;
    std::vector<QString> warnings;
    std::deque<std::optional<QString>> pictureChoices;
    int pictureDialogs = 0;

    Answer Confirm(const QString& text) override {
        confirmations.push_back(text);
        if (confirmAnswers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return Answer::Cancel;
        }
        const Answer answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    SizeAnswer AskAboutMapSize(const QString& text) override {
        sizeQuestions.push_back(text);
        if (sizeAnswers.empty()) {
            ADD_FAILURE() << "unexpected question about the map's size: " << text.toStdString();
            return SizeAnswer::Cancel;
        }
        const SizeAnswer answer = sizeAnswers.front();
        sizeAnswers.pop_front();
        return answer;
    }
    bool WarnYesNo(const QString& text) override {
        warnings.push_back(text);
        return false;
    }
    void ShowWarning(const QString& text) override { warnings.push_back(text); }
    void ShowError(const QString& text) override { errors.push_back(text); }
    std::optional<QString> ChoosePictureFile() override {
        ++pictureDialogs;
        if (pictureChoices.empty()) return std::nullopt;
        std::optional<QString> choice = pictureChoices.front();
        pictureChoices.pop_front();
        return choice;
    }
};

// Lets the event loop run until it has waited for events at least once, so
// that the idle handler has run.
inline void RunIdlePeriod() {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs `steps` on the modal widget once one is open (a message box or a dialog
// started right after this call), then closes it if it is still open, so a
// failing step never leaves the test waiting.
inline void WhenModalOpens(std::function<void(QWidget*)> steps) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, steps = std::move(steps)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (++*tries > 500) timer->deleteLater();  // none came: give up after a while
            return;
        }
        timer->stop();
        timer->deleteLater();
        steps(modal);
        if (QApplication::activeModalWidget() == modal) modal->close();
    });
    timer->start(10);
}

// Keeps the current directory of the test process as it was.
class CurrentDirectoryGuard {
public:
    ~CurrentDirectoryGuard() { QDir::setCurrent(saved_); }

private:
    QString saved_ = QDir::currentPath();
};

// The main window with a Save Map the test decides about: without a decision
// it is the window's own.
class TestWindow : public MainWindow {
public:
    using MainWindow::MainWindow;
    std::optional<bool> saveResult;
    int saves = 0;
    bool SaveMap() override {
        ++saves;
        if (!saveResult) return MainWindow::SaveMap();
        if (*saveResult) Model().MapModified = false;
        return *saveResult;
    }
};

class MainWindowTest : public ::testing::Test {
protected:
    // Each test runs in a folder of its own, where the window reads urls.lst at
    // its first activation and writes it when it closes.
    void SetUp() override {
        ASSERT_TRUE(pictures.isValid());
        ASSERT_TRUE(workFolder.isValid());
        ASSERT_TRUE(QDir::setCurrent(workFolder.path()));
        // The URL list lives in the data folder: each test has its own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(workFolder.filePath(QStringLiteral("data"))));
        // What an earlier window kept in the test run's private profile (its
        // recent maps, its layout) does not reach this one.
        QFile::remove(HintsProfilePath());
        // The clipboard is the process's: nothing of an earlier test stays on it.
        QGuiApplication::clipboard()->clear();
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        window = std::make_unique<TestWindow>(std::move(scripted));
    }

    void TearDown() override { window.reset(); }

    // Shows the window; at its first activation the Open Image dialog is
    // answered with `startPicture` (nothing: Cancel). Then an idle period.
    void Start(std::optional<QString> startPicture = std::nullopt) {
        prompts->pictureChoices.push_back(startPicture);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        RunIdlePeriod();
        ASSERT_EQ(prompts->pictureDialogs, 1);
    }

    // Starts with a picture and the new map that Open Image begins on it.
    void StartWithMap(QSize size = QSize(200, 150)) {
        Start(Picture(size));
        ASSERT_TRUE(window->Model().MapOpen);
    }

    // A BMP picture of one colour in the test's folder.
    QString Picture(QSize size = QSize(200, 150), QColor colour = QColor(80, 120, 160),
                    const QString& name = "picture.bmp") {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = pictures.filePath(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    // Opens the menu as a click on the menu bar would and closes it again.
    static void OpenMenu(QMenu* menu) {
        menu->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        menu->hide();
    }

    // Clicks the item in its open menu.
    static void ClickMenuItem(QMenu* menu, QAction* item) {
        menu->popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QRect place = menu->actionGeometry(item);
        ASSERT_TRUE(place.isValid());
        QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
        QCoreApplication::processEvents();
        if (menu->isVisible()) menu->hide();
    }

    MapModel& Doc() { return window->Model(); }

    // The title the window system shows: Qt's "[*]" replaced by "*" while the
    // window is marked modified and left out otherwise.
    QString ShownTitle() const {
        window->winId();  // the shown title belongs to the native window
        return window->windowHandle()->title();
    }
    const MainWindowControls& C() { return window->Controls(); }
    const MainMenuItems& M() { return window->Menu(); }

    QTemporaryDir pictures;
    QTemporaryDir workFolder;
    CurrentDirectoryGuard keepCurrentDirectory;  // goes before its folder
    ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<TestWindow> window;
};

}  // namespace quorvel::testsupport
