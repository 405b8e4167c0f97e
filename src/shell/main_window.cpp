#include "shell/main_window.h"
#include "shell/outline_preferences.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QPushButton>
#include <QToolButton>

#include "editing/map_canvas.h"
#include "platform/help_viewer.h"
#include "shell/check_findings_dock.h"
#include "shell/control_states.h"
#include "shell/document_state.h"
#include "shell/grid_commands.h"
#include "shell/idle_hook.h"
#include "shell/message_box_prompts.h"
#include "shell/selection_commands.h"
#include "shell/properties_commands.h"
#include "shell/title_bar.h"
#include "shell/set_edit_commands.h"
#include "shell/system_clipboard.h"
#include "shell/test_mode.h"
#include "shell/url_field.h"
#include "shell/url_field_keys.h"
#include "platform/wait_cursor.h"
#include "shell/edit_menu_commands.h"
#include "shell/help_commands.h"
#include "shell/hotspot_list_commands.h"
#include "shell/hotspot_list_dock.h"
#include "shell/command_rules.h"
#include "shell/url_list_commands.h"
#include "shell/window_file_host.h"
#include "shell/zoom_commands.h"

namespace quorvel {
namespace {

constexpr int kUrlFieldsHelpContext = 280;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MainWindow::MainWindow(std::unique_ptr<UserPrompts> prompts, QWidget* parent)
    : QMainWindow(parent), prompts_(std::move(prompts)) {
    setObjectName("mainWindow");
    setAcceptDrops(true);
    if (!prompts_) prompts_ = std::make_unique<MessageBoxPrompts>(this);
    auto* client = new ClientArea(this);
    setCentralWidget(client);
    controls_ = BuildMainWindowControls(client, doc_);
    CreateTools();
    CreateFileCommands();
    menu_ = BuildMainMenu(menuBar());
    help_ = new HelpCommands(this, menu_);
    urlList_ = new UrlListCommands(this, controls_);
    selectionCommands_ = new SelectionCommands(document_, menu_, [this] { FinishPendingToolEdit(); }, this);
    CreateHotSpotList();
    CreateCheckFindings();
    ConnectControls();
    ConnectMenu();
    ConnectViewMenu();
    zoom_ = new ZoomCommands(controls_.canvas, controls_.drawingScrollArea, menu_, *tools_, doc_, statusBar(), this);
    outlinePreferences_ = new OutlinePreferences(this, *controls_.canvas, *menu_.viewMenu, *prompts_);
    CreateTraceOptions();
    grid_ = new GridCommands(this, *controls_.canvas, *tools_, menu_);
    CreateHistory();
    edit_ = new EditMenuCommands(this,
                                 {document_, *prompts_, [this] { FinishPendingToolEdit(); },
                                  [this](QUndoCommand* step) { ApplyStep(step); },
                                  [this](QUndoCommand* step) { PushStep(step); }},
                                 menu_, controls_);
    ConnectDocument();
    AttachTestMode(*this);
    properties_ = new PropertiesCommands(*this);
    SetInitialState();
    client->onResize = [this] { onClientResized(); };
    SizeToDesignClientArea();
    PlaceInScreenCentre();
}

MainWindow::~MainWindow() {
    idleHook_.reset();
    // The children that go below (the hints window, the dialogs) move the
    // keyboard as they go: nothing of the application may reach the window's
    // handlers once its destruction has begun.
    qApp->disconnect(this);
    // The document outlives the views; nothing is left to show what it says.
    document_.disconnect(this);
    history_->disconnect(this);
    // The controls go while the document they show still exists.
    delete controls_.client;
}

// The model's defaults come with MapModel and HotSpotClipboard themselves,
// the tool's (Move/Edit) with the ToolController; what is left is the window's
// own state.
void MainWindow::SetInitialState() {
    UpdateTitleBar();
}

void MainWindow::ConnectControls() {
    const MainWindowControls& c = controls_;
    connect(c.openImageButton, &QToolButton::clicked, this, &MainWindow::onOpenImage);
    connect(c.newMapButton, &QToolButton::clicked, this, &MainWindow::onNewMap);
    connect(c.openMapButton, &QToolButton::clicked, this, &MainWindow::onOpenMap);
    connect(c.saveMapButton, &QToolButton::clicked, this, &MainWindow::onSaveMap);
    connect(c.defaultUrlField, &QLineEdit::textChanged, this, &MainWindow::onDefaultUrlEdited);
    connect(c.hotSpotUrlField, &QLineEdit::textChanged, this, &MainWindow::onHotSpotUrlEdited);
    // Only the user's typing is an edit: showing a HotSpot's alt text is not.
    connect(c.altTextField, &QLineEdit::textEdited, this, &MainWindow::onAltTextEdited);
    auto* urlFieldKeys = new UrlFieldKeys([this] { return doc_.HasSelection(); },
                                          [] { return ClipboardHoldsHotSpots(); },
                                          [this](int key, Qt::KeyboardModifiers m) { return onCommandKey(key, m); },
                                          this);
    urlFieldKeys->Watch(c.defaultUrlField);
    urlFieldKeys->Watch(c.hotSpotUrlField);
    urlFieldKeys->Watch(c.altTextField);  // it belongs to the selected HotSpot as its URL field does

    void (MainWindow::*const toolHandlers[])() = {&MainWindow::onMoveEditTool, &MainWindow::onPolygonTool,
                                                &MainWindow::onRectangleTool, &MainWindow::onCircleTool,
                                                &MainWindow::onAddPointsTool, &MainWindow::onRemovePointsTool,
                                                &MainWindow::onTraceTool};
    for (std::size_t i = 0; i < c.toolButtons().size(); ++i) {
        connect(c.toolButtons()[i], &QToolButton::clicked, this, toolHandlers[i]);
        connect(menu_.toolActions()[i], &QAction::triggered, this, toolHandlers[i]);
    }

    connect(c.canvas, &MapCanvas::mousePressed, this, &MainWindow::onCanvasMousePressed);
    connect(c.canvas, &MapCanvas::mouseMoved, this, &MainWindow::onCanvasMouseMoved);
    connect(c.canvas, &MapCanvas::mouseReleased, this, &MainWindow::onCanvasMouseReleased);
}

void MainWindow::ConnectMenu() {
    const MainMenuItems& m = menu_;
    connect(m.fileMenu, &QMenu::aboutToShow, this, &MainWindow::onFileMenuOpening);
    connect(m.openImageAction, &QAction::triggered, this, &MainWindow::onOpenImage);
    connect(m.newMapAction, &QAction::triggered, this, &MainWindow::onNewMap);
    connect(m.openMapAction, &QAction::triggered, this, &MainWindow::onOpenMap);
    connect(m.saveMapAction, &QAction::triggered, this, &MainWindow::onSaveMap);
    connect(m.saveMapAsAction, &QAction::triggered, this, &MainWindow::onSaveMapAs);
    connect(m.closeMapAction, &QAction::triggered, this, &MainWindow::onCloseMap);
    connect(m.exitAction, &QAction::triggered, this, &MainWindow::onExit);

    connect(m.scaleMapAction, &QAction::triggered, this, &MainWindow::onScaleMap);
    connect(m.checkMenu, &QMenu::aboutToShow, this, &MainWindow::onCheckMenuOpening);
    connect(m.checkMapAction, &QAction::triggered, this, &MainWindow::onCheckMap);

    connect(m.sourceAction, &QAction::triggered, this, &MainWindow::onShowSource);

    connect(m.toolsMenu, &QMenu::aboutToShow, this, &MainWindow::onToolsMenuOpening);

}

// The client area opens at its design size, with the panels beside it.
void MainWindow::SizeToDesignClientArea() {
    resize(kDesignClientSize.width(),
           kDesignClientSize.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    layout()->activate();
    resize(size() + kDesignClientSize - controls_.client->size());
}

void MainWindow::PlaceInScreenCentre() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// ---- Start-up and the main window ----

void MainWindow::onClientResized() {
    ApplyClientLayout(controls_, controls_.client->width(), controls_.client->height());
}

// The File items carry shortcuts, which work only while their items are
// enabled: they follow the map at every idle time, not only when the menu opens.
void MainWindow::AppIdle() {
    ApplyIdleEnabling(controls_, menu_, AppIdleRule(doc_, edit_->Clipboard()));
    ApplyFileMenuEnabling(menu_, FileMenuRule(doc_));
    // A map read or started is modified or not without a step of the history;
    // the title's "*" follows it here too.
    setWindowModified(doc_.MapOpen && doc_.MapModified);
    checkFindingsDock_->CheckAgainButton()->setEnabled(doc_.MapOpen);
    zoom_->UpdateSelectionStatus();
}

void MainWindow::onToolsMenuOpening() { ApplyToolsMenuState(menu_, ToolsAvailable(doc_), help_->ShowHints); }

void MainWindow::onMoveEditTool() { SelectTool(0, true); }
void MainWindow::onPolygonTool() { SelectTool(1, true); }
void MainWindow::onRectangleTool() { SelectTool(2, true); }
void MainWindow::onCircleTool() { SelectTool(3, true); }
void MainWindow::onAddPointsTool() { SelectTool(4, true); }
void MainWindow::onRemovePointsTool() { SelectTool(5, true); }
void MainWindow::onTraceTool() { SelectTool(6, true); }

void MainWindow::SelectTool(int tool, bool showHint) {
    if (showHint && help_->ShowHints) help_->ShowToolHint(tool);
    ToolChosen(tool);
    ShowChosenTool(controls_, menu_, ActiveTool());
    ShowTraceOptions();
}

// The menu's shortcuts take Ctrl+X, C, V, Del, F and B while their items are
// enabled, and a key they take never arrives here; what arrives (the item was
// disabled when the menu last opened, or other shift keys are held too) runs
// the command here under the same condition as the menu's enabling. Keys a URL
// field takes for its own text editing never arrive here either.
bool MainWindow::onCommandKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_F1) {
        ShowHelpTopic(kUrlFieldsHelpContext);
        return true;
    }
    if (!(modifiers & Qt::ControlModifier)) return false;
    if (key == Qt::Key_V) edit_->TakeClipboardHotSpot();
    const EditMenuEnabling allowed = EditMenuRule(doc_, edit_->Clipboard());
    switch (key) {
    case Qt::Key_X:
        if (allowed.cut) edit_->onCut();
        return true;
    case Qt::Key_C:
        if (allowed.copy) edit_->onCopy();
        return true;
    case Qt::Key_V:
        if (allowed.paste) edit_->onPaste();
        return true;
    case Qt::Key_Delete:
        if (allowed.del) edit_->onDelete();
        return true;
    case Qt::Key_F:
        if (allowed.bringToFront) edit_->onBringToFront();
        return true;
    case Qt::Key_B:
        if (allowed.sendToBack) edit_->onSendToBack();
        return true;
    default:
        return false;
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (onCommandKey(event->key(), event->modifiers()))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

// onActivated does its work once. Without a window manager an X window may
// never be activated, so the first showing counts as well.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) onActivated();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    onActivated();
}

void MainWindow::onActivated() {
    if (activated_) return;
    activated_ = true;
    // After the activation has been handled: the first thing the user sees
    // is the Open Image dialog over the window.
    QTimer::singleShot(0, this, &MainWindow::FirstActivation);
}

void MainWindow::FirstActivation() {
    ReadProfile();
    idleHook_ = std::make_unique<IdleHook>([this] { AppIdle(); });
    if (startFiles_.empty())
        onOpenImage();
    else
        OpenFiles(startFiles_);
    // After the dialog, so that the folder it showed last counts.
    urlList_->LoadUrlList();
}

// ---- Picture and document state ----

void MainWindow::onFileMenuOpening() { ApplyFileMenuEnabling(menu_, FileMenuRule(doc_)); }

void MainWindow::UpdateTitleBar() {
    setWindowTitle(ToQString(WindowTitlePattern(doc_)));
    setWindowModified(doc_.MapOpen && doc_.MapModified);
}

std::string MainWindow::ImageName() const { return image_.ImageName().toStdString(); }

bool MainWindow::QuerySaveChanges() {
    if (doc_.MapModified) {
        switch (prompts_->Confirm(ToQString(SaveChangesQuestion(doc_)))) {
        case Answer::Cancel:
            return false;
        case Answer::Yes:
            if (!SaveMap()) return false;
            break;
        case Answer::No:
            break;
        }
    }
    ResetDocument(doc_);
    StartHistory();
    document_.AnnounceWholeMap();
    return true;
}

void MainWindow::onNewMap() {
    FinishPendingToolEdit();
    if (!QuerySaveChanges()) return;
    WaitCursor hourglass;
    StartNewMap(doc_);
    document_.AnnounceWholeMap();
    // The Move/Edit tool, without its hint page.
    ResetToolsForNewMap();
    ShowChosenTool(controls_, menu_, ActiveTool());
    ShowTraceOptions();
}

void MainWindow::onCloseMap() {
    FinishPendingToolEdit();
    if (!QuerySaveChanges()) return;
    onMoveEditTool();
}

void MainWindow::onOpenImage() {
    if (const std::optional<QString> file = prompts_->ChoosePictureFile()) OpenPictureFile(*file, true);
}

// A picture that cannot be read is reported; the editor then goes on with the
// picture it had (none at first), and New Map starts on it all the same.
void MainWindow::LoadPicture(const QString& file) {
    PictureLoad result;
    {
        WaitCursor hourglass;
        result = image_.Load(file);
        controls_.canvas->SetPicture(image_.Image());
        doc_.ImageLoaded = true;
    }
    if (!result.ok()) prompts_->ShowError(result.error);
}

void MainWindow::onExit() { close(); }

bool MainWindow::onCloseQuery() {
    FinishPendingToolEdit();
    if (!QuerySaveChanges()) return false;
    if (!urlList_->SaveUrlList()) return false;
    WriteProfile();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (onCloseQuery())
        event->accept();
    else
        event->ignore();
}

// ---- The panels ----

namespace {
// The width the HotSpot list opens with beside the drawing area.
constexpr int kListWidth = 220;
}  // namespace

void MainWindow::CreateHotSpotList() {
    list_ = new HotSpotListCommands(
        this, {document_, controls_.canvas, controls_.drawingScrollArea, selectionCommands_,
               [this] { FinishPendingToolEdit(); }, [this](QUndoCommand* step) { ApplyStep(step); },
               [this] {
                   if (EditMenuRule(doc_, edit_->Clipboard()).del) edit_->onDelete();
               }});
    addDockWidget(Qt::RightDockWidgetArea, list_->Dock());
    resizeDocks({list_->Dock()}, {kListWidth}, Qt::Horizontal);
}

HotSpotListModel* MainWindow::hotSpotListModel() const { return list_->Model(); }
HotSpotListDock* MainWindow::hotSpotListDock() const { return list_->Dock(); }

void MainWindow::ConnectViewMenu() {
    connect(menu_.viewMenu, &QMenu::aboutToShow, this, [this] {
        menu_.hotSpotListAction->setChecked(!list_->Dock()->isHidden());
        menu_.checkFindingsAction->setChecked(!checkFindingsDock_->isHidden());
    });
    connect(menu_.hotSpotListAction, &QAction::triggered, this,
            [this](bool checked) { list_->Dock()->setVisible(checked); });
    connect(menu_.checkFindingsAction, &QAction::triggered, this,
            [this](bool checked) { checkFindingsDock_->setVisible(checked); });
}

// ---- What the commands need of the window ----

// What the tools and the file commands changed of the model outside a step of
// the history (a gesture's selection, a map read in): the views show it.
void MainWindow::RebuildBuffer() { document_.AnnounceAllHotSpots(); }

// Every change of the selection shows the selected HotSpot's URL here, so the
// Alt Text field follows it from here too.
void MainWindow::SetHotSpotUrlText(const std::string& text) {
    QScopedValueRollback<bool> showing(showingText_, true);
    SetUrlFieldText(controls_.hotSpotUrlField, edit_->Several().ShownUrl().value_or(text));
    ShowSelectedAltText();
}

void MainWindow::SetDefaultUrlText(const std::string& text) {
    QScopedValueRollback<bool> showing(showingText_, true);
    SetUrlFieldText(controls_.defaultUrlField, text);
}

}  // namespace quorvel
