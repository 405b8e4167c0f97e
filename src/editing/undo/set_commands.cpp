/*
 * Builds the undo steps that act on a set of entries at once: removing, adding, restacking,
 * nudging, and setting a text on all of them. They work from lists of row numbers, with the
 * entries or texts that belong to those rows where needed, and take the current entry of the
 * selection as well, since a set has one current member. Removing or adding an empty set, or a
 * restacking that moves nothing, is obsolete from the start.
 */
#include "editing/undo/set_commands.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace quorvel {
namespace {

template <typename Value, typename Read>
std::vector<Value> ValuesAt(const MapModel& doc, const std::vector<int>& indices, Read read) {
    std::vector<Value> values;
    values.reserve(indices.size());
    for (const int i : indices) values.push_back(read(doc.HotSpots.at(static_cast<std::size_t>(i))));
    return values;
}

}  // namespace

RemoveHotSpotsCommand::RemoveHotSpotsCommand(MapModel& doc, std::vector<int> indices, std::vector<HotSpot> entries,
                                             int current, const QString& text, Applied applied)
    : MapCommand(doc, text, applied), indices_(std::move(indices)), entries_(std::move(entries)), current_(current) {
    setObsolete(indices_.empty());
}

// selectedBefore_ is read here, so the step has to be built before the new entries are selected.
AddHotSpotsCommand::AddHotSpotsCommand(MapModel& doc, std::vector<int> indices, std::vector<HotSpot> entries,
                                       int current, const QString& text)
    : MapCommand(doc, text, Applied::No),
      indices_(std::move(indices)),
      entries_(std::move(entries)),
      current_(current),
      selectedBefore_(doc.SelectedHotSpot) {
    setObsolete(indices_.empty());
}

// The old selection is put back last, once the table has the row numbers it refers to.
void AddHotSpotsCommand::Revert() {
    RemoveEntries(doc_, indices_);
    doc_.SelectedHotSpot = selectedBefore_;
}

RestackHotSpotsCommand::RestackHotSpotsCommand(MapModel& doc, Restacking move, int current, const QString& text,
                                               Applied applied)
    : MapCommand(doc, text, applied), move_(std::move(move)), current_(current) {
    setObsolete(move_.from == move_.to);
}

// Takes front and back as the lowest and highest rows, so both lists must ascend: from {1, 2} to
// {4, 5} gives 1..5. An empty move reports 0..-1, a range without rows.
StepReach RestackHotSpotsCommand::Reach() const {
    if (move_.from.empty()) return {0, -1, false};
    return {std::min(move_.from.front(), move_.to.front()), std::max(move_.from.back(), move_.to.back()), false};
}

// current_ is a row number from before the move, so PlaceAfter translates it here, while Revert()
// uses it as it is.
void RestackHotSpotsCommand::Apply() {
    Restack(doc_.HotSpots, move_);
    doc_.SelectedHotSpot.Assign(move_.to, PlaceAfter(move_, current_));
}

void RestackHotSpotsCommand::Revert() {
    Restack(doc_.HotSpots, Restacking{move_.to, move_.from});
    doc_.SelectedHotSpot.Assign(move_.from, current_);
}

NudgeHotSpotsCommand::NudgeHotSpotsCommand(MapModel& doc, std::vector<int> indices, std::vector<HotSpot> before,
                                           std::vector<HotSpot> after, int current)
    : ReplaceHotSpotsCommand(doc, std::move(indices), std::move(before), std::move(after), current,
                             QCoreApplication::translate("UndoSteps", "Nudge")) {}

bool NudgeHotSpotsCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const NudgeHotSpotsCommand*>(other);
    if (!next || next->indices_ != indices_) return false;
    after_ = next->after_;
    // Nudged back to where the run began: the step goes from the history.
    setObsolete(after_ == before_);
    return true;
}

// The old URLs are read from the map, so the step must be built before the new one is stored.
// indices is not moved from, because ValuesAt reads it in the same argument list, whose evaluation
// order is not fixed.
SetHotSpotUrlsCommand::SetHotSpotUrlsCommand(MapModel& doc, std::vector<int> indices, std::string after, int current,
                                             int visit)
    : SetFieldCommand(doc, indices, ValuesAt<std::string>(doc, indices, [](const HotSpot& h) { return h.URL; }),
                      std::move(after), current, visit, QCoreApplication::translate("UndoSteps", "HotSpot URL")) {}

SetAltTextsCommand::SetAltTextsCommand(MapModel& doc, std::vector<int> indices, std::optional<std::string> after,
                                       int current, int visit)
    : SetFieldCommand(doc, indices,
                      ValuesAt<std::optional<std::string>>(doc, indices, [](const HotSpot& h) { return h.Alt; }),
                      std::move(after), current, visit, QCoreApplication::translate("UndoSteps", "Alt Text")) {}

}  // namespace quorvel
