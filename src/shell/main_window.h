// MainWindow, the main window: the map document, the picture, the clipboard and
// the current tool, the controls and the menu, and the handlers of the
// picture, document and Edit commands. The rules behind the handlers live in
// small units of their own (title_bar, command_rules, document_state,
// edit_commands, control_states); the handlers apply them to the controls.
//
// The handlers that hand their work to other parts of the editor live in
// units of their own: main_window_files.cpp (map files and Source),
// main_window_hints.cpp (hints, About, help, the profile setting),
// main_window_check.cpp (Scale Map and the map check),
// main_window_tools.cpp (the mouse tools), main_window_urls.cpp (URL fields).
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <string>

#include "editing/document/map_document.h"
#include "editing/map_change.h"
#include "editing/map_model.h"
#include "editing/map_scaling.h"
#include "editing/picture_size.h"
#include "editing/tool_controller.h"
#include "platform/picture.h"
#include "platform/recent_maps.h"
#include "shell/main_menu.h"
#include "shell/main_window_controls.h"
#include "shell/file_drop.h"
#include "shell/user_prompts.h"
#include "shell/window_tool_host.h"

class QUndoCommand;
class QUndoStack;

namespace quorvel {

class IdleHook;
class UrlListCommands;
class MapFileCommands;
class MapOpening;
class WindowFileHost;
class MapListDialog;
class SaveMapDialog;
class SourceDialog;
class TraceOptionsBar;
class OutlinePreferences;
class HotSpotListModel;
class HotSpotListCommands;
class HotSpotListDock;
class CheckFindingsDock;
class ScaleMapDialog;
class SelectionCommands;
class EditMenuCommands;
class GridCommands;
class ZoomCommands;
class HelpCommands;
class PropertiesCommands;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Without `prompts` the window asks through real message boxes and dialogs.
    explicit MainWindow(std::unique_ptr<UserPrompts> prompts = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The open map: its model, history, selection and file; the views follow it.
    MapDocument& Document() { return document_; }
    const MapDocument& Document() const { return document_; }
    MapModel& Model() { return doc_; }
    const MapModel& Model() const { return doc_; }
    // The Edit menu's commands and the window's clipboard.
    EditMenuCommands& Edit() { return *edit_; }
    const EditMenuCommands& Edit() const { return *edit_; }
    // 0 Move/Edit, 1 Polygon, 2 Rectangle, 3 Circle, 4 Add Points, 5 Remove Points,
    // 6 Trace.
    // The tools own it; the buttons and the menu checks follow it.
    std::uint8_t ActiveTool() const;
    const ToolController& Tools() const { return *tools_; }
    // The Trace tool's tolerance and simplification boxes in the status bar.
    TraceOptionsBar* TraceOptions() const { return traceOptions_; }
    // The dialogs are made at their first use, and asking for one here makes
    // it: none of them is shown before the user asks for it, and building them
    // all with the window would more than double its start-up. Each one, once
    // made, stays for the whole run with what it remembers between showings.
    // The URL List: its dialog, its file and the buttons that pick from it.
    UrlListCommands& Urls() { return *urlList_; }
    const UrlListCommands& Urls() const { return *urlList_; }
    // The dialogs of the map file commands, the About box and the hints window.
    MapListDialog* mapListDialog();
    SaveMapDialog* saveMapDialog();
    SourceDialog* sourceDialog();
    ScaleMapDialog* scaleMapDialog();
    // The Help menu and the tool hints.
    HelpCommands& Help() { return *help_; }
    const MainWindowControls& Controls() const { return controls_; }
    const MainMenuItems& Menu() const { return menu_; }
    UserPrompts& Prompts() { return *prompts_; }

    // Start-up and the main window.
    void onClientResized();
    void AppIdle();
    void onToolsMenuOpening();
    void onMoveEditTool();
    void onPolygonTool();
    void onRectangleTool();
    void onCircleTool();
    void onAddPointsTool();
    void onRemovePointsTool();
    void onTraceTool();
    // The key handler for keys that reach the window itself; true when the key
    // is one of its commands.
    bool onCommandKey(int key, Qt::KeyboardModifiers modifiers);

    // Picture and document state.
    void onFileMenuOpening();
    void onOpenImage();
    void onNewMap();
    void onCloseMap();
    void onExit();
    // Asks whether unsaved changes are to be saved and, unless the user
    // cancels, closes the map. True lets the caller go on; no map is open then.
    bool QuerySaveChanges();
    // Saves the open map, asking for a file when it has none; true when written.
    virtual bool SaveMap();
    bool onCloseQuery();


    // What the commands need of the window.
    void RebuildBuffer();
    void UpdateTitleBar();
    // The picture's full path as the picture layer reports it, or "file not found".
    std::string ImageName() const;
    // Puts the text into the HotSpot URL field to show the map; the field's
    // change handler runs, but nothing typed: no step joins the history.
    void SetHotSpotUrlText(const std::string& text);
    // Puts the selected HotSpot's alt text (or nothing) into the Alt Text field;
    // the model is not changed.
    void ShowSelectedAltText();
    void SetDefaultUrlText(const std::string& text);

    // Handlers whose work is done by other parts of the editor.
    // Map file commands.
    void onOpenMap();
    void onSaveMap();
    void onSaveMapAs();
    void onShowSource();
    // URL fields and the URL list.
    void onDefaultUrlEdited();
    void onHotSpotUrlEdited();
    void onAltTextEdited();
    // Scale Map and the map check.
    void onScaleMap();
    bool ScaleMapAsOneStep(const ScaleFactor& xFactor, const ScaleFactor& yFactor);
    void onCheckMenuOpening();
    // Checks the map as it is now and shows the findings in their panel.
    void onCheckMap();
    CheckFindingsDock* checkFindingsDock() const { return checkFindingsDock_; }
    // The picture's size as the file logic takes it.
    PictureSize ImageSize() const;
    // Hints, About, help and the profile setting.
    // At the first activation: the hints setting and the recent maps. When the
    // window closes: the hints setting and the window's layout.
    void ReadProfile();
    void WriteProfile();
    // The HotSpot list beside the drawing area.
    HotSpotListCommands& List() { return *list_; }
    HotSpotListModel* hotSpotListModel() const;
    HotSpotListDock* hotSpotListDock() const;
    // Opening files by hand (main_window_opening.cpp): the steps of Open Image
    // and Open Map once the file is known; false when no new map was started
    // or opened. `offerToKeepMap`: Open Image's offer to keep the open map,
    // as it is or scaled, on a picture of another size (not when a map follows).
    bool OpenPictureFile(const QString& file, bool offerToKeepMap);
    // The map alone over the picture on the screen; the commands open maps
    // through MapOpening, which brings a page's own picture first.
    bool OpenMapFile(const QString& file, const std::optional<QString>& mapName = std::nullopt);
    void OpenFiles(const FilesToOpen& files);
    // Files named on the command line: opened at the first activation in
    // place of the Open Image dialog.
    void SetStartFiles(const FilesToOpen& files);
    // File > Open Recent: the maps opened or saved last, kept in the profile.
    const std::vector<RecentMap>& RecentMaps() const { return recentMaps_; }
    void RememberRecentMap();
    void onOpenRecentMap(int index);
    // The window's size, place, panels and zoom as the profile keeps them
    // (written by WriteProfile).
    void RestoreWindowLayout();
    // The View menu's zoom and the status bar.
    ZoomCommands& Zoom() { return *zoom_; }
    const ZoomCommands& Zoom() const { return *zoom_; }
    // The mouse tools.
    void onCanvasMousePressed(Qt::MouseButton button, QPoint point);
    void onCanvasMouseMoved(QPoint point);
    void onCanvasMouseReleased(Qt::MouseButton button, QPoint point);
    // Abandons a polygon under construction and makes `tool` the tools' own.
    void ToolChosen(int tool);
    // New Map: nothing of a gesture survives; the Move/Edit tool.
    void ResetToolsForNewMap();
    // Puts back whatever a gesture has taken out of the table, before a command
    // reads or replaces the whole table.
    void FinishPendingToolEdit();
    // The undo history (main_window_history.cpp).
    const QUndoStack& History() const { return *history_; }
    void onUndo();
    void onRedo();
    // A change a tool or an Edit command has made joins the history.
    void RecordChange(const MapChange& change);
    // As RecordChange, for a change the drawing area shows already when `drawn`.
    void RecordChangeDrawnAlready(const MapChange& change, bool drawn);
    // A step not yet made is made and joins the history; the window owns it then.
    // The fields are left alone: a field's own typing pushes its steps so.
    void PushStep(QUndoCommand* step);
    // As PushStep, for a step made anywhere else (a nudge, a reorder by
    // dragging, scaling the map): then the fields and the drawing area show the
    // map as the step left it, as after an undo.
    void ApplyStep(QUndoCommand* step);
    // New Map, Open Map and Close Map: the history starts empty.
    void StartHistory();
    // After a save: the state the map is in now is the saved one.
    void MarkHistorySaved();
    // The keys of the drawing area; true when the key was taken.
    bool onDrawingAreaKey(int key, Qt::KeyboardModifiers modifiers);
    // The arrow keys: the selected HotSpot moves by (dx, dy) picture pixels.
    bool NudgeSelection(int dx, int dy);
    // Tab and Shift+Tab: the next or previous HotSpot in z-order.
    bool SelectNextHotSpot(bool forward);

protected:
    void closeEvent(QCloseEvent* event) override;     // onCloseQuery
    void keyPressEvent(QKeyEvent* event) override;    // onCommandKey
    void changeEvent(QEvent* event) override;         // onActivated
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetInitialState();
    void ConnectControls();
    void ConnectMenu();
    void PlaceInScreenCentre();
    void SizeToDesignClientArea();
    // Runs the first-activation work once.
    void onActivated();
    void FirstActivation();
    // The tool handlers' steps; New Map chooses Move/Edit without a hint page.
    void SelectTool(int tool, bool showHint);
    void LoadPicture(const QString& file);
    // Open Image under an open map of HotSpots, for a picture of another size:
    // asks whether to keep the map as it is over the new picture or scale it to
    // the new picture. True when the command is done with (the map kept, or the
    // user cancelled); false goes on as Open Image does, closing the map.
    bool OfferToKeepMapOver(const QString& file);  // main_window_check.cpp
    void CreateTools();         // main_window_tools.cpp
    void CreateHistory();       // main_window_history.cpp
    // The views follow the document (main_window_document.cpp).
    void ConnectDocument();
    void ShowSelection();
    // The drawing area and the HotSpot list show the document as it is now.
    void ShowDocument();
    void ShowHistoryState();
    void SettleToolsForHistory();
    // Shift held draws squares; read at every mouse event.
    void FollowShiftKey();
    void CreateFileCommands();  // main_window_files.cpp
    void CreateHotSpotList();
    void CreateCheckFindings();  // main_window_check.cpp
    void ConnectViewMenu();
    void RebuildRecentMenu();
    // The Trace tool's options in the status bar, shown while it is chosen
    // (main_window_trace.cpp).
    void CreateTraceOptions();
    void ShowTraceOptions();

    MapDocument document_;
    MapModel& doc_ = document_.Model();
    // The tools have just redrawn the drawing area for the change they record.
    bool toolsRedrew_ = false;
    // A change announced since the drawing area was last redrawn.
    bool drawingStale_ = false;
    EditMenuCommands* edit_ = nullptr;
    Picture image_;  // the opened picture; the drawing buffer is the paint box's
    std::unique_ptr<UserPrompts> prompts_;
    MainWindowControls controls_;
    MainMenuItems menu_;
    std::unique_ptr<IdleHook> idleHook_;
    bool activated_ = false;
    // The mouse tools: they draw on the paint box and talk to the window
    // through the host.
    std::unique_ptr<WindowToolHost> toolHost_;
    std::unique_ptr<ToolController> tools_;
    OutlinePreferences* outlinePreferences_ = nullptr;  // View > Preferences, a child of the window
    TraceOptionsBar* traceOptions_ = nullptr;
    // The document's undo history.
    QUndoStack* history_ = nullptr;
    // Tells the visits of the text fields apart: the keys typed during one are
    // one step.
    int fieldVisit_ = 0;
    // The program is putting a text into a field: it shows the map, changes it not.
    bool showingText_ = false;
    // Children of the window once made; none until then.
    SourceDialog* sourceDialog_ = nullptr;
    ScaleMapDialog* scaleMapDialog_ = nullptr;
    UrlListCommands* urlList_ = nullptr;
    // The commands make the map list and Save Map As dialogs at their first use.
    std::unique_ptr<WindowFileHost> fileHost_;
    std::unique_ptr<MapFileCommands> fileCommands_;
    MapOpening* mapOpening_ = nullptr;  // every way of opening a map; a child of the window
    HotSpotListCommands* list_ = nullptr;
    CheckFindingsDock* checkFindingsDock_ = nullptr;
    SelectionCommands* selectionCommands_ = nullptr;
    FilesToOpen startFiles_;
    std::vector<RecentMap> recentMaps_;
    ZoomCommands* zoom_ = nullptr;
    HelpCommands* help_ = nullptr;
    GridCommands* grid_ = nullptr;  // View > Grid, Snap to Grid, Snap to HotSpots
    PropertiesCommands* properties_ = nullptr;  // Area and Map Properties, the window's child
};

}  // namespace quorvel
