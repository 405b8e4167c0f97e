// Open Map, Save Map and Save Map As: they ask the dialogs for a file, a map
// type and a map name, hand the work to the map reader or writer, and keep the
// document's flags in step. The main window owns one and delegates to it.
#pragma once

#include <QPointer>

#include <optional>
#include <string>

#include "editing/map_model.h"
#include "editing/picture_size.h"

class QWidget;

namespace quorvel {

class OpenMapDialog;
class MapListDialog;
class SaveMapDialog;
struct ReadResult;

// What the commands need of the main window.
class FileCommandHost {
public:
    virtual ~FileCommandHost() = default;

    // The question about unsaved changes, with the reset that closes the map;
    // false abandons the command that asked.
    virtual bool QuerySaveChanges() = 0;
    // The picture's full path as the picture layer reports it, or
    // "file not found".
    virtual std::string ImageName() const = 0;
    // The open picture's size, which the SVG map takes as its own.
    virtual PictureSize ImageSize() const = 0;
    // Recomposes the drawing buffer and repaints.
    virtual void RebuildBuffer() = 0;
    // Makes Move/Edit the current tool (with its hint page when hints are on).
    virtual void ChooseMoveEditTool() = 0;
    // Puts the text into the Default URL field; the field's change handler runs
    // as on any change of its text.
    virtual void SetDefaultUrlText(const std::string& text) = 0;
    // Composes the title bar from the document.
    virtual void UpdateTitleBar() = 0;
    // Message boxes: an error (OK button) and a warning (OK button).
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowWarning(const std::string& text) = 0;
    // The hourglass over the whole screen while `on`, the normal cursor after.
    virtual void SetHourglass(bool on) = 0;
    // The open map was read from or written to its file (MapFileName,
    // MapName) just now.
    virtual void MapFileSettled() {}
};

class MapFileCommands {
public:
    // `dialogParent` parents the dialogs (normally the main window).
    MapFileCommands(MapModel& doc, FileCommandHost& host, QWidget* dialogParent);
    ~MapFileCommands();
    MapFileCommands(const MapFileCommands&) = delete;
    MapFileCommands& operator=(const MapFileCommands&) = delete;

    // Saves the open map to its file, asking for one when the map is untitled.
    // True means the map was written.
    bool SaveMap();
    void onSaveMap();
    void onSaveMapAs();
    void onOpenMap();
    // Open Map's steps once the file is chosen: the type detected, for an
    // HTML page the map chosen from its list (or `mapName`, when one is
    // known), the question about unsaved changes, the read. True when the
    // map was opened.
    bool OpenMapFile(const std::string& file, const std::optional<std::string>& mapName = std::nullopt);
    // OpenMapFile in its two halves, for a caller with a step between them
    // (the picture a page shows): first the checks and the map's type and
    // name, nothing of the open map touched; none, after a message or a
    // Cancel, when there is nothing to open. Then the question about unsaved
    // changes and the read.
    struct MapChoice {
        MapType type = MapType::NCSA;
        std::string mapName;  // the map of an HTML page
    };
    std::optional<MapChoice> ChooseMapToOpen(const std::string& file, const std::optional<std::string>& mapName);
    bool OpenChosenMap(const std::string& file, const MapChoice& choice);
    // The map of a page opened alone, before its picture: the page's only map,
    // or the one chosen from its list as Open Map shows it. None, after a
    // message, when the page cannot be read or holds no map; none on Cancel.
    std::optional<std::string> ChoosePageMap(const std::string& file);

    // The dialogs, each made at its first use: building them is a good part
    // of the editor's start-up, and none of them is needed before. Once made,
    // each keeps what it remembers between showings for the whole run.
    OpenMapDialog& openMapDialog();
    SaveMapDialog& saveMapDialog();
    MapListDialog& mapListDialog();

private:
    // The document's file, type, name and flags, as a save found them.
    struct FileState {
        std::string fileName;
        std::string mapName;
        MapType type;
        bool untitled;
        bool modified;
    };
    FileState Snapshot() const;
    void Restore(const FileState& state);

    // The map list for `fileName` in `mode`, `proposedName` in its name field
    // for a new map; the chosen name, or none on Cancel.
    std::optional<std::string> ChooseMapName(const std::string& fileName, int mode,
                                             const std::string& proposedName = {});
    bool PageHoldsMap(const std::string& fileName, const std::optional<std::string>& mapName);
    // Steps shared by Save Map and Save Map As once file, type and name are known.
    bool WriteAndSettle(const FileState& before);
    void WarnOfNcsaServerLimits();
    // Save Map As to the SVG map: written beside the map, which keeps its own
    // file, format, name and flags.
    void ExportSvgMap(const std::string& fileName);
    // What the read left out, and the coordinates it rounded or held.
    void ShowReadLosses(const ReadResult& read);
    void EndFailedOpen(const std::string& message);

    MapModel& doc_;
    FileCommandHost& host_;
    QWidget* dialogParent_;
    QPointer<OpenMapDialog> openMapDialog_;
    QPointer<SaveMapDialog> saveMapDialog_;
    QPointer<MapListDialog> mapListDialog_;
};

}  // namespace quorvel
