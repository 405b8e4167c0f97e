#include "shell/edit_commands.h"

#include "editing/tool_context.h"
#include "shell/command_rules.h"

namespace quorvel {
namespace {

int Selected(const MapDocument& doc) { return doc.SelectedHotSpot; }

EditOutcome Redraw() {
    EditOutcome outcome;
    outcome.redraw = true;
    return outcome;
}

EditOutcome Refused(std::string why) {
    EditOutcome outcome;
    outcome.refusal = std::move(why);
    return outcome;
}

}  // namespace

EditOutcome CopyHotSpot(MapDocument& doc, HotSpotClipboard& clipboard) {
    if (!HotSpotSelected(doc)) return {};
    clipboard.Put(doc.HotSpots.at(doc.SelectedHotSpot));
    EditOutcome outcome;
    outcome.copied = true;
    return outcome;
}

EditOutcome CutHotSpot(MapDocument& doc, HotSpotClipboard& clipboard) {
    if (!HotSpotSelected(doc)) return {};
    CopyHotSpot(doc, clipboard);
    doc.RemoveHotSpot(Selected(doc));
    doc.MapModified = true;
    EditOutcome outcome = Redraw();
    outcome.copied = true;
    return outcome;
}

EditOutcome DeleteHotSpot(MapDocument& doc, HotSpotClipboard& /*clipboard*/) {
    if (!HotSpotSelected(doc)) return {};
    doc.RemoveHotSpot(Selected(doc));
    doc.MapModified = true;
    return Redraw();
}

EditOutcome PasteHotSpot(MapDocument& doc, HotSpotClipboard& clipboard) {
    if (!CanPaste(doc, clipboard)) return {};
    // The same refusal as every other way of adding a HotSpot at the limit.
    if (!doc.InsertAtFront(clipboard.Entry)) return Refused(TooManyHotSpotsMessage());
    doc.MapModified = true;
    EditOutcome outcome = Redraw();
    outcome.hotSpotUrl = doc.URL(0);
    return outcome;
}

EditOutcome BringHotSpotToFront(MapDocument& doc, HotSpotClipboard& /*clipboard*/) {
    if (!HotSpotSelected(doc) || Selected(doc) == 0) return {};
    doc.MoveToFront(Selected(doc));
    doc.MapModified = true;  // the order is what the file keeps and the browser obeys
    return Redraw();
}

EditOutcome SendHotSpotToBack(MapDocument& doc, HotSpotClipboard& /*clipboard*/) {
    if (!HotSpotSelected(doc) || Selected(doc) == doc.LastHotSpot()) return {};
    doc.MoveToBack(Selected(doc));
    doc.MapModified = true;
    return Redraw();
}

}  // namespace quorvel
