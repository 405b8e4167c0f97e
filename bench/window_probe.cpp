// A small program that bench_window runs as a child process, one measurement
// per run, so that no other benchmark disturbs its timing or its memory:
//
//   window_probe startup          start-up of the editor to its shown main
//                                 window; prints "seconds S"
//   window_probe bare             the same for a bare QApplication with an
//                                 empty QMainWindow; prints "seconds S"
//   window_probe widgets          the same for a plain Qt window made of the
//                                 kinds of widgets the editor's window shows
//                                 (its menus, tool buttons, labels, line
//                                 edits and a scroll box), without any of the
//                                 editor's code; prints "seconds S"
//   window_probe memory PICTURE   the editor opens PICTURE with Open Image at
//                                 its first activation, as a user does, and
//                                 redraws it a few times as editing does;
//                                 prints "rss_before_kb N", "peak_kb M" and
//                                 "peak_reset 1" when the peak could be reset
//                                 to the resident size before the opening
//                                 (otherwise the peak may be older)
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QWindow>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "platform/picture.h"
#include "shell/application_identity.h"
#include "shell/main_window.h"
#include "shell/user_prompts.h"

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
    std::cerr << "window_probe: " << what << "\n";
    std::exit(2);
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    Fail("no " + field + " in /proc/self/status");
}

// Sets the peak resident size back to the current one (Linux 4.0 and later).
bool ResetPeakResidentSize() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return clearRefs.good();
}

// Answers the start-up Open Image dialog with a fixed choice (nothing:
// Cancel); before answering it runs `beforeAnswer`. Any message box is a
// failure of the measurement.
class ProbePrompts : public quorvel::UserPrompts {
public:
    ProbePrompts(std::optional<QString> choice, std::function<void()> beforeAnswer)
        : choice_(std::move(choice)), beforeAnswer_(std::move(beforeAnswer)) {}

    bool answered = false;

    quorvel::Answer Confirm(const QString& text) override { Fail("unexpected question: " + text.toStdString()); }
    quorvel::SizeAnswer AskAboutMapSize(const QString& text) override {
        Fail("unexpected question: " + text.toStdString());
    }
    bool WarnYesNo(const QString& text) override { Fail("unexpected warning: " + text.toStdString()); }
    void ShowWarning(const QString& text) override { Fail("unexpected warning: " + text.toStdString()); }
    void ShowError(const QString& text) override { Fail("unexpected error: " + text.toStdString()); }
    std::optional<QString> ChoosePictureFile() override {
        if (beforeAnswer_) beforeAnswer_();
        answered = true;
        return choice_;
    }

private:
    std::optional<QString> choice_;
    std::function<void()> beforeAnswer_;
};

template <typename Done>
void ProcessEventsUntil(Done done, const char* what) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 30000) Fail(std::string("timed out waiting for ") + what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

bool Exposed(const QWidget& window) { return window.windowHandle() && window.windowHandle()->isExposed(); }

void PrintSeconds(Clock::time_point start) {
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    std::cout.precision(9);
    std::cout << "seconds " << elapsed.count() << "\n";
}

// The editor's own start-up, as its main does it, to the exposed window.
int Startup(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    QApplication app(argc, argv);
    quorvel::SetApplicationIdentity();
    std::setlocale(LC_NUMERIC, "C");
    quorvel::InitializePictureDecoders(argv[0]);
    auto prompts = std::make_unique<ProbePrompts>(std::nullopt, nullptr);
    quorvel::MainWindow window(std::move(prompts));
    window.show();
    ProcessEventsUntil([&] { return Exposed(window); }, "the main window to be exposed");
    PrintSeconds(start);
    return 0;
}

// The least any Qt program with a main window does to show one.
int Bare(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(600, 420);
    window.show();
    ProcessEventsUntil([&] { return Exposed(window); }, "the empty window to be exposed");
    PrintSeconds(start);
    return 0;
}

// The editor's menus: captions and the number of commands in each.
struct PlainMenu {
    const char* caption;
    int items;
};
constexpr PlainMenu kMenus[] = {{"&File", 7}, {"&Edit", 6}, {"&Tools", 7}, {"&Help", 3}};
constexpr int kToolButtons = 17;

// What Qt alone costs for a window of the editor's kinds of widgets: the
// floor under the editor's start-up that no code of its own can go below.
int PlainWidgets(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    QApplication app(argc, argv);
    QMainWindow window;
    for (const PlainMenu& m : kMenus) {
        QMenu* menu = window.menuBar()->addMenu(m.caption);
        for (int i = 0; i < m.items; ++i) menu->addAction(QStringLiteral("Command &%1").arg(i));
    }
    window.menuBar()->addAction("&Source");  // a command of its own on the menu bar
    auto* client = new QWidget;
    QPixmap blank(16, 16);
    blank.fill(Qt::gray);
    const QIcon icon(blank);
    for (int i = 0; i < kToolButtons; ++i) {
        auto* button = new QToolButton(client);
        button->setIcon(icon);
        button->setToolTip(QStringLiteral("Button %1").arg(i));
        button->setGeometry(2 + 26 * (i % 11), 2 + 26 * (i / 11), 25, 25);
    }
    for (int row = 0; row < 2; ++row) {
        auto* field = new QLineEdit(client);
        field->setGeometry(120, 60 + 27 * row, 444, 20);
        auto* label = new QLabel(row == 0 ? "&Default URL:" : "Hot&Spot URL:", client);
        label->move(30, 60 + 27 * row);
        label->setBuddy(field);
    }
    auto* scroll = new QScrollArea(client);
    scroll->setGeometry(30, 120, 560, 280);
    window.setCentralWidget(client);
    window.resize(600, 420);
    window.show();
    ProcessEventsUntil([&] { return Exposed(window); }, "the plain window to be exposed");
    PrintSeconds(start);
    return 0;
}

int Memory(int argc, char** argv, const QString& picture) {
    QApplication app(argc, argv);
    quorvel::SetApplicationIdentity();
    std::setlocale(LC_NUMERIC, "C");
    quorvel::InitializePictureDecoders(argv[0]);
    long before = 0;
    bool peakReset = false;
    auto prompts = std::make_unique<ProbePrompts>(picture, [&] {
        before = StatusKb("VmRSS");
        peakReset = ResetPeakResidentSize();
    });
    ProbePrompts& answers = *prompts;
    quorvel::MainWindow window(std::move(prompts));
    window.show();
    ProcessEventsUntil([&] { return Exposed(window) && answers.answered; }, "the Open Image dialog");
    if (!window.Model().MapOpen) Fail("the picture was not opened");
    // Editing redraws the whole buffer after every change.
    for (int i = 0; i < 3; ++i) window.RebuildBuffer();
    QCoreApplication::processEvents();
    std::cout << "rss_before_kb " << before << "\npeak_kb " << StatusKb("VmHWM") << "\npeak_reset "
              << (peakReset ? 1 : 0) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup") return Startup(argc, argv);
    if (mode == "bare") return Bare(argc, argv);
    if (mode == "widgets") return PlainWidgets(argc, argv);
    if (mode == "memory" && argc > 2) return Memory(argc, argv, QString::fromLocal8Bit(argv[2]));
    std::cerr << "usage: window_probe startup | bare | widgets | memory PICTURE\n";
    return 2;
}
