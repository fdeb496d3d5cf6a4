/*
 * Shows the player's bike, its rig and the main camera as one reading. The values come from all
 * three, so the reading stays empty until each of them exists.
 */
#include "bike/rig/bike_controller.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/scene_manager.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "playtest/reading.h"

namespace pellion {
namespace {

void readBike(Fields& field)
{
    const auto rig = findComponent<BikeController>();
    const auto camera = Camera::main();
    if (!rig || !camera || !VehicleController::player)
        return;

    // Taking the value as a parameter turns a call's result into a variable that field can be
    // given.
    const auto show = [&field](std::string_view name, auto value) { field(name, value); };
    const VehicleController& vehicle = *VehicleController::player;
    show("topSpeed", vehicle.maximumSpeed);
    show("gear", vehicle.gearbox.currentGear());
    show("gas", vehicle.gasInput);
    show("highBeam", vehicle.highBeamOn);
    show("wheelie", rig->isWheelie);
    // The shortest turn from zero, so that a slight lean never reads as almost a full circle.
    show("lean", deltaAngle(rig->leanPivot->localEuler().z, 0));
    show("fire", rig->fireEffectParticles->isRunning());
    show("nitroFlames", rig->object().descendant("nitroRush").isActive());
    show("spotLight", rig->spotLight->isActive());
    show("fieldOfView", camera->fieldOfView);
    show("viewRoll", deltaAngle(camera->object().euler().z, 0));
    show("viewSlide", rig->cameraTarget->localPosition().x);
    // Positive while the camera has the smaller z: a rig at 50 and a camera at 44 give 6.
    show("viewBehind", rig->object().position().z - camera->object().position().z);
}

const Reading bike("bike", readBike);

}  // namespace
}  // namespace pellion
