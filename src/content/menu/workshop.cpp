#include "content/menu/workshop.h"

#include "core/behaviours/object_switches.h"
#include "core/global_game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/number_text.h"
#include "engine/render/camera.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "menus/garage/bike_colours.h"
#include "menus/garage/garage_rotation_script.h"
#include "menus/garage/selected_bike.h"

namespace pellion {
namespace {

// The menu turns its camera at once and only glides it, so both views look the same way.
constexpr Vec3 viewAngles{7, 0, 0};
constexpr Vec3 mainView{0.05f, 1.36f, -4.3f};
constexpr Vec3 garageView{0.02f, 1.06f, -3.6f};
constexpr Vec3 riderPlace{2.05f, 0, 1.65f};  // in both views, clear of the bike and of the widgets

void addCamera(HighwayMenu& menu)
{
    SceneObject& dolly = menu.root.addChild("mainGarageCamera", mainView);
    dolly.setLocalEuler(viewAngles);
    menu.refs.mainGarageCamera = dolly;
    menu.refs.garageCameraTarget = menu.root.addChild("garageCameraTarget", garageView);
    menu.refs.garageCameraTarget->setLocalEuler(viewAngles);

    SceneObject& lens = dolly.addChild("garageCamera");
    lens.tag = "MainCamera";
    auto& camera = lens.add<Camera>();
    camera.fieldOfView = 40;
    camera.farPlane = 40;
    camera.clear = Camera::Clear::Color;
    camera.background = palette::ink;
    menu.refs.garageCamera = camera;
    menu.refs.bikeRenderCamera = camera;
}

/// The room's light is baked in; this one is for the bike and the rider.
void addKeyLight(SceneObject& parent)
{
    SceneObject& lamp = parent.addChild("keyLight");
    lamp.setLocalEuler({45, 35, 0});
    auto& light = lamp.add<Light>();
    light.color = Color::hex(0xfff6e8);
    light.intensity = 0.8f;
}

SceneObject& addRider(SceneObject& spot)
{
    SceneObject& rider = addModel(spot, "riders/rider");
    auto& animator = rider.add<Animator>();
    animator.addState({"idle", AnimationClip::looping("riders/rider", "idle")});
    animator.addState({"cheer", AnimationClip::looping("riders/rider", "cheer")});
    rider.add<BlobShadow>(Vec2(1.1f, 0.8f));
    return rider;
}

void addBikes(HighwayMenu& menu, SceneObject& mount)
{
    const GarageDataAsset& garage = game().garageData;
    for (int i = 0; i < std::ssize(garage.bikes); ++i) {
        SceneObject& bike = addModel(mount, "bikes/bike" + toText(i));
        bike.descendant("cockpitArms").hide();
        bike.add<BikeGarageObject>().bikeBodyMaterial = garage.bikeMaterials.at(i);
        bike.hide();
        menu.bikes.emplace_back(bike);
    }
    mount.add<EnableSelectedBike>().bikes = menu.bikes;
}

}  // namespace

void addWorkshop(HighwayMenu& menu)
{
    addCamera(menu);
    addKeyLight(menu.root);
    SceneObject& room = addModel(menu.root, "stages/workshop");
    menu.rider = addRider(room.descendant("riderSpot"));
    menu.rider->setPosition(riderPlace);

    // The menu turns and hides the turntable. The room stands still, but comes and goes with it.
    SceneObject& turntable = room.descendant("turntable");
    turntable.setParent(menu.root);
    turntable.add<EnableObjectOnEnable>().objectToEnable = room;
    turntable.add<DisableObjectOnDisable>().objectToDisable = room;
    menu.refs.garageObject = turntable;
    addBikes(menu, turntable.descendant("bikeMount"));

    auto touchPad = menu.screens.touchArea("touchPad");
    menu.refs.touchPad = touchPad;
    auto& rotation = turntable.add<GarageRotationScript>();
    rotation.x = -45;  // so that the bike is seen from its best side for a while
    rotation.xSpeed = 24;
    rotation.eventTrigger = touchPad;
    rotation.eventTrigger->draggable = true;
    rotation.HandleDragEvent();
}

}  // namespace pellion
