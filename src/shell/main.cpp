// Quorvel, the editor for the image maps of web pages.
#include <QApplication>
#include <clocale>

#include "platform/picture.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The window titles are the editor's own ("Quorvel - Untitled"), so the
    // name is not set as the display name, which Qt would append to them.
    QApplication::setApplicationName("Quorvel");
    // QApplication takes the locale from the environment; numbers in map files
    // are always written and read the C way.
    std::setlocale(LC_NUMERIC, "C");
    quorvel::InitializePictureDecoders(argv[0]);
    quorvel::MainWindow window;
    window.show();
    return QApplication::exec();
}
