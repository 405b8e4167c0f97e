// The steps of the map's undo history, one class per kind of change. Each
// stores what it changed (one entry, one text, or the values of the entries a
// command reshaped), never a copy of the whole table, and works through the
// model's primitives.
//
// A change that a tool or an Edit command has made already is pushed with
// Applied::Already: QUndoStack::push runs redo() at once, and that first redo
// then leaves the map alone. Every later redo and undo applies the change.
#pragma once

#include <QString>
#include <QUndoCommand>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/map_model.h"

namespace quorvel {

enum class Applied { No, Already };

// The ids of the steps that merge: a run of nudges of one HotSpot, and the
// keys typed during one visit of a text field.
enum CommandId : int { kNudgeId = 1, kHotSpotUrlId, kAltTextId, kDefaultUrlId };

// The entries a step touches, first..last inclusive (rows from `first` on
// shift when it adds or removes one), whether it touches the Default URL, and
// whether the map's own name (shown in the title) may change.
// The document announces that much after the step runs either way.
struct StepReach {
    static constexpr int kToTheEnd = 1 << 30;
    int first = 0;
    int last = kToTheEnd;
    bool defaultUrl = false;
    bool mapName = false;
};

class MapCommand : public QUndoCommand {
public:
    void redo() final;
    void undo() final;
    // The whole table unless a step knows better.
    virtual StepReach Reach() const { return {}; }

protected:
    MapCommand(MapModel& doc, const QString& text, Applied applied);
    virtual void Apply() = 0;
    virtual void Revert() = 0;

    MapModel& doc_;

private:
    bool skipNextRedo_;
};

// A new entry at `index` (drawing, Paste). Redo inserts it selected; undo
// takes it out again.
class AddHotSpotCommand final : public MapCommand {
public:
    AddHotSpotCommand(MapModel& doc, int index, HotSpot entry, const QString& text, Applied applied = Applied::No);

    StepReach Reach() const override { return {index_, StepReach::kToTheEnd, false}; }

private:
    void Apply() override;
    void Revert() override;
    int index_;
    HotSpot entry_;
};

// The entry at `index` taken out (Cut, Delete, the last vertices of a
// triangle). Undo puts it back there, selected.
class RemoveHotSpotCommand final : public MapCommand {
public:
    RemoveHotSpotCommand(MapModel& doc, int index, HotSpot entry, const QString& text,
                         Applied applied = Applied::No);

    StepReach Reach() const override { return {index_, StepReach::kToTheEnd, false}; }

private:
    void Apply() override;
    void Revert() override;
    int index_;
    HotSpot entry_;
};

// Entry `index` changed from `before` to `after` (a move, a reshape, Add
// Points, a removed vertex), selected either way. A change that changes
// nothing is obsolete and never joins the history.
class ReplaceHotSpotCommand : public MapCommand {
public:
    ReplaceHotSpotCommand(MapModel& doc, int index, HotSpot before, HotSpot after, const QString& text,
                          Applied applied = Applied::No);

    StepReach Reach() const override { return {index_, index_, false}; }

protected:
    void Apply() override;
    void Revert() override;
    int index_;
    HotSpot before_;
    HotSpot after_;
};

// Several entries changed at once (a move or a nudge of a selection of many):
// `indices` ascending, `before` and `after` the whole entries in that order.
// Either way the selection is the set of those entries, `current` the current
// one. A change that changes nothing is obsolete.
class ReplaceHotSpotsCommand : public MapCommand {
public:
    ReplaceHotSpotsCommand(MapModel& doc, std::vector<int> indices, std::vector<HotSpot> before,
                           std::vector<HotSpot> after, int current, const QString& text,
                           Applied applied = Applied::No);
    const std::vector<int>& Indices() const { return indices_; }

    StepReach Reach() const override {
        return indices_.empty() ? StepReach{0, -1, false} : StepReach{indices_.front(), indices_.back(), false};
    }

protected:
    void Apply() override { Store(after_); }
    void Revert() override { Store(before_); }
    void Store(const std::vector<HotSpot>& entries);
    std::vector<int> indices_;
    std::vector<HotSpot> before_;
    std::vector<HotSpot> after_;
    int current_;
};

// One arrow key's move of the selected HotSpot. A run of nudges of the same
// HotSpot is one step.
class NudgeHotSpotCommand final : public ReplaceHotSpotCommand {
public:
    NudgeHotSpotCommand(MapModel& doc, int index, HotSpot before, HotSpot after);
    int id() const override { return kNudgeId; }
    bool mergeWith(const QUndoCommand* other) override;
};

// The entry at `from` moved to `to` in the z-order, the entries between closing
// up (Bring to Front, Send to Back, a reorder by dragging). Undo moves it back.
class MoveInZOrderCommand final : public MapCommand {
public:
    MoveInZOrderCommand(MapModel& doc, int from, int to, const QString& text, Applied applied = Applied::No);

    StepReach Reach() const override { return {std::min(from_, to_), std::max(from_, to_), false}; }

private:
    void Apply() override;
    void Revert() override;
    int from_;
    int to_;
};

// The text of a field, typed during one visit of it. `visit` tells the visits
// apart: the keys of one visit merge into one step, while the step is still the
// last one done.
template <typename Value>
class FieldCommand : public MapCommand {
public:
    StepReach Reach() const override { return index_ < 0 ? StepReach{0, -1, true} : StepReach{index_, index_, false}; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = dynamic_cast<const FieldCommand*>(other);
        if (!next || next->visit_ != visit_ || next->index_ != index_) return false;
        after_ = next->after_;
        setObsolete(after_ == before_);
        return true;
    }

protected:
    FieldCommand(MapModel& doc, int index, Value before, Value after, int visit, const QString& text)
        : MapCommand(doc, text, Applied::No),
          index_(index),
          visit_(visit),
          before_(std::move(before)),
          after_(std::move(after)) {
        setObsolete(after_ == before_);
    }
    void Apply() override { Store(after_); }
    void Revert() override { Store(before_); }
    virtual void Store(const Value& value) = 0;

    int index_;
    int visit_;
    Value before_;
    Value after_;
};

// The HotSpot URL of entry `index`.
class SetHotSpotUrlCommand final : public FieldCommand<std::string> {
public:
    SetHotSpotUrlCommand(MapModel& doc, int index, std::string before, std::string after, int visit);
    int id() const override { return kHotSpotUrlId; }

private:
    void Store(const std::string& url) override;
};

// The alt text of entry `index`; an absent one and an empty one differ.
class SetAltTextCommand final : public FieldCommand<std::optional<std::string>> {
public:
    SetAltTextCommand(MapModel& doc, int index, std::optional<std::string> before,
                      std::optional<std::string> after, int visit);
    int id() const override { return kAltTextId; }

private:
    void Store(const std::optional<std::string>& alt) override;
};

// The map's Default URL. The selection is left alone.
class SetDefaultUrlCommand final : public FieldCommand<std::string> {
public:
    SetDefaultUrlCommand(MapModel& doc, std::string before, std::string after, int visit);
    int id() const override { return kDefaultUrlId; }

private:
    void Store(const std::string& url) override;
};

// The values of one entry: what a command that reshapes many entries at once
// (scaling the whole map) keeps of each, before and after.
struct EntryValues {
    int index = 0;
    std::vector<std::int16_t> coords;
    std::int16_t lastCoord = -1;

    bool operator==(const EntryValues&) const = default;
};

EntryValues ValuesOf(const MapModel& doc, int index);

// New values for some or all entries, in one step; kinds, URLs and the rest
// stay, and so do the selection and the z-order. `before` and `after` name the
// same entries in the same order.
class ReplaceValuesCommand final : public MapCommand {
public:
    ReplaceValuesCommand(MapModel& doc, std::vector<EntryValues> before, std::vector<EntryValues> after,
                         const QString& text, Applied applied = Applied::No);

private:
    void Apply() override;
    void Revert() override;
    void Store(const std::vector<EntryValues>& values);
    std::vector<EntryValues> before_;
    std::vector<EntryValues> after_;
};

}  // namespace quorvel
