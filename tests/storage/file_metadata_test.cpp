// A saved file stays what it was besides its bytes: its extended attributes
// and ACLs, its owner and group, also when another member of its group saves
// it, and in a sticky folder. Set up with the real tools (setfattr, setfacl)
// and run by other users, which needs the superuser; the tests skip without.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "storage/file_rewrite.h"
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

constexpr uid_t kOwner = 1001;
constexpr uid_t kOtherMember = 1002;
constexpr gid_t kSharedGroup = 1500;

const std::string& kPage = testing::kPageWithEmptyNavMap;

MapModel OneRect() {
    MapModel doc;
    HotSpot h;
    h.Kind = HotSpotKind::Rectangle;
    h.Coords = {1, 2, 3, 4};
    h.URL = "a.htm";
    doc.HotSpots.push_back(h);
    return doc;
}

FileResult SavePage(const std::string& page) { return InsertMapIntoHtml(OneRect(), page, "nav", "logo.gif"); }

// The standard output of a shell command, or nothing when it failed.
std::optional<std::string> Output(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    char buffer[512];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// Every extended attribute of the file, ACLs included, as getfattr shows them.
std::string AttributesOf(const std::string& path) {
    return Output("getfattr --absolute-names -d -m - -e hex " + Quoted(path)).value_or("(getfattr failed)");
}

struct stat StatusOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// The child takes on the user `uid` with `gid` as its group and `groups` as
// its further groups.
std::function<bool()> AsUser(uid_t uid, gid_t gid, std::vector<gid_t> groups = {}) {
    return [=] {
        return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
    };
}

class FileMetadataTest : public testing::ScratchFolderTest {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "making files of other users and running as them needs the superuser";
        ::chmod(folder.Path().c_str(), 0755);  // the other users reach the folders inside
    }

    // A folder of its own inside the scratch folder, with owner, group and mode.
    std::string Folder(uid_t uid, gid_t gid, mode_t mode) {
        const std::string shared = Path("shared");
        fs::create_directory(shared);
        ::chown(shared.c_str(), uid, gid);
        ::chmod(shared.c_str(), mode);
        return shared;
    }

    static std::string PageIn(const std::string& place, uid_t uid, gid_t gid, mode_t mode) {
        const std::string page = place + "/page.htm";
        WriteBytes(page, kPage);
        ::chown(page.c_str(), uid, gid);
        ::chmod(page.c_str(), mode);
        return page;
    }

    // A command that sets something up on `path`; the test skips when the
    // tool or the file system cannot.
    static void SetUpWith(const std::string& command, const std::string& path) {
        if (!Output(command + " " + Quoted(path))) {
            GTEST_SKIP() << "\"" << command << "\" is missing or this file system does not take it";
        }
    }
};

// --- extended attributes and ACLs ----------------------------------------------

struct AttributeCase {
    const char* name;
    std::string setUp;  // run on the page
    bool byOwner;       // saved by the page's owner rather than the superuser
};

void PrintTo(const AttributeCase& c, std::ostream* os) { *os << c.name; }

class AttributeTest : public FileMetadataTest, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(AttributeTest, TheReplacedFileKeepsThemAll) {
    const AttributeCase& c = GetParam();
    const std::string place = Folder(kOwner, kOwner, 0755);
    const std::string page = PageIn(place, kOwner, kOwner, 0644);
    SetUpWith(c.setUp, page);
    if (IsSkipped()) return;
    const std::string before = AttributesOf(page);
    const struct stat old = StatusOf(page);
    const ChildResult r = testing::RunInChild(c.byOwner ? AsUser(kOwner, kOwner) : std::function<bool()>([] { return true; }),
                                              [&] { return SavePage(page); });
    ASSERT_TRUE(r.ran);
    ASSERT_TRUE(r.result.ok) << r.result.message;
    EXPECT_THAT(ReadBytes(page), HasSubstr("coords=\"1,2,3,4\""));
    // A new file took the page's place, so the attributes were carried over.
    const struct stat after = StatusOf(page);
    EXPECT_NE(after.st_ino, old.st_ino);
    EXPECT_EQ(AttributesOf(page), before);
    EXPECT_EQ(after.st_uid, kOwner);
    EXPECT_EQ(after.st_mode, old.st_mode);
    EXPECT_EQ(PictureOf(place).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    FileMetadata, AttributeTest,
    ::testing::Values(AttributeCase{"UserAttributeSavedByTheSuperuser", "setfattr -n user.origin -v site", false},
                      AttributeCase{"UserAttributeSavedByTheOwner", "setfattr -n user.origin -v site", true},
                      // The web server's user may read the page.
                      AttributeCase{"AclSavedByTheSuperuser", "setfacl -m u:33:r", false},
                      AttributeCase{"AclSavedByTheOwner", "setfacl -m u:33:r,g:1500:rw", true},
                      AttributeCase{"AclAndAttributeTogether",
                                    "sh -c 'setfacl -m u:33:r \"$0\" && setfattr -n user.a -v 1 \"$0\"'", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A new file inherits its folder's default ACL; the page it replaces had none
// and must not gain one.
TEST_F(FileMetadataTest, AFolderDefaultAclIsNotAddedToAPageThatHadNone) {
    const std::string place = Folder(0, 0, 0755);
    const std::string page = PageIn(place, 0, 0, 0644);
    SetUpWith("setfacl -d -m u:33:rwx", place);
    if (IsSkipped()) return;
    const std::string before = AttributesOf(page);
    ASSERT_TRUE(SavePage(page).ok);
    EXPECT_EQ(AttributesOf(page), before);
    EXPECT_EQ(StatusOf(page).st_mode & 07777, 0644u);
}

// --- owner and group ------------------------------------------------------------

// A page of one user saved by another, in a folder both may write.
struct SharedCase {
    const char* name;
    gid_t folderGroup;
    mode_t folderMode;
    gid_t pageGroup;
    mode_t pageMode;
    uid_t saver;
    std::vector<gid_t> saverGroups;
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }

class SharedFolderTest : public FileMetadataTest, public ::testing::WithParamInterface<SharedCase> {};

TEST_P(SharedFolderTest, ThePageKeepsItsOwnerGroupAndMode) {
    const SharedCase& c = GetParam();
    const std::string place = Folder(0, c.folderGroup, c.folderMode);
    const std::string page = PageIn(place, kOwner, c.pageGroup, c.pageMode);
    const ChildResult r =
        testing::RunInChild(AsUser(c.saver, c.saver, c.saverGroups), [&] { return SavePage(page); });
    ASSERT_TRUE(r.ran);
    ASSERT_TRUE(r.result.ok) << r.result.message;
    EXPECT_THAT(ReadBytes(page), HasSubstr("coords=\"1,2,3,4\""));
    const struct stat after = StatusOf(page);
    EXPECT_EQ(after.st_uid, kOwner);
    EXPECT_EQ(after.st_gid, c.pageGroup);
    EXPECT_EQ(after.st_mode & 07777, c.pageMode);
    // Written in place: the copy of the old bytes kept meanwhile is gone.
    EXPECT_EQ(PictureOf(place).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    FileMetadata, SharedFolderTest,
    ::testing::Values(
        SharedCase{"SharedGroup", kSharedGroup, 0775, kSharedGroup, 0664, kOtherMember, {kSharedGroup}},
        SharedCase{"SetGroupIdFolder", kSharedGroup, 02775, kSharedGroup, 0664, kOtherMember, {kSharedGroup}},
        // Another user's page that everyone may write, as in /tmp.
        SharedCase{"StickyFolder", 0, 01777, kOwner, 0666, kOtherMember, {}},
        // The owner's own page, given a group the owner is not in: a new
        // file could not have that group.
        SharedCase{"GroupTheOwnerIsNotIn", 0, 0777, kSharedGroup, 0644, kOwner, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Written in place to keep its owner, a page that another program changes
// meanwhile is left as that program left it, and the message says why the page
// was being written in place.
TEST_F(FileMetadataTest, APageWrittenInPlaceToKeepItsOwnerIsStillLeftToAnotherProgramsChange) {
    const std::string place = Folder(0, kSharedGroup, 0775);
    const std::string page = PageIn(place, kOwner, kSharedGroup, 0664);
    const std::string theirs = kPage + "<p>added meanwhile</p>\r\n";
    const ChildResult r = testing::RunInChild(AsUser(kOtherMember, kOtherMember, {kSharedGroup}), [&] {
        SetBeforeReplaceHookForTesting([&](const std::string&) { WriteBytes(page, theirs); });
        return SavePage(page);
    });
    ASSERT_TRUE(r.ran);
    EXPECT_FALSE(r.result.ok);
    EXPECT_THAT(r.result.message, HasSubstr(page));
    EXPECT_THAT(r.result.message, HasSubstr("another program changed it"));
    EXPECT_THAT(r.result.message, HasSubstr("written in place rather than replaced, since a new file in its place "
                                            "could not keep its owner (user 1001)"));
    EXPECT_EQ(ReadBytes(page), theirs);
    EXPECT_EQ(PictureOf(place).size(), 1u);
}

// A page one may write but not read cannot be written in place (its old
// bytes could not be kept) and is replaced as a whole: its owner cannot be
// kept by another user, but its group is, tried alone when the pair is refused.
TEST_F(FileMetadataTest, AWriteOnlyPageReplacedByAnotherMemberKeepsItsGroup) {
    const std::string place = Folder(0, kSharedGroup, 0775);
    const std::string page = PageIn(place, kOwner, kSharedGroup, 0620);
    // The warning of the save comes back as the child's note.
    const ChildResult r = testing::RunInChildWithNote(AsUser(kOtherMember, kOtherMember, {kSharedGroup}),
                                                      [&](std::string& note) {
                                                          FileResult written =
                                                              WriteMapFile(OneRect(), page, MapType::NCSA, "", "logo.gif");
                                                          note = written.warning;
                                                          return written;
                                                      });
    ASSERT_TRUE(r.ran);
    ASSERT_TRUE(r.result.ok) << r.result.message;
    EXPECT_EQ(ReadBytes(page), "rect a.htm 1,2 3,4 \r\n");
    // The owner could not be kept, and the save says so.
    EXPECT_THAT(r.note, HasSubstr(page));
    EXPECT_THAT(r.note, HasSubstr("could not keep its owner"));
    EXPECT_THAT(r.note, HasSubstr("cannot be read"));
    const struct stat after = StatusOf(page);
    EXPECT_EQ(after.st_uid, kOtherMember);
    EXPECT_EQ(after.st_gid, kSharedGroup);
    EXPECT_EQ(after.st_mode & 07777, 0620u);
    EXPECT_EQ(PictureOf(place).size(), 1u);
}

// Another user's page in a sticky folder that one may write but not read: it
// can neither be replaced there nor written in place (its old bytes could not
// be kept), and the message says that the sticky folder is why.
TEST_F(FileMetadataTest, StickyFolderThatForbidsTheReplacementIsNamedInTheMessage) {
    const std::string place = Folder(0, 0, 01777);
    const std::string page = PageIn(place, kOwner, kOwner, 0622);
    const FolderPicture before = PictureOf(place);
    const ChildResult r = testing::RunInChild(AsUser(kOtherMember, kOtherMember), [&] {
        return WriteMapFile(OneRect(), page, MapType::NCSA, "", "logo.gif");
    });
    ASSERT_TRUE(r.ran);
    EXPECT_FALSE(r.result.ok);
    EXPECT_THAT(r.result.message, HasSubstr(page));
    EXPECT_THAT(r.result.message, HasSubstr("is sticky"));
    EXPECT_THAT(r.result.message, HasSubstr("only the file's owner"));
    EXPECT_EQ(PictureOf(place), before);
}

}  // namespace
}  // namespace quorvel
