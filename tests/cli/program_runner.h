// Running the built quorvel-map as a process, in a scratch folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/byte_files.h"

namespace quorvel::cli::testing {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline QStringList ArgumentList(const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args) list << QString::fromStdString(a);
    return list;
}

// Waits for a started program to end and takes its status and output. A run
// that has not ended after `timeoutMs` is killed and fails the test.
inline ProgramRun WaitForProgramEnd(QProcess& process, int timeoutMs = 60000) {
    ProgramRun run;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "quorvel-map did not end normally";
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// Runs the program with `args` in `workDir`, `input` on its standard input. A
// run that has not ended after `timeoutMs` is killed and fails the test.
// `inChild`, when given, runs in the child before the program starts (to set a
// resource limit).
inline ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& input, const fs::path& workDir,
                             int timeoutMs = 60000, const std::function<void()>& inChild = {}) {
    QProcess process;
    if (inChild) process.setChildProcessModifier(inChild);
    process.setProgram(QStringLiteral(QUORVEL_MAP_PROGRAM));
    process.setArguments(ArgumentList(args));
    process.setWorkingDirectory(QString::fromStdString(workDir.string()));
    process.start();
    if (!process.waitForStarted(30000)) {
        ADD_FAILURE() << "quorvel-map did not start";
        return {};
    }
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    return WaitForProgramEnd(process, timeoutMs);
}

using ::quorvel::testing::ReadBytes;
using ::quorvel::testing::WriteBytes;

// The names of the files in a folder, sorted.
inline std::vector<std::string> FolderListing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A test with its own scratch folder, removed afterwards.
class ProgramTest : public ::testing::Test {
protected:
    QTemporaryDir scratch_;

    fs::path Dir() const { return fs::path(scratch_.path().toStdString()); }
    fs::path Put(const std::string& name, const std::string& bytes) const {
        const fs::path path = Dir() / name;
        WriteBytes(path, bytes);
        return path;
    }
    ProgramRun Run(const std::vector<std::string>& args, const std::string& input = {}, int timeoutMs = 60000) const {
        return RunProgram(args, input, Dir(), timeoutMs);
    }
};

}  // namespace quorvel::cli::testing
