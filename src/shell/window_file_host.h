// The main window as the map file commands see it: their questions, messages,
// hourglass and redraws go to the window and its user prompts. The commands
// speak std::string, the window's prompts QString; this is the only place the
// two meet.
#pragma once

#include <string>

// map_file_commands.h uses the Open Map dialog inline and does not include it.
#include "shell/open_map_dialog.h"
#include "shell/map_file_commands.h"

namespace quorvel {

class MainWindow;

class WindowFileHost : public FileCommandHost {
public:
    explicit WindowFileHost(MainWindow& window) : window_(window) {}
    ~WindowFileHost() override;
    WindowFileHost(const WindowFileHost&) = delete;
    WindowFileHost& operator=(const WindowFileHost&) = delete;

    bool QuerySaveChanges() override;
    std::string ImageName() const override;
    PictureSize ImageSize() const override;
    void RebuildBuffer() override;
    void ChooseMoveEditTool() override;
    void SetDefaultUrlText(const std::string& text) override;
    void UpdateTitleBar() override;
    void ShowError(const std::string& text) override;
    void ShowWarning(const std::string& text) override;
    void SetHourglass(bool on) override;
    void MapFileSettled() override;

private:
    MainWindow& window_;
    bool hourglass_ = false;
};

}  // namespace quorvel
