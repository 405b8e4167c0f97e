// quorvel-map's text output of texts a page may hold: every map name and
// finding stays one line, and no control character reaches the terminal.
#include <gtest/gtest.h>

#include <string>

#include "cli/program_runner.h"
#include "support/grey_bmp.h"

namespace quorvel::cli::testing {
namespace {

class CliProgramTextsTest : public ProgramTest {};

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

}  // namespace
}  // namespace quorvel::cli::testing
