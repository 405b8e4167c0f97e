/*
 * Opens the two properties dialogs from the Edit menu, the canvas and the HotSpot list, and turns
 * an accepted change into one undoable step. Both Open methods finish the tool's pending edit
 * first, fill the dialog from the model, run it modally, and hand old and new values to the
 * window's ApplyStep() only if they differ. Mouse and key events arrive through one event filter
 * set on both the canvas and the list.
 */
#include "shell/properties_commands.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>

#include "editing/hit_testing.h"
#include "editing/map_canvas.h"
#include "editing/undo/map_commands.h"
#include "editing/undo/map_properties_command.h"
#include "mapfiles/picture_reference.h"
#include "shell/area_properties_dialog.h"
#include "shell/hotspot_list_dock.h"
#include "shell/main_window.h"
#include "shell/map_properties_dialog.h"

namespace quorvel {

namespace {

// Enter on the keypad carries KeypadModifier, so that bit is masked out before the test;
// Shift+Enter or Ctrl+Enter does not count.
bool IsEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

// The window's controls, menu and HotSpot list dock must exist before this runs, since all three
// are read here.
PropertiesCommands::PropertiesCommands(MainWindow& window)
    : QObject(&window),
      window_(window),
      canvas_(window.Controls().canvas),
      list_(window.hotSpotListDock()->View()) {
    const MainMenuItems& menu = window.Menu();
    connect(menu.areaPropertiesAction, &QAction::triggered, this, [this] { OpenAreaProperties(); });
    connect(menu.mapPropertiesAction, &QAction::triggered, this, &PropertiesCommands::OpenMapProperties);
    connect(menu.editMenu, &QMenu::aboutToShow, this, &PropertiesCommands::onEditMenuOpening);
    canvas_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // The dialog edits the model's selected HotSpot, not the clicked row, so it opens only
        // when the two are the same.
        if (index.isValid() && window_.Model().HasSelection() && window_.Model().SelectedHotSpot == index.row()) {
            OpenAreaProperties();
        }
    });
}

AreaPropertiesDialog* PropertiesCommands::areaPropertiesDialog() {
    if (!areaDialog_) areaDialog_ = new AreaPropertiesDialog(&window_);
    return areaDialog_;
}

MapPropertiesDialog* PropertiesCommands::mapPropertiesDialog() {
    if (!mapDialog_) mapDialog_ = new MapPropertiesDialog(&window_);
    return mapDialog_;
}

// The items are brought up to date only as the menu opens, so the Open methods test the model
// again for themselves.
void PropertiesCommands::onEditMenuOpening() {
    const MapModel& doc = window_.Model();
    window_.Menu().areaPropertiesAction->setEnabled(doc.MapOpen && doc.HasSelection());
    window_.Menu().mapPropertiesAction->setEnabled(doc.MapOpen);
}

bool PropertiesCommands::OpenAreaProperties() {
    MapModel& doc = window_.Model();
    if (!doc.MapOpen || !doc.HasSelection()) return false;
    window_.FinishPendingToolEdit();
    // Tested again in case finishing the tool's edit has dropped the selection; the index and the
    // copy are taken only after that.
    if (!doc.HasSelection()) return false;
    const int index = doc.SelectedHotSpot;
    const HotSpot before = doc.HotSpots[static_cast<std::size_t>(index)];
    AreaPropertiesDialog* dialog = areaPropertiesDialog();
    dialog->Prepare(before);
    // True means that the dialog was shown, even if it was cancelled; ListEvent() passes this on
    // to consume the key.
    if (dialog->exec() != QDialog::Accepted || !dialog->Result) return true;
    if (*dialog->Result == before) return true;
    window_.ApplyStep(new ReplaceHotSpotCommand(doc, index, before, *dialog->Result, tr("Area Properties")));
    window_.ShowSelectedAltText();
    return true;
}

void PropertiesCommands::OpenMapProperties() {
    MapModel& doc = window_.Model();
    if (!doc.MapOpen) return;
    window_.FinishPendingToolEdit();
    // A new map's page is not chosen yet: its picture is named as in a page
    // beside it.
    const std::string savedFile = doc.MapUntitled ? std::string() : doc.MapFileName;
    const PictureReference reference = ReferToPicture(window_.ImageName(), savedFile);
    std::string note = doc.MapType == MapType::HTML && !doc.MapUntitled
                           ? tr("A new map put into a page gets this picture; the page's own <img> stays as it is.")
                                 .toStdString()
                           : std::string();
    // The blank goes in only between two texts: a warning on its own starts the note without one.
    if (reference.warning) note += (note.empty() ? "" : " ") + *reference.warning;
    MapPropertiesDialog* dialog = mapPropertiesDialog();
    dialog->Prepare(doc, reference.url, note);
    if (dialog->exec() != QDialog::Accepted || !dialog->Result) return;
    const MapProperties before = PropertiesOf(doc);
    if (*dialog->Result == before) return;
    window_.ApplyStep(new SetMapPropertiesCommand(doc, before, *dialog->Result));
    window_.UpdateTitleBar();
}

// Returning true keeps the event from the watched widget; anything not consumed goes on to it as
// usual.
bool PropertiesCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && CanvasEvent(event)) return true;
    if (watched == list_ && ListEvent(event)) return true;
    return QObject::eventFilter(watched, event);
}

// The double click's own press goes on to the tool as a press; the dialog
// opens once its release has ended what the press began (the release is
// handed on first), and only where the click did not move.
bool PropertiesCommands::CanvasEvent(QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = canvas_->ToPicture(mouse->position().toPoint());
        // The hit test needs picture coordinates, while doubleClickAt_ stays in widget coordinates
        // to be compared with the release. Each double click sets the flag afresh, so an earlier
        // one cannot linger.
        doubleClickPending_ = mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier &&
                              window_.ActiveTool() == static_cast<std::uint8_t>(Tool::MoveEdit) &&
                              FindHotSpotAt(window_.Model(), at.x(), at.y()) != kNotFound;
        doubleClickAt_ = mouse->position().toPoint();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && doubleClickPending_) {
        // Must be cleared before sendEvent() below: that call passes through this same filter, and
        // with the flag still set it would send the release again without end.
        doubleClickPending_ = false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // With a drag distance of 10, a release 4 right and 3 down of the click gives 7 and opens
        // the dialog; 6 and 5 give 11 and do not.
        const bool still = (mouse->position().toPoint() - doubleClickAt_).manhattanLength() <
                           QApplication::startDragDistance();
        if (mouse->button() != Qt::LeftButton || !still) return false;
        // The release goes to the tool first, then the dialog opens.
        QCoreApplication::sendEvent(canvas_, event);
        OpenAreaProperties();
        // The canvas has already had this release, so letting it through would deliver it twice.
        return true;
    }
    return false;
}

bool PropertiesCommands::ListEvent(QEvent* event) {
    if (event->type() != QEvent::KeyPress || !IsEnter(static_cast<QKeyEvent*>(event))) return false;
    const QModelIndex current = list_->currentIndex();
    const MapModel& doc = window_.Model();
    // Enter is left to the list itself when its current row is not the model's selected HotSpot.
    if (!current.isValid() || !doc.HasSelection() || doc.SelectedHotSpot != current.row()) return false;
    return OpenAreaProperties();
}

}  // namespace quorvel
