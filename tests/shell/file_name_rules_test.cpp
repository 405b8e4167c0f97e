// The rule behind the Save Map As name box: how a typed name becomes a path of
// this system, and the patterns that list files instead. The names themselves,
// with the messages, are tried through the dialog (save_map_dialog_test).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/file_name_rules.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

class FileNameRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "names-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::create_directory(folder + "/sub");
        std::ofstream(folder + "/file.map").put('x');
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string folder;
};

TEST_F(FileNameRulesTest, StepsAndRepeatedSeparatorsAreResolvedAsTheFileDialogsDo) {
    EXPECT_EQ(CheckSaveName(folder, "./sub//x.map").path, folder + "/sub/x.map");
    EXPECT_EQ(CheckSaveName(folder, "sub/../x.map").path, folder + "/x.map");
    EXPECT_EQ(CheckSaveName(folder, folder + "/sub/./y.map").path, folder + "/sub/y.map");
    EXPECT_EQ(CheckSaveName("/", "x.map").path, "/x.map");
}

// A name ending in "." or ".." is a folder whether or not it is there.
TEST_F(FileNameRulesTest, TheLastStepMustNameAFile) {
    for (const char* typed : {"missing/.", "missing/..", "sub/", "/"}) {
        const SaveNameCheck check = CheckSaveName(folder, typed);
        EXPECT_FALSE(check.ok()) << typed;
        EXPECT_EQ(check.refusal, "\"" + std::string(typed) + "\" names a folder, not a file.");
        EXPECT_TRUE(check.path.empty());
    }
}

TEST_F(FileNameRulesTest, PatternsListFilesInTheFolderTheyName) {
    EXPECT_TRUE(IsFilePattern("*.map"));
    EXPECT_TRUE(IsFilePattern("nav?.htm"));
    EXPECT_FALSE(IsFilePattern("my map [1].map"));

    PatternTarget here = ResolvePattern(folder, "*.htm");
    EXPECT_EQ(here.folder, folder);
    EXPECT_EQ(here.mask, "*.htm");
    EXPECT_TRUE(here.refusal.empty());

    PatternTarget sub = ResolvePattern(folder, "sub/n*");
    EXPECT_EQ(sub.folder, folder + "/sub");
    EXPECT_EQ(sub.mask, "n*");

    PatternTarget missing = ResolvePattern(folder, "gone/*.map");
    EXPECT_TRUE(missing.folder.empty());
    EXPECT_EQ(missing.refusal, "Folder \"" + folder + "/gone\" does not exist.");

    PatternTarget notFolder = ResolvePattern(folder, "file.map/*");
    EXPECT_EQ(notFolder.refusal, "\"" + folder + "/file.map\" is not a folder.");
}

}  // namespace
}  // namespace quorvel
