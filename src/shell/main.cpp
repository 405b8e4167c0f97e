// Quorvel, the editor for the image maps of web pages.
#include <QApplication>
#include <clocale>
#include <cstdio>

#include "platform/picture.h"
#include "shell/main_window.h"
#include "shell/start_arguments.h"
#include "shell/translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The window titles are the editor's own ("Quorvel - Untitled"), so the
    // name is not set as the display name, which Qt would append to them.
    QApplication::setApplicationName("Quorvel");
    // QApplication takes the locale from the environment; numbers in map files
    // are always written and read the C way.
    std::setlocale(LC_NUMERIC, "C");
    quorvel::InstallTranslations();
    const quorvel::StartArguments start = quorvel::ParseStartArguments(QApplication::arguments().mid(1));
    if (!start.error.isEmpty() || start.showUsage) {
        const QString text = start.error.isEmpty() ? quorvel::StartUsage() : start.error + '\n' + quorvel::StartUsage();
        std::fputs(text.toLocal8Bit().constData(), start.error.isEmpty() ? stdout : stderr);
        return start.error.isEmpty() ? 0 : 2;
    }
    quorvel::InitializePictureDecoders(argv[0]);
    quorvel::MainWindow window;
    window.SetStartFiles(start.files);
    window.RestoreWindowLayout();
    window.show();
    return QApplication::exec();
}
