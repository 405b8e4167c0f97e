// quorvel-map writing files where a write can go wrong: a full disk (a file
// size limit under `ulimit -f`, also with SIGXFSZ at its default), a page of a
// shared group saved by another member, and eight writers into one page at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QProcess>

#include <memory>
#include <string>
#include <vector>

#include "cli/program_runner.h"

namespace quorvel::cli::testing {
namespace {

const std::string kPage = "<HTML>\r\n<body>\r\n<map name=\"nav\">\r\n</map>\r\n</body>\r\n</HTML>\r\n";

std::string MapJson(const std::string& url) {
    return R"({"hotspots":[{"kind":"rect","coords":[1,2,3,4],"url":")" + url + R"("}]})";
}

// The program started with `args`, under a shell that first ignores SIGXFSZ
// and limits the size of the files it writes to nothing, as a full disk does.
QProcess* StartUnderNoFileSize(const std::vector<std::string>& args, const fs::path& workDir) {
    auto* process = new QProcess;
    QStringList list{QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$@\""),
                     QStringLiteral(QUORVEL_MAP_PROGRAM)};
    list += ArgumentList(args);
    process->setProgram(QStringLiteral("/bin/sh"));
    process->setArguments(list);
    process->setWorkingDirectory(QString::fromStdString(workDir.string()));
    return process;
}

// Hands `input` to a started program and closes its standard input.
void Feed(QProcess& process, const std::string& input) {
    if (!process.waitForStarted(30000)) ADD_FAILURE() << "the program did not start";
    // Without an event loop the bytes only reach the program while it is waited for.
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.waitForBytesWritten(30000);
    process.closeWriteChannel();
    process.waitForBytesWritten(30000);
}

struct FullDiskCase {
    std::string type;
    std::string file;
    std::string oldContent;  // empty: a new file
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.type << " " << c.file; }

class CliFullDiskTest : public ProgramTest, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(CliFullDiskTest, WriteEndsWithStatusOneAndTheReasonAndLeavesTheFile) {
    const FullDiskCase& c = GetParam();
    if (!c.oldContent.empty()) Put(c.file, c.oldContent);
    const auto before = FolderListing(Dir());
    std::unique_ptr<QProcess> process(
        StartUnderNoFileSize({"write", "--type", c.type, "--map", "nav", "-o", c.file}, Dir()));
    process->start();
    Feed(*process, MapJson("n.htm"));
    const ProgramRun r = WaitForProgramEnd(*process);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("quorvel-map: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
    EXPECT_EQ(FolderListing(Dir()), before);
    if (!c.oldContent.empty()) {
        EXPECT_EQ(ReadBytes(Dir() / c.file), c.oldContent);
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, CliFullDiskTest,
                         ::testing::Values(FullDiskCase{"ncsa", "m.map", "rect old.htm 1,1 2,2 \r\n"},
                                           FullDiskCase{"cern", "m.map", "rect (1,1) (2,2) old.htm\r\n"},
                                           FullDiskCase{"html", "new.htm", ""},
                                           FullDiskCase{"html", "page.htm", kPage}),
                         [](const auto& info) { return info.param.type + (info.param.oldContent.empty() ? "New" : "Old"); });

// A shell's file size limit as a user has it: `ulimit -f 2` (a few hundred
// bytes at most, whichever block size the shell counts in) with SIGXFSZ at
// its default, not trapped, so that a program that writes past the limit is
// ended by the signal unless it ignores it. The old file is small enough to be
// copied under the limit; its new content is not.
struct ShellLimitCase {
    const char* name;
    std::string type;
    std::string file;
    std::string oldContent;
    bool hardLinked;  // written in place rather than replaced
};

void PrintTo(const ShellLimitCase& c, std::ostream* os) { *os << c.name; }

class ShellFileSizeLimitTest : public ProgramTest, public ::testing::WithParamInterface<ShellLimitCase> {};

TEST_P(ShellFileSizeLimitTest, ASaveThatGrowsTheFileEndsWithTheReasonAndLeavesItAsItWas) {
    const ShellLimitCase& c = GetParam();
    Put(c.file, c.oldContent);
    if (c.hardLinked) fs::create_hard_link(Dir() / c.file, Dir() / "same name");
    const auto before = FolderListing(Dir());
    std::string hotSpots;
    for (int i = 0; i < 100; ++i) {
        hotSpots += std::string(i ? "," : "") + R"({"kind":"rect","coords":[1,2,3,4],"url":"page)" +
                    std::to_string(i) + R"(.htm"})";
    }
    QProcess process;
    process.setChildProcessModifier([] { ::signal(SIGXFSZ, SIG_DFL); });
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments(QStringList{QStringLiteral("-c"), QStringLiteral("ulimit -f 2; exec \"$0\" \"$@\""),
                                     QStringLiteral(QUORVEL_MAP_PROGRAM)} +
                         ArgumentList({"write", "--type", c.type, "--map", "nav", "-o", c.file}));
    process.setWorkingDirectory(QString::fromStdString(Dir().string()));
    process.start();
    Feed(process, R"({"hotspots":[)" + hotSpots + "]}");
    const ProgramRun r = WaitForProgramEnd(process);
    EXPECT_EQ(r.status, 1) << "a status of 153 is the end by SIGXFSZ";
    EXPECT_EQ(r.err.rfind("quorvel-map: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
    EXPECT_EQ(FolderListing(Dir()), before) << "a work file was left behind";
    EXPECT_EQ(ReadBytes(Dir() / c.file), c.oldContent);
    if (c.hardLinked) {
        EXPECT_EQ(ReadBytes(Dir() / "same name"), c.oldContent);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ShellFileSizeLimitTest,
    ::testing::Values(ShellLimitCase{"PageReplacedByANewFile", "html", "page.htm", kPage, false},
                      ShellLimitCase{"HardLinkedPageWrittenInPlace", "html", "page.htm", kPage, true},
                      ShellLimitCase{"MapFileReplacedByANewFile", "ncsa", "m.map", "rect old.htm 1,1 2,2 \r\n", false},
                      ShellLimitCase{"HardLinkedMapFileWrittenInPlace", "ncsa", "m.map", "rect old.htm 1,1 2,2 \r\n",
                                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// A page of one member of a shared group (mode 664), saved by another member
// through `setpriv`, keeps its owner, group and mode, so that both may go on
// writing it; in a set-group-ID folder as well.
class SharedGroupTest : public ProgramTest, public ::testing::WithParamInterface<mode_t> {};

TEST_P(SharedGroupTest, APageSavedByAnotherMemberKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's page and running as a third needs the superuser";
    if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv (util-linux) is missing";
    constexpr uid_t kOwner = 1001;
    constexpr uid_t kSaver = 1002;
    constexpr gid_t kGroup = 1500;
    ::chmod(Dir().c_str(), 0755);
    const fs::path folder = Dir() / "shared";
    fs::create_directory(folder);
    ::chown(folder.c_str(), 0, kGroup);
    ::chmod(folder.c_str(), GetParam());
    const fs::path page = folder / "page.htm";
    WriteBytes(page, kPage);
    ::chown(page.c_str(), kOwner, kGroup);
    ::chmod(page.c_str(), 0664);

    QProcess process;
    process.setProgram(QStringLiteral("/usr/bin/setpriv"));
    process.setArguments(QStringList{QStringLiteral("--reuid=%1").arg(kSaver), QStringLiteral("--regid=%1").arg(kSaver),
                                     QStringLiteral("--groups=%1").arg(kGroup), QStringLiteral(QUORVEL_MAP_PROGRAM)} +
                         ArgumentList({"write", "--type", "html", "--map", "nav", "-o", "page.htm"}));
    process.setWorkingDirectory(QString::fromStdString(folder.string()));
    process.start();
    Feed(process, MapJson("n.htm"));
    const ProgramRun r = WaitForProgramEnd(process);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(ReadBytes(page).find("href=\"n.htm\""), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(page.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kOwner);
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"page.htm"});
}

INSTANTIATE_TEST_SUITE_P(Cli, SharedGroupTest, ::testing::Values(0775, 02775),
                         [](const auto& info) { return info.param == 0775 ? "GroupFolder" : "SetGroupIdFolder"; });

// Eight writers of different maps into one page, started together: each either
// has its map in the page or is told that it is not, and the page keeps the
// rest of its bytes.
TEST_F(ProgramTest, EightWritersIntoOnePageAllKeepTheirMapsOrAreTold) {
    // A page of some size, so that the writers' reads and writes overlap.
    std::string page = kPage;
    const std::string filler = "<p>" + std::string(1000, 'x') + "</p>\r\n";
    std::string body;
    for (int i = 0; i < 10000; ++i) body += filler;
    page.insert(page.find("</body>"), body);
    Put("page.htm", page);

    constexpr int kWriters = 8;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < kWriters; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral(QUORVEL_MAP_PROGRAM));
        process->setArguments({"write", "--type", "html", "-o", "page.htm", "--map", QString("m%1").arg(i),
                               "--picture", "p.gif"});
        process->setWorkingDirectory(QString::fromStdString(Dir().string()));
        process->start();
        writers.push_back(std::move(process));
    }
    // Each writer reads its map first: with every one started before any gets
    // its map, they all go for the page at about the same moment.
    for (auto& writer : writers) Feed(*writer, MapJson("u.htm"));
    std::vector<ProgramRun> runs;
    for (auto& writer : writers) runs.push_back(WaitForProgramEnd(*writer));

    // Each map that went in stands on the lines right after <body>; taking
    // them all out again must give back the page.
    std::string result = ReadBytes(Dir() / "page.htm");
    for (int i = 0; i < kWriters; ++i) {
        const std::string name = "m" + std::to_string(i);
        const std::string inserted =
            "\n<img src=\"p.gif\" usemap=\"#" + name + "\">\r\n<map name=\"" + name + "\">\r\n";
        const std::size_t at = result.find(inserted);
        const ProgramRun& r = runs[static_cast<std::size_t>(i)];
        if (r.status == 0) {
            ASSERT_NE(at, std::string::npos) << name << " was reported written but is not in the page";
            const std::size_t end = result.find("</map>\r\n", at) + 8;
            result.erase(at + 1, end - at - 1);  // the line break before it is the line above's
            EXPECT_EQ(result.find("<map name=\"" + name + "\">"), std::string::npos) << name << " is in the page twice";
        } else {
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(r.err.find("another program"), std::string::npos) << r.err;
            EXPECT_EQ(at, std::string::npos) << name << " was reported not written but is in the page";
        }
    }
    EXPECT_TRUE(result == page) << "the page lost or gained bytes besides the maps";
    EXPECT_EQ(FolderListing(Dir()), std::vector<std::string>{"page.htm"});
}

}  // namespace
}  // namespace quorvel::cli::testing
