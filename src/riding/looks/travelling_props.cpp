/*
 * Moves scenery along with the ride so that it keeps its distance. Two behaviours wait for the
 * player to spawn and then follow its z every frame; the third follows the main camera instead.
 */
#include "riding/looks/travelling_props.h"

#include "core/helpers/object_extensions.h"
#include "engine/render/camera.h"
#include "riding/player/mv_player_handler.h"

namespace pellion {

void EveningFlareScript::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& player) { player_ = player.object(); });
}

void EveningFlareScript::onUpdate()
{
    if (player_)
        TransformExtensions::SetPositionZ(object(), player_->position().z + distance);
}

void ChangeObjectPositionAlongWithPlayer::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& player) {
        player_ = player.object();
        // Taken once at spawning. onUpdate writes this x and y back each frame, so later moves on
        // those axes are undone.
        pos = object().position();
    });
}

void ChangeObjectPositionAlongWithPlayer::onUpdate()
{
    if (player_)
        object().setPosition({pos.x, pos.y, player_->position().z + offset.z});
}

TravelWithCamera::TravelWithCamera()
{
    runOrder = 1000;  // after the camera has moved
}

void TravelWithCamera::onLateUpdate()
{
    const auto camera = Camera::main();
    if (!camera)
        return;
    const Vec3 eye = camera->object().position();
    const Vec3 position = object().position();
    // Height is left alone, and lead counts only along the road: an eye at z 200 with a lead of 50
    // gives 250.
    object().setPosition({followsSideways ? eye.x : position.x, position.y, followsAlong ? eye.z + lead : position.z});
}

}  // namespace pellion
