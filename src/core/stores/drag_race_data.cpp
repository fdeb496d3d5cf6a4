/*
 * Keeps count of the beaten opponents on the drag-race ladder and bounds the stored positions.
 */
#include "core/stores/drag_race_data.h"

#include "engine/storage/fields.h"

namespace pellion {

void RiderDetails::fields(Fields& field)
{
    field("name", name);
    field("topSpeed", topSpeed);
    field("bikeName", bikeName);
}

void DragRaceData::OpponentBeated()
{
    // Indices start at 0, so the next rung's index equals the number already beaten. With 3
    // beaten, winning against index 3 makes it 4, while a rematch with index 1 changes nothing.
    if (selectedOpponentIndex == totalBeatedOppoents && selectedOpponentIndex < totalOpponents) {
        totalBeatedOppoents = selectedOpponentIndex + 1;
    }
}

// The mode, the stage and the chosen opponent's details stay.
void DragRaceData::ClearData()
{
    selectedOpponentIndex = 0;
    totalBeatedOppoents = 0;
}

void DragRaceData::fields(Fields& field)
{
    field("dragRaceMode", dragRaceMode);
    field("dragRaceStage", dragRaceStage, CurrentStageype::SNOW);
    field("opponentDetails", opponentDetails);
    field("selectedOpponentIndex", selectedOpponentIndex, 0, ladderSize - 1);
    field("totalOpponents", totalOpponents, 1, ladderSize);
    // Reaches 10, one more than the highest index, once the whole ladder is beaten.
    field("totalBeatedOppoents", totalBeatedOppoents, 0, ladderSize);
}

}  // namespace pellion
