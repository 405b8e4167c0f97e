#include "shell/start_arguments.h"

#include <QFileInfo>

namespace quorvel {

QString StartUsage() { return QStringLiteral("Usage: quorvel [PICTURE] [MAP]\n"); }

// The first file is the picture and the second the map, whatever their names;
// "--" ends the options, so a file whose name starts with "-" can be named.
StartArguments ParseStartArguments(const QStringList& arguments) {
    StartArguments result;
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            result.showUsage = true;
        } else if (!optionsEnded && argument.startsWith('-') && argument.size() > 1) {
            result.error = QStringLiteral("quorvel: unknown option %1").arg(argument);
            return result;
        } else if (argument.isEmpty()) {
            result.error = QStringLiteral("quorvel: an empty file name");
            return result;
        } else {
            files << argument;
        }
    }
    if (files.size() > 2) {
        result.error = QStringLiteral("quorvel: too many files: at most a picture and a map");
        return result;
    }
    if (!files.isEmpty()) result.files.picture = QFileInfo(files[0]).absoluteFilePath();
    if (files.size() > 1) result.files.map = QFileInfo(files[1]).absoluteFilePath();
    return result;
}

}  // namespace quorvel
