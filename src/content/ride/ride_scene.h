#pragma once

#include "content/theme/builder.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

class PellionTutorial;

/// "GameplayNew": every highway ride, and the drag race.
Template rideScene();

/// The scene while it is being built. Each builder function adds its things and fills in its references.
struct RideScene {
    SceneObject& root;
    PellionGameManager& manager;
    GameplayUI& refs;    // the manager's
    ui::Builder canvas;  // for the panels
    ui::Builder hud;     // under the panels; hidden in a drag race

    Ref<PellionTutorial> tutorial;

    // Columns in the panels, for the mission rows and the XP bar. They are 580 wide.
    Ref<SceneObject> objectiveMissionsParent;
    Ref<SceneObject> pauseMissionsParent;
    Ref<SceneObject> resultXpParent;
};

// ride_hud.cpp
void addRideHud(RideScene& scene);

// ride_feedback.cpp
void addScorePopUps(RideScene& scene);
void addCheckpointNotice(RideScene& scene);
void addCrashEffects(RideScene& scene);
void addConfetti(RideScene& scene);

// ride_sounds.cpp
void addRideSounds(RideScene& scene);

// ride_start.cpp
void addRidingHints(RideScene& scene);
void addStartCountdown(RideScene& scene);

// ride_progression.cpp
void addMissions(RideScene& scene);
void addXpBars(RideScene& scene);
void addRewardSpotlight(RideScene& scene);

// ride_panels.cpp
void addObjectivePanel(RideScene& scene);
void addPausePanel(RideScene& scene);
void addRevivePanel(RideScene& scene);
void addResultPanel(RideScene& scene);
void addFades(RideScene& scene);

}  // namespace pellion
