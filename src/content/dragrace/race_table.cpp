/*
 * Reads the drag race's table, checks it and works out the figures of the bikes. Each fields
 * method lists its members by name, with a range where one applies, and RaceTable::fields adds the
 * rules that concern whole lists. RaceTable::load runs these and then compares the opponents with
 * the garage, which must be filled by then. The other methods serve the finished table: they blend
 * figures for a bike or copy them onto its object.
 */
#include "content/dragrace/race_table.h"

#include "core/global_game_manager.h"
#include "dragrace/racers/car_info.h"
#include "dragrace/racers/gearbox.h"
#include "engine/base/number_text.h"
#include "engine/storage/json.h"

#include <algorithm>

namespace pellion {

void RaceStats::fields(Fields& field)
{
    field("MaxSpeed", MaxSpeed, 50, 400);
    field("Power", Power, 1, 1000);
    field("Acceleration", Acceleration, 0, 10000);
}

void Opponent::fields(Fields& field)
{
    field("rider", rider);
    field("venue", venue);
    field("bike", bike);
    field("paint", paint);
    field("gearShiftOffsetForAI", gearShiftOffsetForAI, 0, 119);
    field("stats", stats);
}

void RaceTable::fields(Fields& field)
{
    std::vector<float>& gears = maxSpeedTransferArray;
    field("maxSpeedTransferArray", gears);
    // The size is tested first, so front() is not reached on an empty list. In a sorted list whose
    // first speed is above 0, no later one can be 0 or less.
    field.require(std::ssize(gears) >= Gearbox::MAX_TRANSFER && gears.front() > 0 && std::ranges::is_sorted(gears),
                  "maxSpeedTransferArray", "must hold a rising speed for each of the five gears");
    field("Mass", Mass, 1, 10000);
    field("GearSpeedRetention", GearSpeedRetention, 0.1f, 1000);
    field("NitroPower", NitroPower, 1, 10);
    field("weakestBike", weakestBike);
    field("strongestBike", strongestBike);
    field("opponents", opponents);
    field.require(std::ssize(opponents) == DragRaceData::ladderSize, "opponents", "must have one for each rung");
}

RaceTable RaceTable::load()
{
    const int garageBikes = static_cast<int>(game().garageData.bikes.size());
    // The bike is an index that counts from 0: with 8 bikes in the garage, 0 to 7 pass and 8 does
    // not.
    const auto ridesAGarageBike = [garageBikes](const Opponent& opponent) {
        return opponent.bike >= 0 && opponent.bike < garageBikes;
    };
    RaceTable table;
    readTable("tables/drag_race.json", [&](Fields& field) {
        table.fields(field);
        // This rule is here and not in RaceTable::fields because it needs the size of the garage,
        // which the table itself does not hold.
        field.require(std::ranges::all_of(table.opponents, ridesAGarageBike), "opponents",
                      "holds a bike that the garage does not have");
    });
    return table;
}

std::string RaceTable::portraitOf(int rung)
{
    return "riders/portraits/" + toText(rung);
}

RaceStats RaceTable::statsAt(float powerShare) const
{
    // Taking the member as a pointer lets one blend serve all three figures. A share of 0 gives
    // the weakest bike and 1 the strongest; halfway between top speeds of 100 and 200 lies 150.
    const auto pick = [&](float RaceStats::*figure) {
        return lerp(weakestBike.*figure, strongestBike.*figure, powerShare);
    };
    return {pick(&RaceStats::MaxSpeed), pick(&RaceStats::Power), pick(&RaceStats::Acceleration)};
}

// Three figures come from stats and three from the table, so two bikes given the same stats differ
// only in name.
void RaceTable::addCarInfo(SceneObject& bike, const RaceStats& stats) const
{
    auto& info = bike.add<CarInfo>();
    info.Name = bike.name;
    info.MaxSpeed = stats.MaxSpeed;
    info.Power = stats.Power;
    info.Acceleration = stats.Acceleration;
    info.Mass = Mass;
    info.GearSpeedRetention = GearSpeedRetention;
    info.NitroPower = NitroPower;
}

}  // namespace pellion
