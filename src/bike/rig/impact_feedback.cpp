/*
 * Answers a collision with a sound, a burst of sparks and a camera shake. The first contact point
 * decides whether it counts at all and whether it is a scrape or a crash.
 */
#include "bike/rig/impact_feedback.h"

#include "bike/camera/camera_shake.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/scene_manager.h"

namespace pellion {
namespace {

constexpr float faintestKnock = 1;  // m/s
constexpr int scrapeSparks = 15;
constexpr int crashSparks = 60;

}  // namespace

void ImpactFeedback::onCollision(const Contact& contact)
{
    const ContactPoint& point = contact.points.front();
    // Only the speed along the normal counts: 30 m/s at 10 degrees to a wall gives about 5, a
    // scrape.
    const float strength = std::abs(glm::dot(contact.relativeVelocity, point.normal));
    const bool isWithTheGround = std::abs(point.normal.y) > 0.7f;
    if (strength < faintestKnock || isWithTheGround)
        return;

    const bool isCrash = strength >= crashSpeed;
    source->playOneShot(isCrash ? crashSound : scrapeSound);
    // The emitter moves to the contact but keeps its own height.
    sparks->object().setPosition({point.position.x, sparks->object().position().y, point.position.z});
    sparks->emit(isCrash ? crashSparks : scrapeSparks);
    if (const auto shake = findComponent<ShakeCameraOnPlayerHit>())
        shake->ShakeCamera();
}

}  // namespace pellion
