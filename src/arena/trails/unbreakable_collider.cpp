/*
 * Drops a dot at its object at a fixed interval and joins each dot to the one before with a thin
 * box, created for the purpose and later destroyed.
 */
#include "arena/trails/unbreakable_collider.h"

#include "arena/arena_tags.h"
#include "arena/trails/trail_block.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"

namespace pellion {

void UnbreakableCollider::onStart()
{
    lastPointExists = false;
    start(makeDots());
}

Routine UnbreakableCollider::makeDots()
{
    while (true) {
        makeDot(object().position() + object().up() / 3.0f);
        co_await seconds(colliderResolution);
    }
}

void UnbreakableCollider::makeDot(Vec3 point)
{
    constexpr float thickness = 0.1f;  // metres

    // The first dot has nothing to join and is only remembered.
    if (lastPointExists) {
        SceneObject& block = createObject("Trail Collider");
        block.tag = arena_tags::trail;
        // Centred between the dots and turned toward the newer one, the box fills the gap exactly:
        // dots 2 m apart give a box 2 m long, centred 1 m from each.
        block.setPosition((point + lastDotPosition) / 2.0f);
        block.lookAt(point);
        block.add<BoxCollider>(Vec3(thickness, thickness, glm::distance(point, lastDotPosition)));
        // This brings its own timer, which hides the block after 3 seconds, so a longer
        // colliderKillTime does not keep it standing longer.
        block.add<TrailCollider>();
        block.destroy(colliderKillTime);
    }
    lastDotPosition = point;
    lastPointExists = true;
}

}  // namespace pellion
