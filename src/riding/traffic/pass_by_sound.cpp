/*
 * Compares the car's lead over the bike with the ground the two close within leadTime, and starts
 * the clip at that point so that its loudest moment falls on the pass.
 */
#include "riding/traffic/pass_by_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "kits/highway_vehicle/vehicle_controller.h"

namespace pellion {

void PassBySound::onUpdate()
{
    constexpr float rearmDistance = 60;  // metres

    if (!VehicleController::player)
        return;
    const SceneObject& bike = VehicleController::player->object();
    const float ahead = object().position().z - bike.position().z;
    if (ahead > rearmDistance) {
        // A lead of more than 60 m is needed before the sound can play again, so riding to and fro
        // beside a car does not repeat it.
        hasPlayed_ = false;
        return;
    }

    const float closing = bike.get<RigidBody>()->velocity.z - object().get<RigidBody>()->velocity.z;
    // With the bike at 40 m/s and the car at 10, closing is 30: the clip starts within 6.6 m, at
    // force 0.375, volume 0.525 and pitch 1.
    if (hasPlayed_ || ahead < 0 || closing < slowestHeard || ahead > closing * leadTime)
        return;
    hasPlayed_ = true;
    const float force = inverseLerp(slowestHeard, loudestFrom, closing);
    source->volume = lerp(0.3f, 0.9f, force);
    source->pitch = lerp(0.85f, 1.25f, force);
    source->play();
}

}  // namespace pellion
