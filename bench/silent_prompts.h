// The window's questions for the benchmarks that drive a real main window: no
// question is expected, so each is answered the quiet way, and an error, which
// would hold up the measurement, ends the run with its text.
#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "shell/user_prompts.h"

namespace quorvel::bench {

class SilentPrompts : public UserPrompts {
public:
    Answer Confirm(const QString&) override { return Answer::No; }
    SizeAnswer AskAboutMapSize(const QString&) override { return SizeAnswer::Cancel; }
    bool WarnYesNo(const QString&) override { return false; }
    void ShowWarning(const QString&) override {}
    void ShowError(const QString& text) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
    std::optional<QString> ChoosePictureFile() override { return std::nullopt; }
};

}  // namespace quorvel::bench
