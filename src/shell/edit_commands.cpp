/*
 * Carries out the edit commands on the HotSpot table and reports in an EditOutcome what the caller
 * has still to do: redraw, fill the URL field, show a refusal, share the clipboard or record the
 * change. Each command tests its own precondition first and returns an empty outcome, with the map
 * unchanged, when it does not hold.
 */
#include "shell/edit_commands.h"

#include "editing/tool_context.h"
#include "shell/command_rules.h"

namespace quorvel {
namespace {

int Selected(const MapModel& doc) { return doc.SelectedHotSpot; }

EditOutcome Redraw(MapChange change) {
    EditOutcome outcome;
    outcome.redraw = true;
    outcome.change = std::move(change);
    return outcome;
}

EditOutcome Refused(std::string why) {
    EditOutcome outcome;
    outcome.refusal = std::move(why);
    return outcome;
}

}  // namespace

EditOutcome CopyHotSpot(MapModel& doc, HotSpotClipboard& clipboard) {
    if (!HotSpotSelected(doc)) return {};
    clipboard.Put(doc.HotSpots.at(doc.SelectedHotSpot));
    EditOutcome outcome;
    outcome.copied = true;
    return outcome;
}

EditOutcome CutHotSpot(MapModel& doc, HotSpotClipboard& clipboard) {
    if (!HotSpotSelected(doc)) return {};
    // The outcome of this copy is dropped, so `copied` is set again below.
    CopyHotSpot(doc, clipboard);
    const int index = Selected(doc);
    // Built before the removal, while the index still names this HotSpot; undo needs its contents.
    MapChange change = MapChange::Removed(EditAction::Cut, index, doc.HotSpots.at(doc.SelectedHotSpot));
    doc.RemoveHotSpot(index);
    doc.MapModified = true;
    EditOutcome outcome = Redraw(std::move(change));
    outcome.copied = true;
    return outcome;
}

EditOutcome DeleteHotSpot(MapModel& doc, HotSpotClipboard& /*clipboard*/) {
    if (!HotSpotSelected(doc)) return {};
    const int index = Selected(doc);
    MapChange change = MapChange::Removed(EditAction::Delete, index, doc.HotSpots.at(doc.SelectedHotSpot));
    doc.RemoveHotSpot(index);
    doc.MapModified = true;
    return Redraw(std::move(change));
}

EditOutcome PasteHotSpot(MapModel& doc, HotSpotClipboard& clipboard) {
    if (!CanPaste(doc, clipboard)) return {};
    // The same refusal as every other way of adding a HotSpot at the limit.
    if (!doc.InsertAtFront(clipboard.Entry)) return Refused(TooManyHotSpotsMessage());
    doc.MapModified = true;
    // The pasted HotSpot is now at index 0, which the change and the URL below both rely on.
    EditOutcome outcome = Redraw(MapChange::Added(EditAction::Paste, 0));
    outcome.hotSpotUrl = doc.URL(0);
    return outcome;
}

EditOutcome BringHotSpotToFront(MapModel& doc, HotSpotClipboard& /*clipboard*/) {
    if (!HotSpotSelected(doc) || Selected(doc) == 0) return {};
    // Read before the move, because the selection follows the HotSpot to its new index.
    const int from = Selected(doc);
    doc.MoveToFront(from);
    return Redraw(MapChange::Reordered(EditAction::BringToFront, from, 0));
}

EditOutcome SendHotSpotToBack(MapModel& doc, HotSpotClipboard& /*clipboard*/) {
    if (!HotSpotSelected(doc) || Selected(doc) == doc.LastHotSpot()) return {};
    const int from = Selected(doc);
    doc.MoveToBack(from);
    // A move keeps the number of HotSpots, so the last index is the same before and after: of 5
    // HotSpots, the one at 1 is recorded as going from 1 to 4.
    return Redraw(MapChange::Reordered(EditAction::SendToBack, from, doc.LastHotSpot()));
}

}  // namespace quorvel
