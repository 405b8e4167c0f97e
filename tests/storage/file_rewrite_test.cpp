// Rewriting a file while others may touch it: another program's change made
// between the read and the replacement is kept, writers that lock take turns,
// and a file with several hard links keeps them.
#include "storage/file_rewrite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <thread>

#include "mapfiles/map_writer.h"
#include "mapfiles/writer_scratch.h"

namespace quorvel {
namespace {

using ::testing::HasSubstr;
using testing::FolderPicture;
using testing::PictureOf;
using testing::ReadBytes;
using testing::WriteBytes;
namespace fs = std::filesystem;

MapModel OneRect(const std::string& url = "a.htm") {
    MapModel doc;
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = {1, 2, 3, 4};
    h.URL = url;
    doc.HotSpots.push_back(h);
    return doc;
}

const std::string& kPage = testing::kPageWithEmptyNavMap;
const std::string kNcsaOld = "rect old.htm 1,1 2,2 \r\n";
const std::string kNcsaNew = "rect a.htm 1,2 3,4 \r\n";
const std::string kChanged = "another program changed it while it was being saved";

void AppendBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << bytes;
}

ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class FileRewriteTest : public testing::ScratchFolderTest {
protected:
    void TearDown() override { SetBeforeReplaceHookForTesting({}); }
};

// --- another program's change made while a save runs --------------------------

// What the other program does between the save's read and its replacement.
struct MeanwhileCase {
    const char* name;
    const char* file;
    std::string oldContent;  // empty: the file does not exist when the save begins
    MapType type;
    std::function<void(const std::string& path)> change;
};

void PrintTo(const MeanwhileCase& c, std::ostream* os) { *os << c.name; }

const std::vector<MeanwhileCase> kMeanwhileCases{
    {"LineAppendedToThePage", "page.htm", kPage, MapType::HTML,
     [](const std::string& p) { AppendBytes(p, "<p>added</p>\r\n"); }},
    {"LineAppendedToAMapFile", "old.map", kNcsaOld, MapType::NCSA,
     [](const std::string& p) { AppendBytes(p, "default other.htm\r\n"); }},
    {"PageReplacedByANewFile", "page.htm", kPage, MapType::HTML,
     [](const std::string& p) {
         WriteBytes(p + ".other", "<p>their page</p>\r\n");
         fs::rename(p + ".other", p);
     }},
    {"PageRemoved", "page.htm", kPage, MapType::HTML, [](const std::string& p) { fs::remove(p); }},
    {"NewFileCreated", "new.map", "", MapType::NCSA,
     [](const std::string& p) { WriteBytes(p, "their map\r\n"); }},
};

class MeanwhileTest : public FileRewriteTest, public ::testing::WithParamInterface<MeanwhileCase> {};

TEST_P(MeanwhileTest, NothingIsWrittenAndTheOtherProgramsChangeIsKept) {
    const MeanwhileCase& c = GetParam();
    const std::string target = Path(c.file);
    if (!c.oldContent.empty()) WriteBytes(target, c.oldContent);
    FolderPicture expected;
    int calls = 0;
    SetBeforeReplaceHookForTesting([&](const std::string& fileName) {
        ++calls;
        EXPECT_EQ(fileName, target);
        c.change(target);
        // The folder as the other program left it, without the save's own work file.
        expected = PictureOf(folder.Path());
        std::erase_if(expected, [](const auto& entry) { return entry.first.front() == '.'; });
    });
    const FileResult r = WriteMapFile(OneRect(), target, c.type, "nav", "logo.gif");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.message, HasSubstr(target));
    EXPECT_THAT(r.message, HasSubstr("another program"));
    EXPECT_EQ(PictureOf(folder.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(FileRewrite, MeanwhileTest, ::testing::ValuesIn(kMeanwhileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileRewriteTest, AnUnchangedFileIsReplacedWithTheHookRunOnce) {
    WriteBytes(Path("page.htm"), kPage);
    int calls = 0;
    SetBeforeReplaceHookForTesting([&](const std::string&) { ++calls; });
    ASSERT_TRUE(InsertMapIntoHtml(OneRect(), Path("page.htm"), "nav", "logo.gif").ok);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(ReadBytes(Path("page.htm")), HasSubstr("coords=\"1,2,3,4\""));
}

// Another program's edit that keeps the size (a typo mended in place) tells
// only by the modification time. The file was last written an hour before the
// save; the edit stamps it with the time it is made.
struct SameSizeCase {
    const char* name;
    const char* file;
    std::string oldContent;
    MapType type;
    bool hardLinked;  // written in place rather than replaced
};

void PrintTo(const SameSizeCase& c, std::ostream* os) { *os << c.name; }

void SetModificationTime(const std::string& path, std::time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// The file's letters put in upper case where it is, its size kept.
void EditInPlace(const std::string& path) {
    std::string bytes = ReadBytes(path);
    for (char& c : bytes) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

class SameSizeEditTest : public FileRewriteTest, public ::testing::WithParamInterface<SameSizeCase> {};

TEST_P(SameSizeEditTest, IsToldByItsModificationTimeAndKept) {
    const SameSizeCase& c = GetParam();
    const std::string target = Path(c.file);
    WriteBytes(target, c.oldContent);
    if (c.hardLinked) fs::create_hard_link(target, Path("other name"));
    SetModificationTime(target, std::time(nullptr) - 3600);
    const ino_t inode = InodeOf(target);
    FolderPicture edited;
    SetBeforeReplaceHookForTesting([&](const std::string&) {
        EditInPlace(target);
        edited = PictureOf(folder.Path());
        std::erase_if(edited, [](const auto& entry) { return entry.first.front() == '.'; });
    });
    const FileResult r = WriteMapFile(OneRect(), target, c.type, "nav", "logo.gif");
    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.message, HasSubstr(target));
    EXPECT_THAT(r.message, HasSubstr(kChanged));
    ASSERT_NE(ReadBytes(target), c.oldContent) << "the edit did not change the file";
    EXPECT_EQ(ReadBytes(target).size(), c.oldContent.size());
    EXPECT_EQ(PictureOf(folder.Path()), edited);
    EXPECT_EQ(InodeOf(target), inode);
}

INSTANTIATE_TEST_SUITE_P(
    FileRewrite, SameSizeEditTest,
    ::testing::Values(SameSizeCase{"PageReplacedByRename", "page.htm", kPage, MapType::HTML, false},
                      SameSizeCase{"MapFileReplacedByRename", "old.map", kNcsaOld, MapType::NCSA, false},
                      SameSizeCase{"HardLinkedPageWrittenInPlace", "page.htm", kPage, MapType::HTML, true},
                      SameSizeCase{"HardLinkedMapFileWrittenInPlace", "old.map", kNcsaOld, MapType::NCSA, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- writers take turns ---------------------------------------------------------

// While another program holds the page's lock, a save waits for it, and then
// works on the page as that program left it.
TEST_F(FileRewriteTest, ASaveWaitsForTheLockAndThenReadsThePageAnew) {
    WriteBytes(Path("page.htm"), kPage);
    const int holder = ::open(Path("page.htm").c_str(), O_RDWR);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const pid_t saver = ::fork();
    if (saver == 0) {
        ::close(holder);  // the parent's descriptor keeps the lock
        const FileResult r = InsertMapIntoHtml(OneRect(), Path("page.htm"), "new", "logo.gif");
        ::_exit(r.ok ? 0 : 1);
    }
    // Long enough for a save that ignored the lock to have written the page.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(ReadBytes(Path("page.htm")), kPage) << "the save did not wait for the lock";
    AppendBytes(Path("page.htm"), "<p>added by the lock holder</p>\r\n");
    ::close(holder);
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string page = ReadBytes(Path("page.htm"));
    EXPECT_THAT(page, HasSubstr("<map name=\"new\">"));
    EXPECT_THAT(page, HasSubstr("<p>added by the lock holder</p>\r\n"));
}

TEST_F(FileRewriteTest, ALockHeldTooLongEndsTheWaitWithAMessage) {
    WriteBytes(Path("page.htm"), kPage);
    const int holder = ::open(Path("page.htm").c_str(), O_RDWR);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    FileRewrite rewrite(Path("page.htm"), std::chrono::milliseconds(100));
    const FileResult opened = rewrite.Open();
    ::close(holder);
    EXPECT_FALSE(opened.ok);
    EXPECT_THAT(opened.message, HasSubstr(Path("page.htm")));
    EXPECT_THAT(opened.message, HasSubstr("kept it locked for 0.1 seconds"));
    EXPECT_FALSE(rewrite.Exists());
    EXPECT_EQ(ReadBytes(Path("page.htm")), kPage);
}

// --- hard links -------------------------------------------------------------------

struct HardLinkCase {
    const char* name;
    MapType type;
    std::string oldContent;
};

void PrintTo(const HardLinkCase& c, std::ostream* os) { *os << c.name; }

class HardLinkTest : public FileRewriteTest, public ::testing::WithParamInterface<HardLinkCase> {};

TEST_P(HardLinkTest, BothNamesSeeTheNewContentAndNoOtherFileRemains) {
    const HardLinkCase& c = GetParam();
    WriteBytes(Path("target"), c.oldContent);
    ::chmod(Path("target").c_str(), 0640);
    fs::create_hard_link(Path("target"), Path("other name"));
    const ino_t inode = InodeOf(Path("target"));
    ASSERT_TRUE(WriteMapFile(OneRect(), Path("target"), c.type, "nav", "logo.gif").ok);
    EXPECT_EQ(InodeOf(Path("target")), inode);
    EXPECT_EQ(InodeOf(Path("other name")), inode);
    const std::string written = ReadBytes(Path("target"));
    EXPECT_NE(written, c.oldContent);
    EXPECT_THAT(written, HasSubstr("1,2"));
    EXPECT_EQ(ReadBytes(Path("other name")), written);
    EXPECT_EQ(testing::ModeOf(Path("target")), 0640u);
    EXPECT_EQ(fs::hard_link_count(Path("target")), 2u);
    EXPECT_EQ(PictureOf(folder.Path()).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    FileRewrite, HardLinkTest,
    ::testing::Values(HardLinkCase{"Page", MapType::HTML, kPage},
                      // A shorter new content: the rest of the old one must go.
                      HardLinkCase{"LongMapFile", MapType::NCSA, std::string(5000, '#') + "\r\n"},
                      HardLinkCase{"ShortMapFile", MapType::CERN, "x\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A full disk while a hard-linked file is written in place: the old bytes go
// back, the copy beside it is removed, and the message says both.
TEST_F(FileRewriteTest, AHardLinkedFileThatCannotTakeItsNewContentGetsItsOldOneBack) {
    WriteBytes(Path("old.map"), kNcsaOld);
    fs::create_hard_link(Path("old.map"), Path("same.map"));
    MapModel big;
    for (int i = 0; i < 100; ++i) big.HotSpots.push_back(OneRect().HotSpots[0]);
    const FolderPicture before = PictureOf(folder.Path());
    // The limit lets the copy of the old bytes be written, but not the longer new content.
    const testing::ChildResult r = testing::RunInChild(testing::FileSizeLimit(kNcsaOld.size()), [&] {
        return WriteMapFile(big, Path("old.map"), MapType::NCSA, "", "logo.gif");
    });
    ASSERT_TRUE(r.ran);
    EXPECT_FALSE(r.result.ok);
    EXPECT_THAT(r.result.message, HasSubstr(Path("old.map")));
    EXPECT_THAT(r.result.message, HasSubstr(std::strerror(EFBIG)));
    EXPECT_THAT(r.result.message, HasSubstr("given back its old content"));
    EXPECT_EQ(PictureOf(folder.Path()), before);
    EXPECT_EQ(InodeOf(Path("old.map")), InodeOf(Path("same.map")));
}

// --- a shell's file size limit ------------------------------------------------------

// `ulimit -f` as a user's shell sets it: SIGXFSZ left at its default, which
// ends a process that writes past the limit. A save is then refused like on
// a full disk, for a file replaced by a new one and one written in place, and
// the signal is back at its default afterwards.
class SizeLimitTest : public FileRewriteTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SizeLimitTest, ASaveThatWouldPassTheLimitIsRefusedAndLeavesNothingBehind) {
    const bool hardLinked = GetParam();
    WriteBytes(Path("old.map"), kNcsaOld);
    if (hardLinked) fs::create_hard_link(Path("old.map"), Path("same.map"));
    MapModel big;
    for (int i = 0; i < 100; ++i) big.HotSpots.push_back(OneRect().HotSpots[0]);
    const FolderPicture before = PictureOf(folder.Path());
    const auto shellLimit = [] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{kNcsaOld.size(), kNcsaOld.size()};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    const testing::ChildResult r = testing::RunInChildWithNote(shellLimit, [&](std::string& note) {
        const FileResult saved = WriteMapFile(big, Path("old.map"), MapType::NCSA, "", "logo.gif");
        struct sigaction now {};
        ::sigaction(SIGXFSZ, nullptr, &now);
        note = now.sa_handler == SIG_DFL ? "default" : "changed";
        return saved;
    });
    ASSERT_TRUE(r.ran) << "the save ended the process";
    EXPECT_FALSE(r.result.ok);
    EXPECT_THAT(r.result.message, HasSubstr(Path("old.map")));
    EXPECT_THAT(r.result.message, HasSubstr(std::strerror(EFBIG)));
    EXPECT_EQ(r.note, "default");
    EXPECT_EQ(PictureOf(folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(FileRewrite, SizeLimitTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WrittenInPlace" : "ReplacedByRename"; });

// --- the unit itself --------------------------------------------------------------

TEST_F(FileRewriteTest, AMissingFileIsNoFailureToOpenAndIsCreatedAtTheReplacement) {
    FileRewrite rewrite(Path("new.map"));
    ASSERT_TRUE(rewrite.Open().ok);
    EXPECT_FALSE(rewrite.Exists());
    EXPECT_FALSE(rewrite.Read().ok);
    ASSERT_TRUE(rewrite.Replace({"a", "", "bc"}).ok);
    EXPECT_EQ(ReadBytes(Path("new.map")), "abc");
    EXPECT_EQ(PictureOf(folder.Path()).size(), 1u);
}

TEST_F(FileRewriteTest, TheBytesReadAreTheFilesAndMayMakeUpTheNewContent) {
    WriteBytes(Path("f"), "0123456789");
    FileRewrite rewrite(Path("f"));
    ASSERT_TRUE(rewrite.Open().ok);
    ASSERT_TRUE(rewrite.Read().ok);
    const std::string_view old(rewrite.Bytes());
    EXPECT_EQ(old, "0123456789");
    ASSERT_TRUE(rewrite.Replace({old.substr(0, 3), "-", old.substr(7)}).ok);
    EXPECT_EQ(ReadBytes(Path("f")), "012-789");
}

TEST_F(FileRewriteTest, AFileOneMayWriteButNotReadCanStillBeReplacedAsAWhole) {
    WriteBytes(Path("w.map"), kNcsaOld);
    ::chmod(Path("w.map").c_str(), 0222);
    ::chmod(folder.Path().c_str(), 0777);
    const testing::ChildResult r = testing::RunWhereModesCount(
        [&] { return WriteMapFile(OneRect(), Path("w.map"), MapType::NCSA, "", "logo.gif"); });
    if (!r.restricted) GTEST_SKIP() << "this system lets no process take on the restriction the test needs";
    ASSERT_TRUE(r.ran);
    EXPECT_TRUE(r.result.ok) << r.result.message;
    EXPECT_EQ(ReadBytes(Path("w.map")), kNcsaNew);
}

}  // namespace
}  // namespace quorvel
