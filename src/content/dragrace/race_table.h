#pragma once

#include "dragrace/ladder/ladder_mode_selection.h"
#include "engine/base/color.h"

namespace pellion {

/// The figures of `CarInfo` that differ from bike to bike.
struct RaceStats {
    float MaxSpeed = 0;  // km/h
    float Power = 0;
    float Acceleration = 0;

    void fields(Fields& field);
};

struct Opponent {
    RiderDetails rider;
    EnvSettings venue;
    int bike = 0;  // which of the garage's models
    Color paint;
    float gearShiftOffsetForAI = 35;
    RaceStats stats;

    void fields(Fields& field);
};

/// data/tables/drag_race.json. A bike's pull in first gear is `CarInfo::pull`; from about 0.4 to 0.8 suits the gears.
struct RaceTable {
    std::vector<float> maxSpeedTransferArray;  // km/h, by gear
    float Mass = 1;                            // these three are the same for every bike
    float GearSpeedRetention = 1;
    float NitroPower = 1;
    RaceStats weakestBike;  // a garage bike lies between the two, by its power
    RaceStats strongestBike;
    std::vector<Opponent> opponents;  // from the foot of the ladder

    static RaceTable load();
    static std::string portraitOf(int rung);

    /// For a share of the garage's highest power.
    RaceStats statsAt(float powerShare) const;
    /// Gives the bike its figures, under its object's name.
    void addCarInfo(SceneObject& bike, const RaceStats& stats) const;
    void fields(Fields& field);
};

}  // namespace pellion
