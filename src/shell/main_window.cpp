#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "editing/map_canvas.h"
#include "platform/help_viewer.h"
#include "shell/control_states.h"
#include "shell/document_state.h"
#include "shell/idle_hook.h"
#include "shell/message_box_prompts.h"
#include "shell/title_bar.h"
#include "shell/url_field.h"
#include "shell/url_field_keys.h"
#include "platform/wait_cursor.h"
#include "shell/window_file_host.h"

namespace quorvel {
namespace {

constexpr int kUrlFieldsHelpContext = 280;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TQuorvel::TQuorvel(std::unique_ptr<UserPrompts> prompts, QWidget* parent)
    : QMainWindow(parent), prompts_(std::move(prompts)) {
    setObjectName("Quorvel");
    if (!prompts_) prompts_ = std::make_unique<MessageBoxPrompts>(this);
    auto* client = new ClientArea(this);
    setCentralWidget(client);
    controls_ = BuildMainWindowControls(client, doc_);
    CreateTools();
    CreateFileCommands();
    menu_ = BuildMainMenu(menuBar());
    ConnectControls();
    ConnectMenu();
    FormCreate();
    client->onResize = [this] { FormResize(); };
    resize(kDesignClientSize.width(), kDesignClientSize.height() + menuBar()->sizeHint().height());
    PlaceInScreenCentre();
}

TQuorvel::~TQuorvel() {
    idleHook_.reset();
    // The controls go while the document they show still exists.
    delete controls_.client;
}

// The model's defaults come with MapDocument and HotSpotClipboard themselves,
// the tool's (Move/Edit) with the ToolController; what is left is the window's
// own state.
void TQuorvel::FormCreate() {
    ShowHints = false;
    UpdateTitleBar();
}

void TQuorvel::ConnectControls() {
    const MainWindowControls& c = controls_;
    connect(c.BitBtn1, &QToolButton::clicked, this, &TQuorvel::OpenImage1Click);
    connect(c.BitBtn2, &QToolButton::clicked, this, &TQuorvel::NewMap1Click);
    connect(c.BitBtn3, &QToolButton::clicked, this, &TQuorvel::OpenMap1Click);
    connect(c.BitBtn4, &QToolButton::clicked, this, &TQuorvel::SaveMap1Click);
    connect(c.BitBtn6, &QToolButton::clicked, this, &TQuorvel::Cut1Click);
    connect(c.BitBtn7, &QToolButton::clicked, this, &TQuorvel::Copy1Click);
    connect(c.BitBtn8, &QToolButton::clicked, this, &TQuorvel::Paste1Click);
    connect(c.BitBtn5, &QToolButton::clicked, this, &TQuorvel::Bringto1Click);
    connect(c.BitBtn9, &QToolButton::clicked, this, &TQuorvel::SendtoBack1Click);
    connect(c.BitBtn13, &QToolButton::clicked, this, &TQuorvel::BitBtn13Click);
    connect(c.BitBtn14, &QToolButton::clicked, this, &TQuorvel::BitBtn14Click);
    connect(c.Edit2, &QLineEdit::textChanged, this, &TQuorvel::Edit2Change);
    connect(c.Edit3, &QLineEdit::textChanged, this, &TQuorvel::Edit3Change);
    auto* urlFieldKeys = new UrlFieldKeys([this] { return doc_.HasSelection(); },
                                          [this](int key, Qt::KeyboardModifiers m) { return FormKeyDown(key, m); },
                                          this);
    urlFieldKeys->Watch(c.Edit2);
    urlFieldKeys->Watch(c.Edit3);

    void (TQuorvel::*const toolHandlers[])() = {&TQuorvel::SpeedButton1Click, &TQuorvel::SpeedButton2Click,
                                                &TQuorvel::SpeedButton3Click, &TQuorvel::SpeedButton4Click,
                                                &TQuorvel::SpeedButton5Click, &TQuorvel::SpeedButton6Click};
    for (std::size_t i = 0; i < c.SpeedButtons.size(); ++i) {
        connect(c.SpeedButtons[i], &QToolButton::clicked, this, toolHandlers[i]);
        connect(menu_.ToolItems()[i], &QAction::triggered, this, toolHandlers[i]);
    }

    connect(c.PaintBox, &MapCanvas::mousePressed, this, &TQuorvel::PaintBoxMouseDown);
    connect(c.PaintBox, &MapCanvas::mouseMoved, this, &TQuorvel::PaintBoxMouseMove);
    connect(c.PaintBox, &MapCanvas::mouseReleased, this, &TQuorvel::PaintBoxMouseUp);
}

void TQuorvel::ConnectMenu() {
    const MainMenuItems& m = menu_;
    connect(m.File1, &QMenu::aboutToShow, this, &TQuorvel::File1Click);
    connect(m.OpenImage1, &QAction::triggered, this, &TQuorvel::OpenImage1Click);
    connect(m.NewMap1, &QAction::triggered, this, &TQuorvel::NewMap1Click);
    connect(m.OpenMap1, &QAction::triggered, this, &TQuorvel::OpenMap1Click);
    connect(m.SaveMap1, &QAction::triggered, this, &TQuorvel::SaveMap1Click);
    connect(m.SaveMapAs1, &QAction::triggered, this, &TQuorvel::SaveMapAs1Click);
    connect(m.C1, &QAction::triggered, this, &TQuorvel::C1Click);
    connect(m.Exit1, &QAction::triggered, this, &TQuorvel::Exit1Click);

    connect(m.Edit1, &QMenu::aboutToShow, this, &TQuorvel::Edit1Click);
    connect(m.Cut1, &QAction::triggered, this, &TQuorvel::Cut1Click);
    connect(m.Copy1, &QAction::triggered, this, &TQuorvel::Copy1Click);
    connect(m.Paste1, &QAction::triggered, this, &TQuorvel::Paste1Click);
    connect(m.Delete1, &QAction::triggered, this, &TQuorvel::Delete1Click);
    connect(m.Bringto1, &QAction::triggered, this, &TQuorvel::Bringto1Click);
    connect(m.SendtoBack1, &QAction::triggered, this, &TQuorvel::SendtoBack1Click);

    connect(m.Source1, &QAction::triggered, this, &TQuorvel::Source1Click);

    connect(m.Tools1, &QMenu::aboutToShow, this, &TQuorvel::Tools1Click);
    connect(m.ShowHints1, &QAction::triggered, this, &TQuorvel::ShowHints1Click);

    connect(m.Content1, &QAction::triggered, this, &TQuorvel::Content1Click);
    connect(m.LicenseAgreement1, &QAction::triggered, this, &TQuorvel::LicenseAgreement1Click);
    connect(m.About1, &QAction::triggered, this, &TQuorvel::About1Click);
}

void TQuorvel::PlaceInScreenCentre() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// ---- Start-up and the main window ----

void TQuorvel::FormResize() {
    ApplyFormResize(controls_, controls_.client->width(), controls_.client->height());
}

void TQuorvel::AppIdle() { ApplyIdleEnabling(controls_, menu_, AppIdleRule(doc_, clipboard_)); }

void TQuorvel::Tools1Click() { ApplyToolsMenuState(menu_, ToolsAvailable(doc_), ShowHints); }

void TQuorvel::SpeedButton1Click() { SelectTool(0, true); }
void TQuorvel::SpeedButton2Click() { SelectTool(1, true); }
void TQuorvel::SpeedButton3Click() { SelectTool(2, true); }
void TQuorvel::SpeedButton4Click() { SelectTool(3, true); }
void TQuorvel::SpeedButton5Click() { SelectTool(4, true); }
void TQuorvel::SpeedButton6Click() { SelectTool(5, true); }

void TQuorvel::SelectTool(int tool, bool showHint) {
    if (showHint && ShowHints) ShowToolHint(tool);
    ToolChosen(tool);
    ShowChosenTool(controls_, menu_, ActiveTool());
}

// The menu's shortcuts take Ctrl+X, C, V, Del, F and B while their items are
// enabled, and a key they take never arrives here; what arrives (the item was
// disabled when the menu last opened, or other shift keys are held too) runs
// the command here under the same condition as the menu's enabling. Keys a URL
// field takes for its own text editing never arrive here either.
bool TQuorvel::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_F1) {
        ShowHelpTopic(kUrlFieldsHelpContext);
        return true;
    }
    if (!(modifiers & Qt::ControlModifier)) return false;
    const EditMenuEnabling allowed = EditMenuRule(doc_, clipboard_);
    switch (key) {
    case Qt::Key_X:
        if (allowed.cut) Cut1Click();
        return true;
    case Qt::Key_C:
        if (allowed.copy) Copy1Click();
        return true;
    case Qt::Key_V:
        if (allowed.paste) Paste1Click();
        return true;
    case Qt::Key_Delete:
        if (allowed.del) Delete1Click();
        return true;
    case Qt::Key_F:
        if (allowed.bringToFront) Bringto1Click();
        return true;
    case Qt::Key_B:
        if (allowed.sendToBack) SendtoBack1Click();
        return true;
    default:
        return false;
    }
}

void TQuorvel::keyPressEvent(QKeyEvent* event) {
    if (FormKeyDown(event->key(), event->modifiers()))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

// FormActivate does its work once. Without a window manager an X window may
// never be activated, so the first showing counts as well.
void TQuorvel::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TQuorvel::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormActivate();
}

void TQuorvel::FormActivate() {
    if (activated_) return;
    activated_ = true;
    // After the activation has been handled: the first thing the user sees
    // is the Open Image dialog over the window.
    QTimer::singleShot(0, this, &TQuorvel::FirstActivation);
}

void TQuorvel::FirstActivation() {
    ReadHintsSetting();
    idleHook_ = std::make_unique<IdleHook>([this] { AppIdle(); });
    OpenImage1Click();
    // After the dialog, so that the folder it showed last counts.
    LoadUrlList();
}

// ---- Picture and document state ----

void TQuorvel::File1Click() { ApplyFileMenuEnabling(menu_, FileMenuRule(doc_)); }

void TQuorvel::UpdateTitleBar() { setWindowTitle(ToQString(TitleBarText(doc_))); }

std::string TQuorvel::ImageName() const { return image_.ImageName().toStdString(); }

bool TQuorvel::QuerySaveChanges() {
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
    // Emptying the Default URL field first lets its change handler run before
    // the reset, so the closed document has no unsaved changes.
    SetDefaultURLField("");
    ResetDocument(doc_);
    UpdateTitleBar();
    return true;
}

void TQuorvel::NewMap1Click() {
    FinishPendingToolEdit();
    if (!QuerySaveChanges()) return;
    WaitCursor hourglass;
    StartNewMap(doc_);
    UpdateTitleBar();
    RebuildBuffer();
    // The Move/Edit tool, without its hint page.
    ResetToolsForNewMap();
    ShowChosenTool(controls_, menu_, ActiveTool());
}

void TQuorvel::C1Click() {
    FinishPendingToolEdit();
    if (!QuerySaveChanges()) return;
    RebuildBuffer();  // only the picture remains
    SpeedButton1Click();
}

void TQuorvel::OpenImage1Click() {
    const std::optional<QString> file = prompts_->ChoosePictureFile();
    if (!file) return;
    FinishPendingToolEdit();
    if (!QuerySaveChanges()) return;  // the chosen picture is not opened
    LoadPicture(*file);
    NewMap1Click();  // finds nothing modified and asks nothing
}

// A picture that cannot be read is reported; the editor then goes on with the
// picture it had (none at first), and New Map starts on it all the same.
void TQuorvel::LoadPicture(const QString& file) {
    PictureLoad result;
    {
        WaitCursor hourglass;
        result = image_.Load(file);
        controls_.PaintBox->SetPicture(image_.Image());
        doc_.ImageLoaded = true;
    }
    if (!result.ok()) prompts_->ShowError(result.error);
}

void TQuorvel::Exit1Click() { close(); }

bool TQuorvel::FormCloseQuery() {
    FinishPendingToolEdit();
    if (!QuerySaveChanges()) return false;
    if (!SaveUrlList()) return false;
    WriteHintsSetting();
    return true;
}

void TQuorvel::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// ---- Edit commands ----

void TQuorvel::Edit1Click() { ApplyEditMenuEnabling(menu_, EditMenuRule(doc_, clipboard_)); }

void TQuorvel::Cut1Click() { RunEditCommand(&CutHotSpot); }
void TQuorvel::Copy1Click() { RunEditCommand(&CopyHotSpot); }
void TQuorvel::Paste1Click() { RunEditCommand(&PasteHotSpot); }
void TQuorvel::Delete1Click() { RunEditCommand(&DeleteHotSpot); }
void TQuorvel::Bringto1Click() { RunEditCommand(&BringHotSpotToFront); }
void TQuorvel::SendtoBack1Click() { RunEditCommand(&SendHotSpotToBack); }

void TQuorvel::RunEditCommand(EditOutcome (*command)(MapDocument&, HotSpotClipboard&)) {
    FinishPendingToolEdit();
    const EditOutcome outcome = command(doc_, clipboard_);
    if (outcome.refusal) prompts_->ShowError(ToQString(*outcome.refusal));
    if (outcome.hotSpotUrl) SetHotSpotUrlText(*outcome.hotSpotUrl);
    if (outcome.redraw) RebuildBuffer();
}

// ---- What the commands need of the window ----

void TQuorvel::RebuildBuffer() { controls_.PaintBox->RebuildBuffer(); }

void TQuorvel::SetHotSpotUrlText(const std::string& text) { SetUrlFieldText(controls_.Edit3, text); }

void TQuorvel::SetDefaultURLField(const std::string& text) { SetUrlFieldText(controls_.Edit2, text); }

}  // namespace quorvel
