#pragma once

#include "core/enumerations.h"

#include <optional>

namespace pellion {

class Fields;

/// One opponent as the ladder shows them.
struct RiderDetails {
    std::string name;
    std::string topSpeed;  // digits only; for show
    std::string bikeName;

    void fields(Fields& field);
};

/// The player's progress up the drag-race ladder.
struct DragRaceData {
    static constexpr int ladderSize = 10;

    ModeType dragRaceMode = ModeType::SUNNY;
    CurrentStageype dragRaceStage = CurrentStageype::BEACH;
    std::optional<RiderDetails> opponentDetails;  // absent until one has been chosen
    int selectedOpponentIndex = 0;
    int totalOpponents = ladderSize;
    int totalBeatedOppoents = 0;

    /// Climbs a rung when the selected opponent was the next one to beat.
    void OpponentBeated();
    void ClearData();

    void fields(Fields& field);
};

}  // namespace pellion
