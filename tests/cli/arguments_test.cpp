// The command line: what each command accepts and how a wrong one is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/test_labels.h"

namespace quorvel::cli {
namespace {

// Both spellings of a value are mixed with file names on purpose: options may stand before,
// between and after the files, and the files keep their order.
TEST(CliArgumentsTest, TakesOptionsWithTheirValueNextOrAfterEquals) {
    const auto p = ParseArguments({"convert", "a.map", "--to=html", "b.map", "-o", "out", "--name", "nav",
                                   "--map=m", "--picture", "C:\\PICS\\LOGO.GIF"});
    // A refusal leaves arguments empty, so the test has to stop here before it is dereferenced;
    // the usage error is printed as the reason.
    ASSERT_TRUE(p.arguments) << p.usageError;
    const Arguments& a = *p.arguments;
    EXPECT_EQ(a.command, Command::Convert);
    EXPECT_EQ(a.files, (std::vector<std::string>{"a.map", "b.map"}));
    EXPECT_EQ(a.to, MapType::HTML);
    EXPECT_EQ(a.output, "out");
    EXPECT_EQ(a.name, "nav");
    EXPECT_EQ(a.map, "m");
    EXPECT_EQ(a.picture, "C:\\PICS\\LOGO.GIF");
    // The --to of convert does not spill over into type, which stays unset unless --type is given.
    EXPECT_FALSE(a.type);
}

// A dash alone is an ordinary value for -o, though it starts like an option. After a double dash
// even a word with a leading dash is a file name, so -odd.map is not read as -o with the value
// dd.map.
TEST(CliArgumentsTest, StandardOutputAndDoubleDashFileNames) {
    const auto w = ParseArguments({"write", "--type", "cern", "-o", "-"});
    ASSERT_TRUE(w.arguments) << w.usageError;
    EXPECT_EQ(w.arguments->output, "-");
    EXPECT_EQ(w.arguments->type, MapType::CERN);

    const auto r = ParseArguments({"read", "--type", "ncsa", "--", "-odd.map"});
    ASSERT_TRUE(r.arguments) << r.usageError;
    EXPECT_EQ(r.arguments->files, std::vector<std::string>{"-odd.map"});
}

// "read -h" names no file and is still accepted, so the help request has to be settled before the
// check for missing operands. Behind the double dash the same word is only a file name, and the
// command stays Read.
TEST(CliArgumentsTest, HelpAndVersionWinAnywhereBeforeDoubleDash) {
    EXPECT_EQ(ParseArguments({"--help"}).arguments->command, Command::Help);
    EXPECT_EQ(ParseArguments({"read", "-h"}).arguments->command, Command::Help);
    EXPECT_EQ(ParseArguments({"--version"}).arguments->command, Command::Version);
    const auto r = ParseArguments({"read", "--", "--help"});
    ASSERT_TRUE(r.arguments) << r.usageError;
    EXPECT_EQ(r.arguments->command, Command::Read);
    EXPECT_EQ(r.arguments->files, std::vector<std::string>{"--help"});
}

// SVG is no MapType: it sets the svg flag and leaves to or type empty, so code that uses those
// must look at svg first.
TEST(CliArgumentsTest, SvgScaleAndCheckOptions) {
    const auto c = ParseArguments({"convert", "a.map", "--to", "svg", "-o", "-", "--picture", "p.gif", "--scale", "0.5"});
    ASSERT_TRUE(c.arguments) << c.usageError;
    EXPECT_TRUE(c.arguments->svg);
    EXPECT_FALSE(c.arguments->to);
    // The text 0.5 has to equal the ratio of 1 to 2.
    EXPECT_EQ(c.arguments->scale, (ScaleFactor{1, 2}));

    const auto w = ParseArguments({"write", "--type=svg", "-o", "x.svg"});
    ASSERT_TRUE(w.arguments) << w.usageError;
    EXPECT_TRUE(w.arguments->svg);
    EXPECT_FALSE(w.arguments->type);

    const auto k = ParseArguments({"check", "--json", "a.htm", "--map", "nav", "--picture", "p.gif"});
    ASSERT_TRUE(k.arguments) << k.usageError;
    EXPECT_EQ(k.arguments->command, Command::Check);
    EXPECT_TRUE(k.arguments->json);
    EXPECT_EQ(k.arguments->files, std::vector<std::string>{"a.htm"});
    EXPECT_EQ(k.arguments->map, "nav");
    // Without the option the flag is false.
    EXPECT_FALSE(ParseArguments({"check", "a.htm"}).arguments->json);
}

struct Wrong {
    std::vector<std::string> args;
    // Compared as a whole, so a change of wording in the parser needs the same change in the
    // table.
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Wrong;
// without it a failing case would be shown as raw bytes.
void PrintTo(const Wrong& w, std::ostream* os) { *os << testing::Label(w.args); }

// Empty, but TEST_P needs a fixture that carries the parameter type.
class CliArgumentsRefusalTest : public ::testing::TestWithParam<Wrong> {};

TEST_P(CliArgumentsRefusalTest, SaysWhatIsWrong) {
    const auto p = ParseArguments(GetParam().args);
    // A refusal must yield no arguments at all, not a half-filled set beside the message.
    EXPECT_FALSE(p.arguments);
    EXPECT_EQ(p.usageError, GetParam().error);
}

// Some rows differ in one detail only. "--type" at the end has no value, while "--name=" has an
// empty one, and each gets its own message. The name of 256 characters is one past the limit of
// 255. A repeated option is found even when the two spellings differ. "-1" after --scale is taken
// as its value and refused as a number, not as an unknown option. Type names are case-sensitive,
// and svg is refused for read although write and convert take it.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliArgumentsRefusalTest,
    ::testing::Values(
        Wrong{{}, "no command given"},
        Wrong{{"show", "a.map"}, "unknown command 'show'"},
        Wrong{{"detect"}, "'detect' needs a FILE"},
        Wrong{{"list", "a.htm", "b.htm"}, "'list' takes one FILE"},
        Wrong{{"detect", "--type", "html", "a.htm"}, "'detect' does not take --type"},
        Wrong{{"read", "a.map", "--to", "html"}, "'read' does not take --to"},
        Wrong{{"read", "a.map", "--colour"}, "unknown option '--colour'"},
        Wrong{{"read", "a.map", "--type"}, "--type needs a value"},
        Wrong{{"read", "a.map", "--type", "HTML"}, "--type: 'HTML' is not ncsa, cern or html"},
        Wrong{{"read", "a.map", "--type", "ncsa", "--type=cern"}, "--type is given twice"},
        Wrong{{"read", "-"}, "'read' reads files, not standard input; name a file"},
        Wrong{{"read", "a.htm", "--map", ""}, "--map needs a map name"},
        Wrong{{"read", "a.htm", "--map", "a\nb"}, "--map: the map name holds a line break"},
        Wrong{{"read", "a.htm", "--map", std::string(256, 'm')}, "--map: the map name is longer than 255 characters"},
        Wrong{{"write", "-o", "x.map"}, "'write' needs --type"},
        Wrong{{"write", "--type", "ncsa"}, "'write' needs -o"},
        Wrong{{"write", "--type", "ncsa", "-o", ""}, "-o needs a file name"},
        Wrong{{"write", "--type", "ncsa", "-o", "x.map", "in.json"}, "'write' takes no FILE (it reads standard input)"},
        Wrong{{"write", "--type", "html", "-o", "x.htm", "--picture", "a\rb.gif"}, "--picture: the name holds a line break"},
        Wrong{{"convert", "a.map", "-o", "x.htm"}, "'convert' needs --to"},
        Wrong{{"convert", "--to", "html", "-o", "x.htm"}, "'convert' needs a FILE"},
        Wrong{{"convert", "a.map", "--to", "html", "-o", "x.htm", "--name="}, "--name needs a map name"},
        Wrong{{"read", "a.map", "--type", "svg"}, "--type: 'svg' is not ncsa, cern or html"},
        Wrong{{"convert", "a.map", "--to", "xml", "-o", "x"}, "--to: 'xml' is not ncsa, cern, html or svg"},
        Wrong{{"convert", "a.map", "--to", "ncsa", "-o", "x", "--scale", "-1"}, "--scale: \"-1\" is not a scale factor"},
        Wrong{{"convert", "a.map", "--to", "ncsa", "-o", "x", "--scale", "0"}, "--scale: the scale factor must be above 0"},
        Wrong{{"write", "--type", "ncsa", "-o", "x", "--scale", "2"}, "'write' does not take --scale"},
        Wrong{{"check"}, "'check' needs a FILE"},
        Wrong{{"check", "a.map", "b.map"}, "'check' takes one FILE"},
        Wrong{{"check", "a.map", "--json=yes"}, "--json takes no value"},
        Wrong{{"check", "a.map", "--json", "--json"}, "--json is given twice"},
        Wrong{{"check", "a.map", "--to", "html"}, "'check' does not take --to"}));

}  // namespace
}  // namespace quorvel::cli
