#include "bike/effects/speed_lines.h"

#include "engine/render/mesh_renderer.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/mv_morvel_properties.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void SpeedLines::onStart()
{
    if (speedLines)
        renderer_ = speedLines->get<MeshRenderer>();
}

void SpeedLines::onUpdate()
{
    // The bike may spawn after this behaviour's first frame.
    if (!player_)
        player_ = PellionGameManager::instance->GetPlayer();
    if (!player_ || !speedLines || PellionGameManager::instance->isGameOver)
        return;

    const Vec3 rider = player_->object().position();
    speedLines->setPosition(Vec3(speedLines->position().x, rider.y, rider.z) + speedLinesOffset);
    // A wreck's speed is no longer measured, and stays at that of the crash.
    speedLines->setActive(!player_->IsPlayerCrashed() &&
                          player_->speed >
                              static_cast<float>(MV_MorvelProperties::Instance()._minimumSpeedForHighSpeed));
    offset += Time::delta() * player_->speed * scrollSpeed / -10;
    renderer_->materials.at(0)->textureOffset = {offset, 0};
    renderer_->tint.a = inverseLerp(fadeInFrom, fadeInTo, player_->speed);
}

}  // namespace pellion
