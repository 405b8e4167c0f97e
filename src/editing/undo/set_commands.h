// The steps of the history that act on a selection of several HotSpots at once
// (Delete, Cut, Paste, the stacking commands, nudges and the text fields): one
// step for the whole set, made of the rules of editing/selection_edits.h.
// Undo and redo each leave the set selected as the step found or left it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/selection_edits.h"
#include "editing/undo/map_commands.h"

namespace quorvel {

// The ids of the set steps that merge: a run of nudges of one set, and the
// keys typed into a field during one visit with one set selected.
enum SetCommandId : int { kNudgeSetId = 101, kSetUrlsId, kSetAltTextsId };

// The rows from the first of `indices` on: where entries come or go.
inline StepReach FromFirst(const std::vector<int>& indices) {
    return indices.empty() ? StepReach{0, -1, false} : StepReach{indices.front(), StepReach::kToTheEnd, false};
}

// The entries at `indices` (ascending) taken out (Delete, Cut); undo puts them
// back at their places, the set selected again with `current` current.
class RemoveHotSpotsCommand final : public MapCommand {
public:
    RemoveHotSpotsCommand(MapModel& doc, std::vector<int> indices, std::vector<HotSpot> entries, int current,
                          const QString& text, Applied applied = Applied::No);
    // From the first on, the rows close up.
    StepReach Reach() const override { return FromFirst(indices_); }

private:
    void Apply() override { RemoveEntries(doc_, indices_); }
    void Revert() override { InsertEntries(doc_, indices_, entries_, current_); }
    std::vector<int> indices_;
    std::vector<HotSpot> entries_;
    int current_;
};

// `entries` put in so that they stand at `indices` (ascending), selected with
// `current` current (Paste of several); undo takes them out again and selects
// what was selected before. The caller has made sure the table has room.
class AddHotSpotsCommand final : public MapCommand {
public:
    // Made before the paste: the selection it undoes to is the one of now.
    AddHotSpotsCommand(MapModel& doc, std::vector<int> indices, std::vector<HotSpot> entries, int current,
                       const QString& text);
    StepReach Reach() const override { return FromFirst(indices_); }

private:
    void Apply() override { InsertEntries(doc_, indices_, entries_, current_); }
    void Revert() override;
    std::vector<int> indices_;
    std::vector<HotSpot> entries_;
    int current_;
    HotSpotSelection selectedBefore_;
};

// The selected entries restacked (Bring to Front, Send to Back, Bring Forward
// One, Send Backward One): they stay selected where they go, the current one
// current; undo puts every entry back where it stood.
class RestackHotSpotsCommand final : public MapCommand {
public:
    RestackHotSpotsCommand(MapModel& doc, Restacking move, int current, const QString& text,
                           Applied applied = Applied::No);
    // Every entry between the first and the last place taken or left.
    StepReach Reach() const override;

private:
    void Apply() override;
    void Revert() override;
    Restacking move_;
    int current_;
};

// One arrow key's move of the set. A run of nudges of the same set is one step.
class NudgeHotSpotsCommand final : public ReplaceHotSpotsCommand {
public:
    NudgeHotSpotsCommand(MapModel& doc, std::vector<int> indices, std::vector<HotSpot> before,
                         std::vector<HotSpot> after, int current);
    int id() const override { return kNudgeSetId; }
    bool mergeWith(const QUndoCommand* other) override;
};

// A field's text given to every HotSpot of the set, typed during one visit of
// the field: the keys of one visit with one set selected merge into one step,
// while it is still the last one done. `before` holds each one's own value.
template <typename Value>
class SetFieldCommand : public MapCommand {
public:
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = dynamic_cast<const SetFieldCommand*>(other);
        if (!next || next->visit_ != visit_ || next->indices_ != indices_) return false;
        after_ = next->after_;
        setObsolete(Unchanged());
        return true;
    }
    StepReach Reach() const override {
        return indices_.empty() ? StepReach{0, -1, false} : StepReach{indices_.front(), indices_.back(), false};
    }

protected:
    SetFieldCommand(MapModel& doc, std::vector<int> indices, std::vector<Value> before, Value after, int current,
                    int visit, const QString& text)
        : MapCommand(doc, text, Applied::No),
          indices_(std::move(indices)),
          before_(std::move(before)),
          after_(std::move(after)),
          current_(current),
          visit_(visit) {
        setObsolete(Unchanged());
    }
    void Apply() override {
        for (const int i : indices_) Store(i, after_);
        doc_.SelectedHotSpot.Assign(indices_, current_);
    }
    void Revert() override {
        for (std::size_t k = 0; k < indices_.size(); ++k) Store(indices_[k], before_[k]);
        doc_.SelectedHotSpot.Assign(indices_, current_);
    }
    virtual void Store(int index, const Value& value) = 0;

private:
    bool Unchanged() const {
        for (const Value& value : before_)
            if (value != after_) return false;
        return true;
    }

    std::vector<int> indices_;
    std::vector<Value> before_;
    Value after_;
    int current_;
    int visit_;
};

// The HotSpot URL of every HotSpot of the set.
class SetHotSpotUrlsCommand final : public SetFieldCommand<std::string> {
public:
    SetHotSpotUrlsCommand(MapModel& doc, std::vector<int> indices, std::string after, int current, int visit);
    int id() const override { return kSetUrlsId; }

private:
    void Store(int index, const std::string& url) override { doc_.SetURL(index, url); }
};

// The alt text of every HotSpot of the set; an absent one and an empty one differ.
class SetAltTextsCommand final : public SetFieldCommand<std::optional<std::string>> {
public:
    SetAltTextsCommand(MapModel& doc, std::vector<int> indices, std::optional<std::string> after, int current,
                       int visit);
    int id() const override { return kSetAltTextsId; }

private:
    void Store(int index, const std::optional<std::string>& alt) override {
        doc_.HotSpots.at(static_cast<std::size_t>(index)).Alt = alt;
    }
};

}  // namespace quorvel
