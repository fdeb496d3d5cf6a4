/*
 * Builds the drag race as a branch of the ride scene, and only when that mode is selected. The
 * controller and the loader are made first and linked to each other, then passed in a RaceScene to
 * a row of builder functions, each adding its own part. The builders also work through what
 * earlier ones left on the controller and the loader, so the order of the calls matters.
 */
#include "content/dragrace/race_scene.h"

#include "content/ride/ride_scene.h"
#include "core/global_game_manager.h"
#include "dragrace/flow/game_controller.h"
#include "dragrace/sound/rev_followers.h"
#include "engine/audio/audio_source.h"
#include "riding/looks/mood.h"

namespace pellion {
namespace {

void addStartSounds(RaceScene& scene)
{
    SceneObject& sounds = scene.root.addChild("startSounds");
    auto& revving = sounds.add<AudioSource>();
    revving.loop = true;
    revving.volume = 0.7f;
    sounds.add<RevvingFollowsNeedle>();
    scene.controller.engineSource = revving;
    scene.controller.raceStartSound = sounds.add<AudioSource>(AudioClip("ui/go"));

    auto& screech = sounds.add<AudioSource>(AudioClip("road/brake"));
    screech.volume = 0.6f;
    scene.controller.eventOnRaceStart.add(screech, [&screech] { screech.play(); });
}

}  // namespace

bool isRaceInTheDark()
{
    return currentMood() == ModeType::NIGHT || currentMood() == ModeType::RAIN;
}

void addDragRace(RideScene& ride)
{
    if (globalProgress().selectedGameMode != SelectedMainModeType::DRAGRACE)
        return;
    const RaceTable table = RaceTable::load();
    SceneObject& root = ride.root.addChild("dragRacingObject", {0, 0, strip::startLine});
    root.hide();
    ride.refs.dragRacingObject = root;

    auto& controller = root.add<DragRaceController>();
    controller.maxSpeedTransferArray = table.maxSpeedTransferArray;
    PellionGameManager::OnGamePaused.add(controller, [&controller](bool paused) { controller.isPaused = paused; });

    auto& loader = root.add<RaceLoader>();
    loader.runOrder = 1;  // the bikes come when all that they are wired to is awake
    loader.m_dragRaceController = controller;
    loader.gameController = root.add<GameController>();
    controller.raceLoader = loader;

    // This holds references, one of them to the local table, so nothing that outlives this
    // function may keep the scene or point into its table.
    RaceScene scene{ride, root, table, controller, loader, ui::Builder(root).canvas("raceCanvas", -1)};
    addStartSounds(scene);
    addRaceBikes(scene);
    // Must come before addStartLine, which takes the StartLights from controller.countDown to give
    // them their lamps.
    addCountdown(scene);
    addStartLine(scene);
    addFinishLine(scene);
    addRaceCameras(scene);
    addRaceHud(scene);
    addRatingBanners(scene);
    addFinishDisplay(scene);
    addResults(scene);
    addRaceHints(scene);
}

}  // namespace pellion
