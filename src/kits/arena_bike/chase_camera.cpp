#include "kits/arena_bike/chase_camera.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "kits/arena_bike/motorbike_controller.h"

namespace pellion {
namespace {

constexpr float teleportDistance = 6;  // metres in one frame
constexpr float easing = 5;            // per second
constexpr float headHeight = 1;        // metres above the bike
constexpr float wallClearance = 0.5f;  // metres

}  // namespace

void ChaseCamera::nextView()
{
    viewIndex_ = (viewIndex_ + 1) % static_cast<int>(views.size());
}

void ChaseCamera::onLateUpdate()
{
    if (!target)
        return;

    track(target->object());
    const Vec3 ahead = fromEuler({0, heading_, 0}) * worldForward;

    // With a wall at its back it moves in but keeps its height, and looks down at the bike more steeply.
    const float distance = freeDistance(focus_ + worldUp * headHeight, -ahead);
    const float closeness = distance / view_.distance;
    object().setPosition(focus_ - ahead * distance + worldUp * view_.height);
    object().lookAt(focus_ + ahead * view_.lookAhead * lerp(0.25f, 1, closeness) + worldUp * headHeight);
    object().get<Camera>()->fieldOfView = fieldOfView + fieldOfViewGain * pace_ * pace_;
}

void ChaseCamera::track(const SceneObject& bike)
{
    const View& chosen = views.at(viewIndex_);
    const Vec3 position = bike.position();
    if (!isTracking_ || groundDistance(focus_, position) > teleportDistance) {
        isTracking_ = true;
        view_ = chosen;
        focus_ = position;
        heading_ = bike.euler().y;
        headingRate_ = pace_ = 0;
    }

    const float blend = easing * Time::delta();
    view_ = {lerp(view_.distance, chosen.distance, blend), lerp(view_.height, chosen.height, blend),
             lerp(view_.lookAhead, chosen.lookAhead, blend)};
    pace_ = lerp(pace_, std::abs(target->speed()) / target->topSpeed, blend);

    // It trails a jump a little, and does not follow a fall below the floor.
    focus_ = {position.x, lerp(focus_.y, std::max(position.y, 0.0f), blend), position.z};
    if (!target->isCrashed() && Time::delta() > 0) {
        const float wanted = heading_ + deltaAngle(heading_, bike.euler().y);
        heading_ = repeat(smoothDamp(heading_, wanted, headingRate_, turnLag, Time::delta()), 360);
    }
}

float ChaseCamera::freeDistance(Vec3 from, Vec3 direction) const
{
    const auto wall =
        physics::castRay(from, direction, view_.distance + wallClearance, wallLayers, physics::Triggers::Ignore);
    return wall ? std::max(wall->distance - wallClearance, 0.0f) : view_.distance;
}

}  // namespace pellion
