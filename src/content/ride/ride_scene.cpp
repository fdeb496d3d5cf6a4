/*
 * Puts the whole ride together under one root: gameplay handler, run manager, camera, highway,
 * HUD, dialogs and fades. A RideScene carries the root, the manager, its gameplayUI refs, the
 * canvas and the HUD from one add function to the next. Each function builds its part and stores
 * what others need in those refs, and later ones read them back, so the order of calls matters.
 * After that the parts work together through events and the refs. rideScene wraps it all in a
 * template under the gameplay scene's name.
 */
#include "content/ride/ride_scene.h"

#include "bike/cockpit/player_score_script.h"
#include "bike/controls/handle_nos.h"
#include "bike/rig/bike_controller.h"
#include "content/bike/player_bikes.h"
#include "content/bike/ride_camera.h"
#include "content/bike/ride_controls.h"
#include "content/devtools/test_panel.h"
#include "content/dragrace/race_scene.h"
#include "content/rewards/bike_unlock_panels.h"
#include "content/ride/highway/highway.h"
#include "content/services/advert_views.h"
#include "core/global_strings_container.h"
#include "engine/base/build_info.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_emitter.h"
#include "riding/hud/reward_ui_object.h"
#include "riding/ride_layers.h"
#include "riding/run/mv_game_play_handler.h"
#include "riding/run/mv_morvel_properties.h"
#include "services/advertising/banner_toggles.h"
#include "services/analytics/event_loggers.h"

namespace pellion {
namespace {

void buildExplosion(SceneObject& root)
{
    // Each explosion is a single burst that removes its own object, so whoever spawns one need not
    // clean up.
    root.add<ParticleEmitter>(particles::burst(palette::orange)).destroysObjectWhenDone = true;
}

// The ghost layer stops meeting traffic and blockers only; this function leaves its other
// collisions alone. The setting belongs to the physics layers and not to one object.
void letGhostThrough()
{
    for (const char* obstacles : {ride_layers::traffic, ride_layers::blockers})
        physics::setLayersMeet(layerNamed(ride_layers::ghost), layerNamed(obstacles), false);
}

MV_GamePlayHandler& addGameplayHandler(SceneObject& root)
{
    auto& gameplay = root.addChild("GameplayHandler").add<MV_GamePlayHandler>();
    gameplay.playerCars = loadPlayerCars();
    gameplay.spawnLocation = gameplay.object().addChild("spawnLocation", {1.75f, 0, 0});
    // The explosion is stored in a shared instance, so that code with no link to this scene can
    // reach it.
    MV_MorvelProperties::Instance().explosionEffect = {"explosion", buildExplosion};
    return gameplay;
}

PellionGameManager& addRunManager(SceneObject& root)
{
    auto& manager = root.addChild("RunManager").add<PellionGameManager>();
    manager.gameSettings.enableTesting = false;
    manager.object().add<PlayerScoreScript>();
    // The logger gets the address of the event, so no bike has to exist yet.
    manager.object().add<LogEventsForSpecificLeve>().wheelieEvent = &BikeController::OnWheelieEvent;
    return manager;
}

void addCamera(RideScene& scene)
{
    SceneObject& camera = addRideCamera(scene.root);
    // addConfetti hangs its particles on this camera and needs it set.
    scene.refs.mvCamera = camera.getInChildren<Camera>();
    scene.refs.shakyCamera = scene.refs.mvCamera;
    // The whole camera rig goes off before a drag race, not just the Camera inside it.
    scene.refs.ObjectsToDisableBeforeDragRace.push_back(camera);
}

/// The control stays hidden until its reward has been claimed.
void makeReward(GameplayUI& refs, ui::Button& control, RewardType type)
{
    // Each rewarded control is hidden here one by one, on top of the hidden root, so showing the
    // controls does not reveal the horn or the siren. The call to EnableRewardUI when the game
    // starts is the cue for bringing them back.
    auto& reward = control.object().add<RewardUIObject>();
    reward.rewardType = type;
    reward.rewardButton = control;
    reward.message.clear();
    refs.allRewardUIList.push_back(reward);
    control.object().hide();
}

void addControls(RideScene& scene)
{
    const RideControls controls = addRideControls(scene.hud);
    controls.root->hide();

    GameplayUI& refs = scene.refs;
    refs.gameplayControls = controls.root;
    // Hidden together with the readings, and shown with them once the objective is accepted.
    refs.uiToEnableOnObjectiveOK.push_back(controls.root);
    refs.gasButton = controls.gasButton;
    refs.wheelieButton = controls.wheelieButton;
    refs.shiftUpButton = controls.shiftUpButton;
    refs.shiftDownButton = controls.shiftDownButton;
    refs.sirenToggle = controls.sirenToggle;
    refs.sirenUI = controls.sirenToggle->object();
    makeReward(refs, *controls.hornButton, RewardType::HORN);
    makeReward(refs, *controls.sirenToggle, RewardType::SIREN);

    PellionGameManager& manager = scene.manager;
    // On and off are passed on separately, so the manager knows how long the nitro lasts.
    controls.nitro->eventOnNosOn.add(manager, [&manager] { manager.NosPressed(true); });
    controls.nitro->eventOnNosOff.add(manager, [&manager] { manager.NosPressed(false); });
    PellionGameManager::OnGameStarted.add(manager, [&manager] { manager.EnableRewardUI(); });
}

void buildRideScene(SceneObject& root)
{
    // First frames go in this order, and the order matters: the gameplay handler's thaws the clock and mutes the
    // sound, the run manager's brings the sound back, and the objective panel's freezes the clock again.
    MV_GamePlayHandler& gameplay = addGameplayHandler(root);
    PellionGameManager& manager = addRunManager(root);
    const auto canvas = ui::Builder(root).canvas("gameplayCanvas");

    // The refs are the manager's own gameplayUI, so what the functions below store there is what
    // the manager uses during the ride. The RideScene itself ends with this function, and no
    // handler may keep a reference to it.
    RideScene scene{root, manager, manager.gameplayUI, canvas, canvas.group("hud")};
    scene.refs.gameplayCanvas = canvas;
    // Everything under the HUD goes off before a drag race, while the dialogs and fades hang on
    // the canvas and remain usable.
    scene.refs.ObjectsToDisableBeforeDragRace.push_back(scene.hud);
    gameplay.gameplayCanvas = canvas;

    letGhostThrough();
    addCamera(scene);
    addHighway(root, manager);
    addDragRace(scene);

    addCrashEffects(scene);
    addConfetti(scene);
    addControls(scene);
    addRideHud(scene);
    addScorePopUps(scene);
    addCheckpointNotice(scene);
    addRidingHints(scene);
    addStartCountdown(scene);
    addEndlessAdBreak(scene.hud);
    root.add<HideBannerOnEnableShowOnDisable>();
    if (isDevelopmentBuild())
        addTestPanel(scene.hud);

    addObjectivePanel(scene);
    addPausePanel(scene);
    addRevivePanel(scene);
    addResultPanel(scene);
    addRiderLevelPanels(scene.canvas);
    scene.refs.newBikeUnlockedPanel = addNextBikeOffer(scene.canvas);
    addFades(scene);
    addRideSounds(scene);

    // These come last because they reach into earlier parts: the mission group, both mission
    // columns, the wheelie and next buttons, the result's XP column and the fade of a won level.
    addMissions(scene);
    addXpBars(scene);
    addRewardSpotlight(scene);
}

}  // namespace

Template rideScene()
{
    return {GlobalStringsContainer::GAMEPLAY, buildRideScene};
}

}  // namespace pellion
