/*
 * A routine samples the bike's position and stretches a solid box from a fixed pool back over the
 * distance to the previous sample. Meanwhile the late update works out the speed from each frame's
 * movement, and blocks are sampled only above 4 m/s. A hidden block is a free one: its own timer
 * or a clearing of the trail hides it, and the routine then uses it again. The container that
 * holds the blocks is the switch for the whole trail.
 */
#include "arena/trails/trail_and_collider_script.h"

#include "arena/match/kesto_game_manager.h"
#include "arena/trails/trail_block.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_manager.h"

namespace pellion {
namespace {

constexpr int poolSize = 100;
constexpr float warmUp = 2;         // seconds
constexpr float slowestSpeed = 4;   // m/s
constexpr float blockWidth = 0.1f;  // metres
constexpr float longestBlock = 4;   // metres

}  // namespace

void TrailAndColliderScript::stopDrawingTrails(bool shouldDraw)
{
    // drawTrail holds only until the next late update, which sets it again from the speed. What
    // keeps a stopped trail off is the inactive container.
    const bool restart = !shouldDraw;
    drawTrail = restart;
    if (!trailColliderContaner)
        return;

    // The routine may have gone on placing blocks while the container was off. They are hidden
    // before it comes back, or an old stretch of trail would appear with it.
    if (restart) {
        for (const auto& block : colliderPool)
            block->hide();
    }
    trailColliderContaner->setActive(restart);
    onCleared.raise();
}

bool TrailAndColliderScript::isLaying() const
{
    // The order matters: the container does not exist before the first warm-up ends, and isWarm_
    // turns true only after the pool has been filled.
    return isWarm_ && drawTrail && trailColliderContaner->isActive();
}

void TrailAndColliderScript::onEnable()
{
    // Leaves a single laying routine running however often the object is enabled again; each time
    // the warm-up starts over.
    stopAllRoutines();
    start(layTrail());
    rb = object().getInParents<RigidBody>();
    // Without this, a move made while disabled would read as a burst of speed in the first frame.
    oldPos = object().position();
    drawTrail = true;
}

void TrailAndColliderScript::onLateUpdate()
{
    newPos = object().position();
    media = newPos - oldPos;
    // A frozen frame has no length, so it counts as standing still instead of dividing by zero.
    // Otherwise 0.1 m in 0.02 s gives 5 m/s, which lays a trail, and 0.06 m gives 3 m/s, which
    // does not.
    thisRbVelocity = Time::delta() > 0 ? media / Time::delta() : Vec3(0);
    drawTrail = glm::length(thisRbVelocity) > slowestSpeed;
    oldPos = newPos;
}

Routine TrailAndColliderScript::layTrail()
{
    isWarm_ = false;
    co_await seconds(warmUp);
    // Filled only once; a later enable finds the container and uses the same blocks again.
    if (!trailColliderContaner)
        fillPool();

    isWarm_ = !KestoGameManager::instance->isGameOver;
    while (isWarm_) {
        if (drawTrail) {
            // By the time the block appears the bike has moved on, clear of it.
            const Vec3 point = object().position() + object().up() / 3.0f;
            const Vec3 angles = object().euler();
            co_await seconds(colliderWaitTime);
            placeBlock(point, angles);
        } else {
            // Without this wait a slow bike would keep the loop turning forever within one frame.
            co_await nextFrame();
            isWarm_ = !KestoGameManager::instance->isGameOver;
        }
    }
}

void TrailAndColliderScript::fillPool()
{
    trailColliderContaner = createObject("TrailColliderContainer");
    for (int i = 0; i < poolSize; ++i) {
        SceneObject& block = trailColliderContaner->addChild("TrailColliderBlock");
        block.hide();
        block.tag = arena_tags::trail;
        block.setLayer(layerNamed(layerMask));
        block.add<BoxCollider>();
        // The owner is written into the blocks here, so aiVehicle has to be set before the first
        // warm-up is over.
        block.add<SmallTrailBlock>().kestoAiVehicle = aiVehicle;
        block.add<TrailCollider>();
        colliderPool.emplace_back(block);
    }
}

void TrailAndColliderScript::placeBlock(Vec3 point, Vec3 angles)
{
    // Samples 0.5 m apart give a block 0.5 m long. After a jump of 60 m the cap gives 4 m, so no
    // wall is drawn right across the arena.
    const float length = std::min(glm::distance(point, oldPosition), longestBlock);
    // Moved on even when no block is free: the trail then has a gap, and the next block covers
    // only its own step.
    oldPosition = point;

    const auto free = std::ranges::find_if(colliderPool, [](const auto& block) { return !block->isActive(); });
    if (free == colliderPool.end())
        return;

    SceneObject& block = **free;
    block.setPosition(point - worldUp * (block.get<BoxCollider>()->size.y / 2));
    block.setEuler(angles);
    block.setLocalScale({blockWidth, wallHeight, length});
    // Shown last, when it is in place, since being switched on is what starts the block's
    // countdown.
    block.show();
}

}  // namespace pellion
