/*
 * Carries out and reverses the steps of the undo history. QUndoStack calls redo() and undo() on
 * MapCommand, which hand over to the Apply() and Revert() of the concrete step; the text steps and
 * the multi-entry ones pass both through one Store(), given the new or the old value. Steps
 * address entries by row number, so each relies on finding the table as its neighbour in the
 * history left it, which holds while changes go through the stack in order.
 */
#include "editing/undo/map_commands.h"

#include <QCoreApplication>
#include <utility>

namespace quorvel {

MapCommand::MapCommand(MapModel& doc, const QString& text, Applied applied)
    : QUndoCommand(text), doc_(doc), skipNextRedo_(applied == Applied::Already) {}

// The flag is used up by the first call, the one made by QUndoStack::push. With Applied::Already
// an added entry would otherwise be inserted twice.
void MapCommand::redo() {
    if (skipNextRedo_) {
        skipNextRedo_ = false;
        return;
    }
    Apply();
}

void MapCommand::undo() { Revert(); }

AddHotSpotCommand::AddHotSpotCommand(MapModel& doc, int index, HotSpot entry, const QString& text,
                                     Applied applied)
    : MapCommand(doc, text, applied), index_(index), entry_(std::move(entry)) {}

// The history only ever redoes into the table the step was recorded on, which
// had room for the entry.
void AddHotSpotCommand::Apply() { doc_.InsertHotSpot(index_, entry_); }

void AddHotSpotCommand::Revert() { doc_.RemoveHotSpot(index_); }

RemoveHotSpotCommand::RemoveHotSpotCommand(MapModel& doc, int index, HotSpot entry, const QString& text,
                                           Applied applied)
    : MapCommand(doc, text, applied), index_(index), entry_(std::move(entry)) {}

void RemoveHotSpotCommand::Apply() { doc_.RemoveHotSpot(index_); }

void RemoveHotSpotCommand::Revert() { doc_.InsertHotSpot(index_, entry_); }

ReplaceHotSpotCommand::ReplaceHotSpotCommand(MapModel& doc, int index, HotSpot before, HotSpot after,
                                             const QString& text, Applied applied)
    : MapCommand(doc, text, applied), index_(index), before_(std::move(before)), after_(std::move(after)) {
    // An unchanged entry makes the step obsolete, and QUndoStack drops such a step instead of
    // keeping an undo that does nothing.
    setObsolete(before_ == after_);
}

void ReplaceHotSpotCommand::Apply() { doc_.ReplaceHotSpot(index_, after_); }

void ReplaceHotSpotCommand::Revert() { doc_.ReplaceHotSpot(index_, before_); }

ReplaceHotSpotsCommand::ReplaceHotSpotsCommand(MapModel& doc, std::vector<int> indices, std::vector<HotSpot> before,
                                               std::vector<HotSpot> after, int current, const QString& text,
                                               Applied applied)
    : MapCommand(doc, text, applied),
      indices_(std::move(indices)),
      before_(std::move(before)),
      after_(std::move(after)),
      current_(current) {
    setObsolete(before_ == after_);
}

// entries[k] goes to row indices_[k]: with indices_ {2, 5}, entries[1] lands in row 5. Both lists
// must be equally long, as only indices_ bounds the loop.
void ReplaceHotSpotsCommand::Store(const std::vector<HotSpot>& entries) {
    for (std::size_t k = 0; k < indices_.size(); ++k)
        doc_.HotSpots.at(static_cast<std::size_t>(indices_[k])) = entries[k];
    doc_.SelectedHotSpot.Assign(indices_, current_);
}

NudgeHotSpotCommand::NudgeHotSpotCommand(MapModel& doc, int index, HotSpot before, HotSpot after)
    : ReplaceHotSpotCommand(doc, index, std::move(before), std::move(after),
                            QCoreApplication::translate("UndoSteps", "Nudge")) {}

// Qt calls this only for a step with the same id, after that step's redo() has run, so the map
// already holds next->after_. Keeping before_ and taking over after_ joins the two: 10 to 11 and
// 11 to 12 become 10 to 12, and one undo returns to 10.
bool NudgeHotSpotCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const NudgeHotSpotCommand*>(other);
    if (!next || next->index_ != index_) return false;
    after_ = next->after_;
    // Nudged back to where the run began: the step goes from the history.
    setObsolete(after_ == before_);
    return true;
}

MoveInZOrderCommand::MoveInZOrderCommand(MapModel& doc, int from, int to, const QString& text, Applied applied)
    : MapCommand(doc, text, applied), from_(from), to_(to) {
    setObsolete(from_ == to_);
}

void MoveInZOrderCommand::Apply() { doc_.MoveHotSpot(from_, to_); }

// Swapping the ends is the exact inverse: an entry moved from 1 to 4 shifts 2..4 down to 1..3, and
// moving 4 to 1 shifts them back.
void MoveInZOrderCommand::Revert() { doc_.MoveHotSpot(to_, from_); }

SetHotSpotUrlCommand::SetHotSpotUrlCommand(MapModel& doc, int index, std::string before, std::string after,
                                           int visit)
    : FieldCommand(doc, index, std::move(before), std::move(after), visit,
                   QCoreApplication::translate("UndoSteps", "HotSpot URL")) {}

// Runs for undo as well as redo, so either one selects the entry whose URL changed.
void SetHotSpotUrlCommand::Store(const std::string& url) {
    doc_.SetURL(index_, url);
    doc_.SelectedHotSpot = static_cast<std::uint16_t>(index_);
}

SetAltTextCommand::SetAltTextCommand(MapModel& doc, int index, std::optional<std::string> before,
                                     std::optional<std::string> after, int visit)
    : FieldCommand(doc, index, std::move(before), std::move(after), visit,
                   QCoreApplication::translate("UndoSteps", "Alt Text")) {}

void SetAltTextCommand::Store(const std::optional<std::string>& alt) {
    doc_.HotSpots.at(static_cast<std::size_t>(index_)).Alt = alt;
    doc_.SelectedHotSpot = static_cast<std::uint16_t>(index_);
}

// The index -1 stands for no entry: Reach() then reports only the Default URL, and merging depends
// on the visit alone.
SetDefaultUrlCommand::SetDefaultUrlCommand(MapModel& doc, std::string before, std::string after, int visit)
    : FieldCommand(doc, -1, std::move(before), std::move(after), visit,
                   QCoreApplication::translate("UndoSteps", "Default URL")) {}

void SetDefaultUrlCommand::Store(const std::string& url) { doc_.DefaultURL = url; }

EntryValues ValuesOf(const MapModel& doc, int index) {
    const HotSpot& h = doc.HotSpots.at(static_cast<std::size_t>(index));
    return {index, h.Coords, h.LastCoord};
}

ReplaceValuesCommand::ReplaceValuesCommand(MapModel& doc, std::vector<EntryValues> before,
                                           std::vector<EntryValues> after, const QString& text, Applied applied)
    : MapCommand(doc, text, applied), before_(std::move(before)), after_(std::move(after)) {
    setObsolete(before_ == after_);
}

void ReplaceValuesCommand::Apply() { Store(after_); }

void ReplaceValuesCommand::Revert() { Store(before_); }

// Rows are overwritten in place and none shift, so every stored index stays valid throughout the
// loop.
void ReplaceValuesCommand::Store(const std::vector<EntryValues>& values) {
    for (const EntryValues& v : values) {
        HotSpot& h = doc_.HotSpots.at(static_cast<std::size_t>(v.index));
        h.Coords = v.coords;
        h.LastCoord = v.lastCoord;
    }
}

}  // namespace quorvel
