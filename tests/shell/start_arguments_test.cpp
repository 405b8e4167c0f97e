// The command line: the picture and the map it names, made full paths, or
// what is wrong with it.
#include <QDir>
#include <gtest/gtest.h>

#include <ostream>

#include "shell/start_arguments.h"

namespace quorvel {
namespace {

// Feeds argument lists to ParseStartArguments and compares the picture, the map, the usage flag or
// the error that comes back. Expected names are made absolute against the current directory at the
// time of the test, so the cases hold wherever it is started; names that are absolute already pass
// unchanged. The files need not exist, since only their paths are compared.
QString Absolute(const QString& name) { return QDir::current().absoluteFilePath(name); }

struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    QString picture;  // relative names here are expected made absolute
    QString map;
    bool usage;
    // Compared as a part of the error, so the wording around it may change freely.
    const char* errorPart;  // nullptr: no error
};

void PrintTo(const ArgumentsCase& c, std::ostream* out) { *out << c.name; }

class StartArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(StartArgumentsTest, GivesThePictureAndTheMapOrSaysWhatIsWrong) {
    const ArgumentsCase& c = GetParam();
    const StartArguments parsed = ParseStartArguments(c.arguments);
    // A case with an error ends here, so its picture, map and usage values are not compared.
    if (c.errorPart) {
        EXPECT_TRUE(parsed.error.contains(c.errorPart)) << parsed.error.toStdString();
        return;
    }
    EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    // An empty name must stay empty: made absolute, it would turn into the path of the current
    // directory and look like a file that was given.
    EXPECT_EQ(parsed.files.picture, c.picture.isEmpty() ? QString() : Absolute(c.picture));
    EXPECT_EQ(parsed.files.map, c.map.isEmpty() ? QString() : Absolute(c.map));
    EXPECT_EQ(parsed.showUsage, c.usage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartArgumentsTest,
    ::testing::Values(
        ArgumentsCase{"Nothing", {}, "", "", false, nullptr},
        ArgumentsCase{"APicture", {"world.png"}, "world.png", "", false, nullptr},
        ArgumentsCase{"PictureAndMap", {"pics/world.png", "world.map"}, "pics/world.png", "world.map", false, nullptr},
        // The places decide, not the names: the first file is the picture.
        ArgumentsCase{"AMapFirstIsThePicture", {"a.map", "b.png"}, "a.map", "b.png", false, nullptr},
        ArgumentsCase{"AbsolutePathsKept", {"/tmp/p.gif", "/tmp/m.htm"}, "/tmp/p.gif", "/tmp/m.htm", false, nullptr},
        ArgumentsCase{"DashesEndOptions", {"--", "-odd.png"}, "-odd.png", "", false, nullptr},
        ArgumentsCase{"AloneDashIsAFile", {"-"}, "-", "", false, nullptr},
        ArgumentsCase{"Help", {"--help"}, "", "", true, nullptr},
        ArgumentsCase{"ShortHelp", {"-h"}, "", "", true, nullptr},
        ArgumentsCase{"UnknownOption", {"--zoom=2"}, "", "", false, "unknown option --zoom=2"},
        ArgumentsCase{"TooManyFiles", {"a.png", "b.map", "c.map"}, "", "", false, "too many files"},
        ArgumentsCase{"EmptyName", {""}, "", "", false, "empty file name"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
