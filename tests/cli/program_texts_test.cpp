// quorvel-map's text output of texts a page may hold: every map name and
// finding stays one line, and no control character reaches the terminal.
#include <gtest/gtest.h>

#include <string>

#include "cli/program_runner.h"
#include "support/grey_bmp.h"

namespace quorvel::cli::testing {
namespace {

class CliProgramTextsTest : public ProgramTest {
protected:
    // Runs quorvel-map through the shell, so that an argument may hold bytes
    // that are not UTF-8 (which a QString argument cannot): `arguments` is
    // shell text, where printf's octal escapes give any byte.
    ProgramRun RunWithShell(const std::string& arguments) const {
        QProcess process;
        process.setProgram(QStringLiteral("/bin/sh"));
        process.setArguments({QStringLiteral("-c"), QString::fromStdString("exec \"$0\" " + arguments),
                              QStringLiteral(QUORVEL_MAP_PROGRAM)});
        process.setWorkingDirectory(QString::fromStdString(Dir().string()));
        process.start();
        if (!process.waitForStarted(30000)) {
            ADD_FAILURE() << "the shell did not start";
            return {};
        }
        process.closeWriteChannel();
        return WaitForProgramEnd(process);
    }
};

TEST_F(CliProgramTextsTest, ListPrintsEachMapNameOnOneLineWithControlsEscaped) {
    Put("page.htm",
        "<body><map name=\"nav&#10;admin\"></map><map name=\"&#27;[2J&#27;]0;pwned&#7;\"></map>"
        "<map name=\"plain\"></map></body>");
    const ProgramRun r = Run({"list", "page.htm"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "nav\\nadmin\n\\x1b[2J\\x1b]0;pwned\\x07\nplain\n");
}

TEST_F(CliProgramTextsTest, CheckTextFormEscapesTheUrlsAndMessages) {
    Put("page.htm",
        "<body><map name=\"m\">"
        "<area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.htm&#10;hotspot 9 rect &quot;x&quot;: fake\">"
        "<area shape=\"rect\" coords=\"0,20,10,30\" href=\"&#27;[2J&#27;]0;pwned&#7;\">"
        "<area shape=\"rect\" coords=\"0,40,10,40\" href=\"c.htm\" alt=\"c\">"
        "</map></body>");
    Put("p.bmp", ::quorvel::testing::GreyBmpBytes(100, 100));
    const ProgramRun r = Run({"check", "page.htm", "--picture", "p.bmp"});
    EXPECT_EQ(r.status, 1) << r.err;
    // Whatever else the check finds, every line starts as a finding does and
    // none holds a control character.
    std::size_t lines = 0;
    for (std::size_t start = 0; start < r.out.size();) {
        const std::size_t end = r.out.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = r.out.substr(start, end - start);
        EXPECT_TRUE(line.rfind("hotspot 0 ", 0) == 0 || line.rfind("hotspot 1 ", 0) == 0 ||
                    line.rfind("hotspot 2 ", 0) == 0 || line.rfind("page: ", 0) == 0)
            << line;
        for (const char c : line) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << line;
        start = end + 1;
        ++lines;
    }
    EXPECT_GE(lines, 1u);
    EXPECT_NE(r.out.find("hotspot 2 rect \"c.htm\": is a rectangle of no height\n"), std::string::npos) << r.out;
}

// A picture's name goes into <img src> and <image href> as the URL that asks
// for that very file; a name whose bytes are not UTF-8 is found and encoded.
TEST_F(CliProgramTextsTest, PictureNamesAreWrittenAsTheirUrls) {
    Put("nav.map", "rect a.htm 1,1 5,5\r\n");
    const std::string bmp = ::quorvel::testing::GreyBmpBytes(20, 10);
    Put("a b#c?d.bmp", bmp);
    Put("caf\xe9.bmp", bmp);
    Put("LOGO.bmp", bmp);

    const ProgramRun html = Run({"convert", "nav.map", "--to", "html", "-o", "-", "--picture", "pics/a b#c?d.bmp"});
    EXPECT_EQ(html.status, 0) << html.err;
    EXPECT_EQ(html.out.substr(0, html.out.find('\r')), "<img src=\"a%20b%23c%3Fd.bmp\" usemap=\"#nav\">");

    const struct {
        std::string picture;
        std::string href;
    } cases[] = {{"'a b#c?d.bmp'", "a%20b%23c%3Fd.bmp"}, {"\"$(printf 'caf\\351.bmp')\"", "caf%E9.bmp"},
                 {"LOGO.bmp", "LOGO.bmp"}};
    for (const auto& c : cases) {
        const ProgramRun svg = RunWithShell("convert nav.map --to svg -o - --picture " + c.picture);
        EXPECT_EQ(svg.status, 0) << svg.err;
        EXPECT_NE(svg.out.find(" <image href=\"" + c.href + "\" width=\"20\" height=\"10\"/>"), std::string::npos)
            << svg.out;
    }
    // A name of bytes that are not UTF-8 that names no file says so, showing
    // those bytes escaped.
    const ProgramRun missing = RunWithShell("convert nav.map --to svg -o - --picture \"$(printf 'gone\\351.bmp')\"");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("gone\\xe9.bmp: No such file or directory"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace quorvel::cli::testing
