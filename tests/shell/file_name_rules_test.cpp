// The file name check of the Save Map As dialog, case by case.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/file_name_rules.h"

namespace quorvel {
namespace {

struct NameCase {
    std::string text;
    bool valid;
    const char* why;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.text << "\" (" << c.why << ")"; }

class FileNameRulesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameRulesTest, FollowsTheRule) {
    const NameCase& c = GetParam();
    EXPECT_EQ(IsValidFileName(c.text), c.valid) << '"' << c.text << "\": " << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, FileNameRulesTest,
    ::testing::Values(NameCase{"", false, "empty"},
                      NameCase{"ABCDEFGHIJKL", true, "12 characters without a full stop"},
                      NameCase{"ABCDEFGHIJKLM", false, "13 characters without a full stop"},
                      NameCase{"ABCDEFGH.MAP", true, "12 characters with a full stop"},
                      NameCase{"ABCDEFGHI.MAP", false, "13 characters with a full stop"},
                      NameCase{"A.MAPFILEXYZ", true, "only the total length counts, not the parts"},
                      NameCase{"ABCDEFGHIJK.", true, "a full stop at the end"},
                      NameCase{"C:\\MAPS\\ABCDEFGHIJKL", true, "the folder part does not count"},
                      NameCase{"C:\\MAPS\\ABCDEFGHIJKLM", false, "13 after the last separator"},
                      NameCase{"k\xc3\xa4rtchen.map", true, "12 characters, 13 bytes"}));

INSTANTIATE_TEST_SUITE_P(
    FullStops, FileNameRulesTest,
    ::testing::Values(NameCase{"A.B.C", false, "two full stops in the name"},
                      NameCase{"..\\X.MAP", false, "a folder part that climbs up"},
                      NameCase{"DIR.EXT\\X.MAP", false, "a folder name with an extension"},
                      NameCase{".\\X.MAP", false, "a full stop in the folder part"}));

INSTANTIATE_TEST_SUITE_P(
    Separators, FileNameRulesTest,
    ::testing::Values(NameCase{"C:\\MAPS\\NAV.MAP", true, "drive, folder path and short name"},
                      NameCase{"C:NAV.MAP", true, "drive and name"}, NameCase{"\\NAV.MAP", true, "root folder"},
                      NameCase{"C:\\MAPS:\\NAV.MAP", false, "a second colon in the folder part"},
                      NameCase{"C::NAV.MAP", false, "two colons"},
                      NameCase{"C:\\", true, "an empty name part is not an empty text"},
                      NameCase{"maps/nav.map", false, "the slash is no separator here"},
                      NameCase{"/tmp/nav.map", false, "a path of this system"}));

INSTANTIATE_TEST_SUITE_P(
    Blanks, FileNameRulesTest,
    ::testing::Values(NameCase{"MY MAP.MAP", false, "a blank in the name"},
                      NameCase{"C:\\MY DIR\\X.MAP", false, "a blank in the folder part"},
                      NameCase{" X.MAP", false, "a leading blank"}, NameCase{"X.MAP ", false, "a trailing blank"},
                      NameCase{"A\tB.MAP", true, "a tab is not a blank"}));

std::vector<NameCase> EachForbiddenCharacter() {
    std::vector<NameCase> cases;
    for (const char c : std::string("\"/[]|+=;,?*")) {
        cases.push_back({std::string("A") + c + "B.MAP", false, "forbidden in the name"});
        cases.push_back({std::string("C:\\A") + c + "B\\X.MAP", false, "forbidden in the folder part"});
    }
    cases.push_back({"*.map", false, "the file list's mask"});
    for (const char c : std::string("-_~!@#$%^&()'{}")) {
        cases.push_back({std::string("A") + c + "B.MAP", true, "not in the list"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Characters, FileNameRulesTest, ::testing::ValuesIn(EachForbiddenCharacter()));

}  // namespace
}  // namespace quorvel
