// Setting one key in the profile's text: the key's line changes, every other
// byte stays.
#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel {
namespace {

struct ProfileTextCase {
    const char* name;
    std::string before;
    std::string after;  // with Hints set to NO in [Quorvel]
};

void PrintTo(const ProfileTextCase& c, std::ostream* os) { *os << c.name; }

class ProfileTextTest : public ::testing::TestWithParam<ProfileTextCase> {};

TEST_P(ProfileTextTest, SetsTheKeyAndKeepsEverythingElse) {
    EXPECT_EQ(ProfileWithValue(GetParam().before, "Quorvel", "Hints", "NO"), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Profile, ProfileTextTest,
    ::testing::Values(
        ProfileTextCase{"Empty", "", "[Quorvel]\nHints=NO\n"},
        ProfileTextCase{"ValueReplaced", "[Quorvel]\nHints=YES\n", "[Quorvel]\nHints=NO\n"},
        ProfileTextCase{"SpacesAroundTheKey", "[Quorvel]\n  Hints = yes \n", "[Quorvel]\nHints=NO\n"},
        ProfileTextCase{"CrLfKept", "[Quorvel]\r\nOther=1\r\nHints=YES\r\n", "[Quorvel]\r\nOther=1\r\nHints=NO\r\n"},
        ProfileTextCase{"NoLineEndAtTheEnd", "[Quorvel]\nHints=YES", "[Quorvel]\nHints=NO\n"},
        ProfileTextCase{"KeyAddedAfterTheHeader", "[Quorvel]\r\nOther=1\r\n", "[Quorvel]\r\nHints=NO\r\nOther=1\r\n"},
        ProfileTextCase{"GroupAddedAtTheEnd", "; mine\n[Else]\nHints=YES", "; mine\n[Else]\nHints=YES\n[Quorvel]\nHints=NO\n"},
        ProfileTextCase{"OtherGroupsAndCommentsKept",
                        "[A]\nHints=1\n[Quorvel]\n; Hints=YES\nx=1\nHints=YES\n[B]\nHints=2\n",
                        "[A]\nHints=1\n[Quorvel]\n; Hints=YES\nx=1\nHints=NO\n[B]\nHints=2\n"},
        ProfileTextCase{"KeyOfAnotherName", "[Quorvel]\nHintsShown=YES\nhints=YES\n",
                        "[Quorvel]\nHints=NO\nHintsShown=YES\nhints=YES\n"},
        // A value carried on over lines by a backslash: its lines go with it,
        // and a line inside another value that looks like the key is left alone.
        ProfileTextCase{"ContinuedValueReplaced", "[Quorvel]\nHints=YES\\\nmore\nx=1\n", "[Quorvel]\nHints=NO\nx=1\n"},
        ProfileTextCase{"KeyInsideAnotherValue", "[Quorvel]\nx=a\\\nHints=YES\n",
                        "[Quorvel]\nHints=NO\nx=a\\\nHints=YES\n"},
        ProfileTextCase{"GroupTwice", "[Quorvel]\na=1\n[Quorvel]\nHints=YES\n", "[Quorvel]\na=1\n[Quorvel]\nHints=NO\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
