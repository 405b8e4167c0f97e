#include "shell/start_arguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>

#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION must be defined by the build"
#endif

namespace quorvel {
namespace {

// The options that Qt's application object reads from the command line and
// takes out of it; those that take a value take the next argument.
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",   "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session",         "display",       "geometry", "title",           "icon",
    "name",     "visual",             "ncols",         "style",    "stylesheet",      "qmljsdebugger",
};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap", "testability"};

void AddQtOptions(QCommandLineParser& parser) {
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The argument as it was typed ("--zoom=2") for the parser's bare name of an
// unknown option ("zoom"); the first argument that starts with "-" when none
// matches.
QString TypedOption(const QStringList& arguments, const QString& name) {
    const auto end = std::find(arguments.begin(), arguments.end(), QStringLiteral("--"));
    const auto typed = std::find_if(arguments.begin(), end, [&name](const QString& argument) {
        QString bare = argument.section('=', 0, 0);
        while (bare.startsWith('-')) bare.remove(0, 1);
        return argument.startsWith('-') && bare == name;
    });
    return typed != end ? *typed : name;
}

QString Error(const QString& text) { return QStringLiteral("quorvel: ") + text; }

}  // namespace

QString StartUsage() {
    return QStringLiteral(
        "Usage: quorvel [PICTURE] [MAP]\n"
        "       quorvel PAGE\n"
        "Opens the picture, and the map file or page MAP over it; a page alone opens with\n"
        "the picture that its <img usemap> names. Without files, asks for a picture.\n"
        "\n"
        "  -h, --help     print this text and exit\n"
        "  -v, --version  print the version and exit\n"
        "  --             end of the options: a file's name may start with \"-\"\n");
}

QString StartVersion() { return QStringLiteral("quorvel " QUORVEL_VERSION "\n"); }

// The first file is the picture and the second the map, whatever their names;
// only a page named alone is taken for the map.
StartArguments ParseStartArguments(const QStringList& arguments) {
    StartArguments result;
    QCommandLineParser parser;
    // "-platform xcb" as Qt spells its own options; "-h" and "-v" are
    // options of one letter either way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    AddQtOptions(parser);
    if (!parser.parse(QStringList{QStringLiteral("quorvel")} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        result.error = unknown.isEmpty() ? Error(parser.errorText())
                                         : Error(QStringLiteral("unknown option %1").arg(TypedOption(arguments, unknown.first())));
        return result;
    }
    result.showUsage = parser.isSet(help);
    result.showVersion = parser.isSet(version);
    const QStringList files = parser.positionalArguments();
    if (files.contains(QString())) {
        result.error = Error(QStringLiteral("an empty file name"));
        return result;
    }
    if (files.size() > 2) {
        result.error = Error(QStringLiteral("too many files: at most a picture and a map"));
        return result;
    }
    if (files.size() == 1 && IsPageFileName(files[0])) {
        result.files.map = QFileInfo(files[0]).absoluteFilePath();
        return result;
    }
    if (!files.isEmpty()) result.files.picture = QFileInfo(files[0]).absoluteFilePath();
    if (files.size() > 1) result.files.map = QFileInfo(files[1]).absoluteFilePath();
    return result;
}

}  // namespace quorvel
