// The step of the history for Map Properties: the map's name and Default URL
// together, as one OK of the dialog set them.
#pragma once

#include "editing/map_form.h"
#include "editing/undo/map_commands.h"

namespace quorvel {

class SetMapPropertiesCommand final : public MapCommand {
public:
    SetMapPropertiesCommand(MapModel& doc, MapProperties before, MapProperties after);
    StepReach Reach() const override { return {0, -1, true, true}; }

private:
    void Apply() override { Store(after_); }
    void Revert() override { Store(before_); }
    void Store(const MapProperties& properties);
    MapProperties before_;
    MapProperties after_;
};

}  // namespace quorvel
