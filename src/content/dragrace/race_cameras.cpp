// One real camera, and the shots that it takes in the course of a race.
#include "bike/camera/game_camera.h"
#include "content/dragrace/race_scene.h"
#include "content/ride/ride_scene.h"
#include "content/theme/effects.h"
#include "dragrace/cameras/camera_targets.h"
#include "dragrace/cameras/race_end_camera.h"
#include "dragrace/cameras/update_drag_race_camera.h"
#include "dragrace/racers/car_controller_player.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/look_at.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "kits/virtual_camera/virtual_camera.h"
#include "riding/looks/travelling_props.h"
#include "riding/road/mv_road_pooling.h"

namespace pellion {
namespace {

// Gives the race one real camera and a set of virtual shots that stand in for camera positions.
// The grid shot is the only one left visible by the setup. The countdown, follow and finish shots
// start hidden; the countdown's is shown by a hook here, and the other two are handed to the
// controller and to RaceEndCamera. The static shots hang under one object, so that the controller
// can deal with them together.
void addRealCamera(RaceScene& scene)
{
    SceneObject& object = scene.root.addChild("raceCamera");
    object.tag = "MainCamera";
    auto& camera = object.add<Camera>();
    // The banner camera in race_hud.cpp draws this layer by itself. Left in here, the flat banners
    // would also turn up as objects in the race world.
    camera.layers &= ~maskOf(bannerLayer);
    object.add<CameraDirector>();
    object.add<AudioListener>();
    object.add<GameCamera>();
    scene.ride.refs.mvCamera = scene.ride.refs.shakyCamera = camera;  // the mood grades these

    if (isRaceInTheDark()) {
        // As a child of the camera object the light goes wherever the view goes, from 3.5 above
        // and 3 behind it.
        SceneObject& floodlight = object.addChild("floodlight", {0, 3.5f, -3});
        floodlight.setLocalEuler({14, 0, 0});
        auto& light = floodlight.add<Light>(Light::Kind::Spot);
        light.intensity = 4;
        light.coneAngle = 110;
        light.range = 45;
    }
}

void fitRoadToShots(RaceScene& scene)
{
    // The finish shot looks back up the strip, so the road has to outstay the camera.
    MV_RoadPooling& road = *scene.ride.manager.roadPooling;
    road.reference = scene.root.addChild("roadTail");
    // The reference trails the camera by 150 units, so road pooling that is measured from it lags
    // behind the view.
    road.reference->add<TravelWithCamera>().lead = -150;
}

VirtualCamera& addShot(SceneObject& parent, std::string name, Vec3 position, float fieldOfView)
{
    auto& shot = parent.addChild(std::move(name), position).add<VirtualCamera>();
    shot.fieldOfView = fieldOfView;
    return shot;
}

// The target is worked out from where the camera stands when the tween is made, so the shift is
// relative to that position.
Tween& glide(SceneObject& camera, Vec3 by, float duration)
{
    return tweenLocalPosition(camera, camera.localPosition() + by, duration).ease(Ease::InOutSine);
}

/// The grid is seen from the front until the countdown cuts to behind the riders, where the lamps show.
void addStartShots(RaceScene& scene)
{
    SceneObject& shots = scene.root.addChild("staticCamera");
    scene.controller.staticCamera = shots;

    VirtualCamera& grid = addShot(shots, "gridShot", {4.1f, 1.2f, 4.3f}, 40);
    grid.lookAt = shots.addChild("gridSubject", {0.25f, 0.45f, 0});
    const auto sway = [](SceneObject& camera) -> Tween& {
        // From (4.1, 1.2, 4.3) the camera drifts to (1.9, 1.3, 5.6) in seven seconds and back
        // again, for as long as the grid waits.
        return glide(camera, {-2.2f, 0.1f, 1.3f}, 7).loops(forever, Loop::Yoyo);
    };
    grid.object().add<DesignerTween>(sway).autoPlay = DesignerTween::AutoPlay::Once;

    VirtualCamera& lamps = addShot(shots, "countdownShot", {0, 1.5f, -6.4f}, 46);
    lamps.lookAt = shots.addChild("countdownSubject", {0, 0.6f, 12});
    const auto creepUp = [](SceneObject& camera) -> Tween& { return glide(camera, {0, -0.2f, 1.1f}, 4); };
    lamps.object().add<DesignerTween>(creepUp).autoPlay = DesignerTween::AutoPlay::Once;
    lamps.object().hide();
    // The capture refers to the component in the scene, not to this function's local name, so it
    // holds after the function returns.
    ui::whenShown(*scene.controller.countDown, [&lamps] { lamps.object().show(); });
}

void addFollowShot(RaceScene& scene)
{
    VirtualCamera& shot = addShot(scene.root, "raceFollowCam", {}, 54);
    shot.blendTime = 0.55f;
    shot.lookAtOffset = {0, 0.55f, 0.3f};
    shot.aimDamping = 0.1f;
    shot.object().add<CarFollowCam>();
    shot.object().hide();

    // The steering sits on the scene root, so hiding the shot does not hide it as well.
    auto& steering = scene.root.add<UpdateDragRaceCamera>();
    steering.virtualFollowCam = shot;
    steering.moveTarget = true;
    steering.distanceOffset = 0.4f;
    steering.minimumCameraSwitchingDistance = 11;
    steering.aheadBehindAnimationDuration = 1.3f;
    steering.gearAnimationDuration = 0.35f;
    steering.gearShiftPOsitionOffset = {0, 0, 5};
    steering.nosAnimationDuration = 0.6f;
    steering.nosFOVOffset = 16;
    steering.fovLerpSpeed = 5;

    DragRaceController& controller = scene.controller;
    controller.raceFollowCam = shot;
    controller.m_UpdateDragRaceCamera = steering;
    controller.nitroEvents.eventsToInvokeOnNitroOn.add(steering, [&steering] { steering.NitroPressed(true); });
    controller.nitroEvents.eventsToInvokeOnNitroOff.add(steering, [&steering] { steering.NitroPressed(false); });
}

/// Low at the roadside past the line: the bike comes at it, goes by and rides off.
void addFinishShot(RaceScene& scene)
{
    VirtualCamera& shot = addShot(scene.root, "endCamera", {5.6f, 0.8f, strip::length + 9}, 38);
    // Ranks between the other shots: the start and follow shots keep the default priority, and the
    // podium shot has 2.
    shot.priority = 1;
    shot.object().add<LookAt>();
    shot.object().hide();

    auto& finish = scene.root.add<RaceEndCamera>();
    finish.endCamTransform = shot.object();
    finish.delayBeforeDisablingActors = 2.9f;  // time for a beaten opponent to reach the line
    CarControllerPlayer::FinishLineTriggeredEvent.add(finish, [&finish] { finish.PlayerReachedFinishLine(); });
}

}  // namespace

// Call this after addCountdown, because addStartShots dereferences scene.controller.countDown to
// hook the countdown shot onto it.
void addRaceCameras(RaceScene& scene)
{
    addRealCamera(scene);
    fitRoadToShots(scene);
    addStartShots(scene);
    addFollowShot(scene);
    addFinishShot(scene);
}

}  // namespace pellion
