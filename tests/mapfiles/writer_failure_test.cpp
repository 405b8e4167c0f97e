// What the writer does when a file cannot be read or written: the target and
// every other file stay exactly as they were, and the message names the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>

#include "mapfiles/map_writer.h"
#include "mapfiles/writer_scratch.h"

namespace quorvel {
namespace {

using ::testing::HasSubstr;
using testing::ChildResult;
using testing::FolderPicture;
using testing::PictureOf;
using testing::ReadBytes;
using testing::WriteBytes;
namespace fs = std::filesystem;

MapModel OneCircle() {
    MapModel doc;
    HotSpot h;
    h.Kind = HotSpotKind::Circle;
    h.Coords = {50, 50, 53, 54};
    h.URL = "c.htm";
    doc.HotSpots.push_back(h);
    doc.DefaultURL = "home.htm";
    return doc;
}

const std::string& kPage = testing::kPageWithEmptyNavMap;

class WriterFailureTest : public testing::ScratchFolderTest {
protected:
    // The message part that names the scratch folder as the reason.
    std::string FolderRefusal() const {
        return "its folder \"" + fs::canonical(folder.Path()).string() + "\" does not accept ";
    }

    // The result of a save that must fail, with the folder unchanged.
    void ExpectRefused(const ChildResult& r, const FolderPicture& before, const std::string& named) {
        if (!r.restricted) GTEST_SKIP() << "this system lets no process take on the restriction the test needs";
        ASSERT_TRUE(r.ran) << "the child process ended without reporting back";
        EXPECT_FALSE(r.result.ok);
        EXPECT_THAT(r.result.message, HasSubstr(named));
        EXPECT_EQ(PictureOf(folder.Path()), before);
    }

    // A save that must fail with the target's mode and its folder's set so,
    // in a process for which the modes count; the folder stays unchanged.
    ChildResult ExpectRefusedUnderModes(const std::string& target, mode_t targetMode, mode_t folderMode,
                                        const std::function<FileResult()>& save) {
        ::chmod(target.c_str(), targetMode);
        ::chmod(folder.Path().c_str(), folderMode);
        const FolderPicture before = PictureOf(folder.Path());
        const ChildResult r = testing::RunWhereModesCount(save);
        ExpectRefused(r, before, target);
        return r;
    }
};

TEST_F(WriterFailureTest, ReadOnlyPageIsLeftAlone) {
    WriteBytes(Path("page.htm"), kPage);
    // The folder itself accepts new files.
    ExpectRefusedUnderModes(Path("page.htm"), 0444, 0777,
                            [&] { return InsertMapIntoHtml(OneCircle(), Path("page.htm"), "nav", "logo.gif"); });
}

TEST_F(WriterFailureTest, UnreadablePageIsLeftAlone) {
    WriteBytes(Path("page.htm"), kPage);
    ExpectRefusedUnderModes(Path("page.htm"), 0222, 0777, [&] {
        return WriteMapFile(OneCircle(), Path("page.htm"), MapType::HTML, "nav", "logo.gif");
    });
}

TEST_F(WriterFailureTest, FolderThatRefusesNewFilesLeavesThePageAlone) {
    // The page itself may be written, but its folder takes no new file, so it
    // cannot be replaced in one step; writing over it in place is not an option.
    WriteBytes(Path("page.htm"), kPage);
    const ChildResult r = ExpectRefusedUnderModes(Path("page.htm"), 0666, 0555, [&] {
        return InsertMapIntoHtml(OneCircle(), Path("page.htm"), "nav", "logo.gif");
    });
    EXPECT_THAT(r.result.message, HasSubstr(FolderRefusal()));
}

TEST_F(WriterFailureTest, FolderThatRefusesNewFilesLeavesAMapFileAlone) {
    WriteBytes(Path("old.map"), "rect old 1,1 2,2 \r\n");
    const ChildResult r = ExpectRefusedUnderModes(Path("old.map"), 0666, 0555, [&] {
        return WriteMapFile(OneCircle(), Path("old.map"), MapType::NCSA, "", "logo.gif");
    });
    EXPECT_THAT(r.result.message, HasSubstr(FolderRefusal()));
}

TEST_F(WriterFailureTest, FolderThatRefusesNewFilesLeavesAHardLinkedPageAlone) {
    // Written in place, a page with two names still needs a copy of its old
    // bytes beside it while the new ones go in.
    WriteBytes(Path("page.htm"), kPage);
    fs::create_hard_link(Path("page.htm"), Path("other.htm"));
    const ChildResult r = ExpectRefusedUnderModes(Path("page.htm"), 0666, 0555, [&] {
        return InsertMapIntoHtml(OneCircle(), Path("page.htm"), "nav", "logo.gif");
    });
    EXPECT_THAT(r.result.message, HasSubstr(FolderRefusal()));
}

TEST_F(WriterFailureTest, FolderThatIsARegularFile) {
    WriteBytes(Path("notafolder"), "plain");
    const FolderPicture before = PictureOf(folder.Path());
    for (MapType type : {MapType::NCSA, MapType::CERN, MapType::HTML}) {
        const std::string target = Path("notafolder") + "/m.map";
        const FileResult r = WriteMapFile(OneCircle(), target, type, "nav", "logo.gif");
        EXPECT_FALSE(r.ok);
        EXPECT_THAT(r.message, HasSubstr(target));
    }
    EXPECT_EQ(PictureOf(folder.Path()), before);
}

TEST_F(WriterFailureTest, TargetThatIsAFolder) {
    fs::create_directory(Path("dir.htm"));
    const FolderPicture before = PictureOf(folder.Path());
    for (MapType type : {MapType::NCSA, MapType::HTML}) {
        const FileResult r = WriteMapFile(OneCircle(), Path("dir.htm"), type, "nav", "logo.gif");
        EXPECT_FALSE(r.ok);
        EXPECT_THAT(r.message, HasSubstr(Path("dir.htm")));
    }
    EXPECT_EQ(PictureOf(folder.Path()), before);
}

TEST_F(WriterFailureTest, FifoIsNeitherWaitedForNorReplaced) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
    const FolderPicture before = PictureOf(folder.Path());
    for (MapType type : {MapType::NCSA, MapType::CERN, MapType::HTML}) {
        const FileResult r = WriteMapFile(OneCircle(), Path("pipe"), type, "nav", "logo.gif");
        EXPECT_FALSE(r.ok);
        EXPECT_THAT(r.message, HasSubstr(Path("pipe")));
    }
    EXPECT_EQ(PictureOf(folder.Path()), before);
}

TEST_F(WriterFailureTest, PageThatVanishedIsNotCreatedAnew) {
    WriteBytes(Path("other.htm"), kPage);
    const FolderPicture before = PictureOf(folder.Path());
    const FileResult r = InsertMapIntoHtml(OneCircle(), Path("gone.htm"), "nav", "logo.gif");
    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.message, HasSubstr(Path("gone.htm")));
    EXPECT_EQ(PictureOf(folder.Path()), before);
}

TEST_F(WriterFailureTest, FullDiskLeavesThePageAndNoTemporaryFile) {
    // A file size limit makes every write past it fail, as a full disk does.
    const std::string page = kPage + std::string(64 * 1024, 'x');
    WriteBytes(Path("page.htm"), page);
    WriteBytes(Path("old.map"), std::string(64 * 1024, 'y'));
    const FolderPicture before = PictureOf(folder.Path());
    const auto limitFileSize = testing::FileSizeLimit(16 * 1024);
    const ChildResult intoPage = testing::RunInChild(
        limitFileSize, [&] { return InsertMapIntoHtml(OneCircle(), Path("page.htm"), "nav", "l.gif"); });
    ExpectRefused(intoPage, before, Path("page.htm"));
    EXPECT_THAT(intoPage.result.message, HasSubstr(std::strerror(EFBIG)));
    MapModel big;
    for (int i = 0; i < 2000; ++i) big.HotSpots.push_back(OneCircle().HotSpots[0]);
    const ChildResult map = testing::RunInChild(
        limitFileSize, [&] { return WriteMapFile(big, Path("old.map"), MapType::CERN, "", "l.gif"); });
    ExpectRefused(map, before, Path("old.map"));
    EXPECT_THAT(map.result.message, HasSubstr(std::strerror(EFBIG)));
}

// One file of each kind the writer writes, small enough for the write to stay
// in a buffer until the file is flushed: the save must fail, with the system's
// reason, and leave the file as it was (a new file: not there at all).
struct FullDiskCase {
    const char* name;
    MapType type;
    std::string oldContent;  // empty: the file does not exist yet
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

const FullDiskCase kFullDiskCases[] = {
    {"Ncsa", MapType::NCSA, "rect old.htm 1,1 2,2 \r\n"},
    {"Cern", MapType::CERN, "rect (1,1) (2,2) old.htm\r\n"},
    {"NewHtml", MapType::HTML, ""},
    {"Page", MapType::HTML, kPage},
};

class FullDiskTest : public WriterFailureTest, public ::testing::WithParamInterface<FullDiskCase> {
protected:
    // Writes the case's map to `target` and notes what the target then holds.
    static FileResult Save(const std::string& target, std::string& note) {
        const FileResult r = WriteMapFile(OneCircle(), target, GetParam().type, "nav", "logo.gif");
        note = fs::exists(target) ? ReadBytes(target) : "(no file)";
        return r;
    }
    std::string Before() const { return GetParam().oldContent.empty() ? "(no file)" : GetParam().oldContent; }
    void PutOldContent(const std::string& target) const {
        if (!GetParam().oldContent.empty()) WriteBytes(target, GetParam().oldContent);
    }
};

TEST_P(FullDiskTest, FileSizeLimitLeavesTheFileAsItWas) {
    const std::string target = Path("target");
    PutOldContent(target);
    const FolderPicture before = PictureOf(folder.Path());
    const ChildResult r = testing::RunInChildWithNote(testing::FileSizeLimit(0), [&](std::string& note) {
        return Save(target, note);
    });
    ExpectRefused(r, before, target);
    EXPECT_THAT(r.result.message, HasSubstr(std::strerror(EFBIG)));
    EXPECT_EQ(r.note, Before());
}

// A real file system that is full: a small tmpfs mounted in a mount namespace
// of the child's own, so that nothing outside the child ever sees it.
TEST_P(FullDiskTest, FullFileSystemLeavesTheFileAsItWas) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs the superuser";
    const std::string disk = Path("disk");
    fs::create_directory(disk);
    const std::string target = disk + "/target";
    const auto mountSmallDisk = [&] {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("quorvel-test", disk.c_str(), "tmpfs", 0, "size=64k") == 0;
    };
    const ChildResult r = testing::RunInChildWithNote(mountSmallDisk, [&](std::string& note) {
        PutOldContent(target);
        // Everything left is taken by one more file.
        const int filler = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'f');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        ::close(filler);
        const FolderPicture full = PictureOf(disk);
        const FileResult saved = Save(target, note);
        if (PictureOf(disk) != full) note += " (and the folder changed)";
        return saved;
    });
    if (!r.restricted) GTEST_SKIP() << "this system does not let the test mount a file system of its own";
    ASSERT_TRUE(r.ran) << "the child process ended without reporting back";
    EXPECT_FALSE(r.result.ok);
    EXPECT_THAT(r.result.message, HasSubstr(target));
    EXPECT_THAT(r.result.message, HasSubstr(std::strerror(ENOSPC)));
    EXPECT_EQ(r.note, Before());
}

INSTANTIATE_TEST_SUITE_P(Writer, FullDiskTest, ::testing::ValuesIn(kFullDiskCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Changes the current folder for one test and goes back afterwards.
class CurrentFolder {
public:
    explicit CurrentFolder(const fs::path& to) : saved_(fs::current_path()) { fs::current_path(to); }
    ~CurrentFolder() { fs::current_path(saved_); }

private:
    fs::path saved_;
};

TEST_F(WriterFailureTest, FilesUnderTheOldTemporaryNamesAreNeverTouched) {
    // Links planted in the current folder under the names an insertion once
    // used for its work files, pointing at files that must not change, and a
    // user's own files of those names beside the page.
    fs::create_directory(Path("cwd"));
    fs::create_directory(Path("site"));
    WriteBytes(Path("victim1"), "keep me 1");
    WriteBytes(Path("victim2"), "keep me 2");
    fs::create_symlink(Path("victim1"), Path("cwd/$$$$$$.$$$"));
    fs::create_symlink(Path("victim2"), Path("cwd/$$map$$.$$$"));
    WriteBytes(Path("site/$$$$$$.$$$"), "user file 1");
    WriteBytes(Path("site/$$map$$.$$$"), "user file 2");
    WriteBytes(Path("site/page.htm"), kPage);
    const FolderPicture top = PictureOf(folder.Path());
    const FolderPicture cwd = PictureOf(Path("cwd"));
    FolderPicture site = PictureOf(Path("site"));

    {
        CurrentFolder here(Path("cwd"));
        ASSERT_TRUE(InsertMapIntoHtml(OneCircle(), Path("site/page.htm"), "nav", "logo.gif").ok);
        ASSERT_TRUE(InsertMapIntoHtml(OneCircle(), "../site/page.htm", "new", "logo.gif").ok);
        ASSERT_TRUE(WriteMapFile(OneCircle(), "../site/n.map", MapType::NCSA, "", "logo.gif").ok);
    }
    EXPECT_EQ(PictureOf(folder.Path()), top);
    EXPECT_EQ(PictureOf(Path("cwd")), cwd);
    FolderPicture siteAfter = PictureOf(Path("site"));
    EXPECT_NE(siteAfter["page.htm"], site["page.htm"]);
    EXPECT_EQ(siteAfter.erase("n.map"), 1u);
    siteAfter.erase("page.htm");
    site.erase("page.htm");
    EXPECT_EQ(siteAfter, site);
}

}  // namespace
}  // namespace quorvel
