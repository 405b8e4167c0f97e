#include "editing/document/map_document.h"

#include <algorithm>

#include "editing/undo/change_commands.h"
#include "editing/undo/map_commands.h"

namespace quorvel {
namespace {

// A step of another kind than the map's own reaches the whole map.
StepReach ReachOf(const QUndoCommand* step) {
    const auto* mapStep = dynamic_cast<const MapCommand*>(step);
    if (!mapStep) return {0, StepReach::kToTheEnd, true, true};
    return mapStep->Reach();
}

}  // namespace

MapDocument::MapDocument(QObject* parent) : QObject(parent) {
    connect(&history_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        model_.MapModified = !clean;
        emit cleanChanged(clean);
    });
}

// The history empties itself as it goes; nobody is left to hear of it.
MapDocument::~MapDocument() { history_.disconnect(this); }

// The step's reach is taken before it runs: a step merged into the one before
// it is gone once pushed.
template <typename Change>
void MapDocument::Announced(const QUndoCommand* step, Change change, int rowsBefore) {
    const StepReach reach = step ? ReachOf(step) : StepReach{0, -1, false};
    const int countBefore = rowsBefore >= 0 ? rowsBefore : model_.LastHotSpot() + 1;
    change();
    const int count = std::max(countBefore, model_.LastHotSpot() + 1);
    const int last = std::min(reach.last, count - 1);
    if (reach.first <= last) emit hotSpotsChanged(reach.first, last);
    if (reach.defaultUrl) emit defaultUrlChanged();
    if (reach.mapName) emit fileChanged();
    emit selectionChanged();
    emit announced();
}

void MapDocument::Push(QUndoCommand* step) { PushStep(step, -1); }

void MapDocument::PushStep(QUndoCommand* step, int rowsBefore) {
    Announced(step, [&] { history_.push(step); }, rowsBefore);
    // A step that changed nothing never joins the history; the flag says
    // what the history says.
    model_.MapModified = !history_.isClean();
}

// The change is in the table already: a removed entry's row was one more.
void MapDocument::Record(const MapChange& change) {
    const int rowsBefore = model_.LastHotSpot() + 1 + (change.kind == MapChange::Kind::Removed ? 1 : 0);
    PushStep(CommandForChange(model_, change).release(), rowsBefore);
}

void MapDocument::Undo() {
    if (!history_.canUndo()) return;
    Announced(history_.command(history_.index() - 1), [&] { history_.undo(); });
}

void MapDocument::Redo() {
    if (!history_.canRedo()) return;
    Announced(history_.command(history_.index()), [&] { history_.redo(); });
}

void MapDocument::StartHistory() { history_.clear(); }

void MapDocument::MarkSaved() {
    if (!model_.MapModified) history_.setClean();
}

void MapDocument::Select(int index) {
    model_.SelectedHotSpot = static_cast<std::uint16_t>(index);
    AnnounceSelection();
}

void MapDocument::SetSelection(const HotSpotSelection& selection) {
    model_.SelectedHotSpot = selection;
    AnnounceSelection();
}

void MapDocument::SelectAll() {
    model_.SelectedHotSpot.SelectAll(model_.LastHotSpot() + 1);
    AnnounceSelection();
}

void MapDocument::Deselect() { Select(kNoSelection); }

void MapDocument::AnnounceHotSpots(int first, int last) {
    if (first > last) return;
    emit hotSpotsChanged(first, last);
    emit announced();
}

void MapDocument::AnnounceAllHotSpots() { AnnounceHotSpots(0, StepReach::kToTheEnd); }

void MapDocument::AnnounceWholeMap() {
    emit hotSpotsChanged(0, StepReach::kToTheEnd);
    emit selectionChanged();
    emit defaultUrlChanged();
    emit fileChanged();
    emit announced();
}

void MapDocument::AnnounceFile() {
    emit fileChanged();
    emit announced();
}

void MapDocument::AnnounceSelection() {
    emit selectionChanged();
    emit announced();
}

void MapDocument::AnnounceDefaultUrl() {
    emit defaultUrlChanged();
    emit announced();
}

}  // namespace quorvel
