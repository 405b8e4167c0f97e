// Quorvel, the editor for the image maps of web pages.
#include <QApplication>
#include <QStringList>
#include <clocale>
#include <cstdio>

#include "platform/picture.h"
#include "shell/application_identity.h"
#include "shell/main_window.h"
#include "shell/start_arguments.h"
#include "shell/translations.h"

namespace {

// The command line as the application object will decode it.
QStringList ArgumentsAfterName(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool Print(const QString& text, std::FILE* stream) {
    return std::fputs(text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before the application object is made: --help, --version and a
    // usage error need no display.
    const quorvel::StartArguments start = quorvel::ParseStartArguments(ArgumentsAfterName(argc, argv));
    if (!start.error.isEmpty()) {
        Print(start.error + '\n' + quorvel::StartUsage(), stderr);
        return 2;
    }
    if (start.showUsage) return Print(quorvel::StartUsage(), stdout) ? 0 : 1;
    if (start.showVersion) return Print(quorvel::StartVersion(), stdout) ? 0 : 1;

    QApplication app(argc, argv);
    quorvel::SetApplicationIdentity();
    // QApplication takes the locale from the environment; numbers in map files
    // are always written and read the C way.
    std::setlocale(LC_NUMERIC, "C");
    quorvel::InstallTranslations();
    quorvel::InitializePictureDecoders(argv[0]);
    quorvel::MainWindow window;
    window.SetStartFiles(start.files);
    window.RestoreWindowLayout();
    window.show();
    return QApplication::exec();
}
