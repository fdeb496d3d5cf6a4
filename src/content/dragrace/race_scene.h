#pragma once

#include "content/dragrace/race_table.h"
#include "content/theme/builder.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/flow/race_loader.h"

namespace pellion {

struct RideScene;

/// The race's branch of the ride scene. It is only built when the chosen mode is the drag race.
void addDragRace(RideScene& ride);

/// That branch while it is being built. Its origin is the middle of the start line.
struct RaceScene {
    RideScene& ride;
    SceneObject& root;
    const RaceTable& table;
    DragRaceController& controller;
    RaceLoader& loader;
    ui::Builder canvas;  // under the ride's panels
};

namespace strip {
inline constexpr float startLine = 16;  // world z: between the stands, where the first road patch leaves room for them
inline constexpr float length = 400;    // metres; four patches, so that the finish has the same room
inline constexpr float laneCentre = 1.4f;
}  // namespace strip

/// Drawn by the rating banners' own camera, and by no other.
inline constexpr char bannerLayer[] = "RatingBanners";

// race_bikes.cpp
void addRaceBikes(RaceScene& scene);

// race_strip.cpp
void addStartLine(RaceScene& scene);
void addFinishLine(RaceScene& scene);

// race_cameras.cpp
void addRaceCameras(RaceScene& scene);

// race_hud.cpp
void addRaceHud(RaceScene& scene);
void addCountdown(RaceScene& scene);
void addRatingBanners(RaceScene& scene);
void addRaceHints(RaceScene& scene);

// race_results.cpp
void addFinishDisplay(RaceScene& scene);
void addResults(RaceScene& scene);

/// Without light from the sky, the bikes need lamps.
bool isRaceInTheDark();

}  // namespace pellion
