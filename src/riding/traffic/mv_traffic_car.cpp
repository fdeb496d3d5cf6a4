/*
 * Drives one pooled traffic car. Other cars inside a long trigger box in front set the distance,
 * each physics step turns that distance into a speed, and the velocity follows the car's nose, so
 * a small yaw is enough to change lanes. A timer asks for lane changes, which start only if rays
 * find the side free. A hit immobilizes the car with its indicators flashing until
 * SetImmobility(false), which OnReAligned calls when the car is placed anew. The frame update only
 * handles what is seen: lamps, flares and wheels.
 */
#include "riding/traffic/mv_traffic_car.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/flare.h"
#include "kits/highway_vehicle/audio_source_maker.h"
#include "kits/pool/object_pool.h"
#include "riding/looks/car_shadow_object.h"
#include "riding/looks/mood.h"
#include "riding/player_contact.h"
#include "riding/run/mv_morvel_properties.h"
#include "riding/traffic/car_lamp.h"
#include "riding/traffic/make_traffic_car_prominent_script.h"
#include "riding/traffic/mv_traffic_pooling.h"

#include <bit>

namespace pellion {
namespace {

constexpr float stoppingDistance = 10;  // metres behind the car ahead
constexpr float slowingStretch = 50;    // metres before that, over which the speed falls
constexpr float laneChangeRoom = 20;    // metres needed ahead to pull out
constexpr float laneChangeYaw = 5;      // degrees
constexpr float laneTolerance = 0.5f;   // metres short of the lane's middle at which it straightens
constexpr float hitProtection = 0.5f;   // seconds after a placing in which a hit is ignored
constexpr float blinkPeriod = 1;        // seconds
constexpr float tailLightIntensity = 0.3f;

LayerMask trafficMask()
{
    return MV_MorvelProperties::Instance().trafficCarsLayer;
}

// Keeps one entry per lamp, null where a lamp has no flare, so that both lists can be walked with
// the same index.
std::vector<Ref<Flare>> flaresOf(const std::vector<Ref<CarLamp>>& lamps)
{
    std::vector<Ref<Flare>> flares;
    for (const auto& lamp : lamps)
        flares.push_back(lamp->object().get<Flare>());
    return flares;
}

void setAlpha(const Ref<Flare>& flare, float alpha)
{
    if (!flare)
        return;
    flare->color.a = alpha;
    flare->setEnabled(alpha > CarLamp::dimmestDrawn);
}

// Moves a share of the remaining way each frame, 0.2 of it at 0.02 seconds. The flare takes a
// second step from the lamp's new value: on the way from 0 to 1 the lamp reaches 0.2 and the flare
// 0.36.
void fade(const std::vector<Ref<CarLamp>>& lamps, const std::vector<Ref<Flare>>& flares, float target)
{
    const float rate = 10 * Time::delta();
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        lamps[i]->setIntensity(lerp(lamps[i]->intensity(), target, rate));
        setAlpha(flares[i], lerp(lamps[i]->intensity(), target, rate));
    }
}

}  // namespace

void MV_TrafficCar::onCreate()
{
    carProminentScript = object().get<MakeTrafficCarProminentScript>();
    roadLayer = layerNamed("Asphalt");
    headLightsFlare = flaresOf(headLights);
    brakeLightsFlare = flaresOf(brakeLights);
    signalLightsFlare = flaresOf(signalLights);
    // Keeps the speed the car was set up with. SetImmobility draws from this value, as drawing
    // from the last result would make the car faster with each reuse.
    _maximumSpeed = maximumSpeed;

    rigid = object().get<RigidBody>();
    rigid->drag = 1;
    rigid->angularDrag = 4;
    rigid->maxAngularVelocity = 2.5f;
    rigid->frozenPosition = {.y = true};
    rigid->frozenRotation = {.x = true, .z = true};

    engineSoundSource =
        makeAudioSource(object(), "Engine Sound",
                        {.clip = engineSound, .minDistance = 2, .maxDistance = 5, .loop = true, .playAtOnce = true});
    engineSoundSource->pitch = 1.5f;

    // Must be settled before addLookAheadBox, which measures this collider.
    if (!bodyCollider)
        bodyCollider = object().getInChildren<BoxCollider>();
    // Turns the mask into a layer number, for example 64 into 6. This holds only while the mask
    // has a single bit set, and onTriggerStay relies on the same.
    object().setLayerWithChildren(std::countr_zero(trafficMask()));
    addLookAheadBox();
}

// Builds the box through which the car sees the one ahead, half as wide again as the body and nine
// times as long.
void MV_TrafficCar::addLookAheadBox()
{
    SceneObject& volume = object().addChild("TriggerVolume");
    volume.setLayer(layerNamed(lookAheadLayer));
    volume.setPosition(bodyCollider->bounds().center());
    volume.setRotation(bodyCollider->object().rotation());
    volume.setLocalScale(bodyCollider->object().localScale());

    const Vec3 body = bodyCollider->size;
    const Vec3 size = body * Vec3(1.5f, 1, 9);
    // Shifts the box forward so that its back stays level with the car's: a body 4 metres long
    // gets a box of 36 moved by 16, from the rear bumper to 32 metres past the front.
    const Vec3 center(bodyCollider->center.x, 0, bodyCollider->center.z + (size.z - body.z) / 2);
    triggerCollider = volume.add<BoxCollider>(size, center);
    triggerCollider->isTrigger = true;
}

void MV_TrafficCar::onEnable()
{
    canCheckOverLapping = true;
    // A call left from an earlier enabling would close the new one-second window too soon.
    cancelCalls("DisableOverlapping");
    callAfter("DisableOverlapping", 1, [this] { canCheckOverLapping = false; });
}

void MV_TrafficCar::onStart()
{
    if (const auto shadow = object().findDescendant("Shadow"))
        shadow->get<CarShadowObject>()->InitializeShadow();
    // In every mood but SUNNY the car starts with its headlights and brake lights on.
    headlightsOn = brakingOn = currentMood() != ModeType::SUNNY;

    // Nothing reports that the car ahead has gone, so the road is taken to be clear until it is seen again.
    callEvery("SpeedUp", 4, 4, [this] { distance = clearRoad; });
    const auto firstChange = static_cast<float>(gameRandom().range(15, 45));
    const auto betweenChanges = static_cast<float>(gameRandom().range(15, 45));
    callEvery("ChangeLines", firstChange, betweenChanges, [this] { ChangeLines(); });
}

void MV_TrafficCar::onUpdate()
{
    spawnProtection += Time::delta();
    blinkIndicators();
    fadeLamps();

    wheelRotation = repeat(wheelRotation + desiredSpeed * 20 * Time::delta(), 360);
    const Quat spin = angleAxis(wheelRotation, worldRight);
    for (const auto& wheel : wheelModels)
        wheel->setLocalRotation(spin);
}

// Each indicator is lit for the first half of a one-second cycle. While the signals are off the
// timer runs on past a second, so switching them on later usually starts a fresh cycle, with the
// lamp lit.
void MV_TrafficCar::blinkIndicators()
{
    signalTimer += Time::delta();
    if (signalsOn != SignalsOn::Off && signalTimer >= blinkPeriod)
        signalTimer = 0;

    for (std::size_t i = 0; i < signalLights.size(); ++i) {
        // The side comes from where the lamp sits on the car: a negative local x is left.
        const SignalsOn side = signalLights[i]->object().localPosition().x < 0 ? SignalsOn::Left : SignalsOn::Right;
        const bool isLit = (signalsOn == side || signalsOn == SignalsOn::All) && signalTimer < blinkPeriod / 2;
        signalLights[i]->setIntensity(isLit ? 1 : 0);
        setAlpha(signalLightsFlare[i], isLit ? 1 : 0);
    }
}

void MV_TrafficCar::fadeLamps()
{
    // The rear lamps have three levels: 1 when braking, 0.3 as tail lights and 0 by day.
    const float unbraked = headlightsOn ? tailLightIntensity : 0;
    fade(headLights, headLightsFlare, headlightsOn ? 1 : 0);
    fade(brakeLights, brakeLightsFlare, brakingOn ? 1 : unbraked);
}

void MV_TrafficCar::onFixedUpdate()
{
    const float step = Time::delta();
    // A car that was hit rolls out gradually. Otherwise the speed depends on the gap: nothing up
    // to 10 metres, half of maximumSpeed at 35, since (35 - 10) / 50 = 0.5, and all of it from 60.
    if (immobilized)
        desiredSpeed = lerp(desiredSpeed, 0.0f, step);
    else
        desiredSpeed = maximumSpeed * clamp01((distance - stoppingDistance) / slowingStretch);
    // Only by day do the brake lights follow the traffic ahead; in other moods brakingOn keeps its
    // value.
    if (currentMood() == ModeType::SUNNY)
        brakingOn = distance < clearRoad;

    // The steering angles are absolute, with 0 as straight on, so they would turn round a car that
    // faces the other way. Two-way rides therefore do without steering.
    const bool steers = !immobilized && !game().IsTwoWayMode();
    if (steers && object().rotation() != steeringAngle)
        object().setRotation(slerp(object().rotation(), steeringAngle, 3 * step));
    // Pulls the velocity towards the nose, which is what carries a yawed car sideways.
    rigid->velocity = slerp(rigid->velocity, object().forward() * desiredSpeed, 3 * step);
    rigid->angularVelocity = slerp(rigid->angularVelocity, Vec3(0), 10 * step);
    if (steers)
        steerBetweenLanes();
}

// Holds the yaw until the car is near the middle of the next lane. With that middle at x = 3.5 and
// the car moving right, it straightens from x = 3, and only then does currentLine change.
void MV_TrafficCar::steerBetweenLanes()
{
    if (changingLines == ChangingLines::Straight) {
        steeringAngle = fromEuler(Vec3(0));
        return;
    }

    const MV_TrafficPooling& pool = *MV_TrafficPooling::Instance();
    const bool goesLeft = changingLines == ChangingLines::Left;
    const float side = goesLeft ? -1 : 1;
    const int lane = currentLine + (goesLeft ? -1 : 1);
    // There is no lane on that side, so the change is dropped before the indicator comes on.
    if (lane < 0 || lane >= pool.laneCount()) {
        changingLines = ChangingLines::Straight;
    } else if ((pool.laneX(lane) - object().position().x) * side > laneTolerance) {
        steeringAngle = angleAxis(side * laneChangeYaw, worldUp);
        signalsOn = goesLeft ? SignalsOn::Left : SignalsOn::Right;
    } else {
        signalsOn = SignalsOn::Off;
        currentLine = lane;
        changingLines = ChangingLines::Straight;
    }
}

// Immobilizing only sets the flag. Releasing also ends a lane change, restarts the protection
// against hits and draws a new top speed, between 1 and 1.5 times the original.
void MV_TrafficCar::SetImmobility(bool enable)
{
    immobilized = enable;
    if (enable)
        return;
    spawnProtection = 0;
    signalsOn = SignalsOn::Off;
    changingLines = ChangingLines::Straight;
    maximumSpeed = gameRandom().range(_maximumSpeed, 1.5f * _maximumSpeed);
}

// Clears what the last use left behind, as the same object comes back for another run: its motion,
// the car it saw ahead and the note that it was overtaken.
void MV_TrafficCar::OnReAligned()
{
    carProminentScript->overTaken = false;
    rigid->velocity = Vec3(0);
    rigid->angularVelocity = Vec3(0);
    distance = clearRoad;
    // Flashing at the player leaves the headlights off, and the car would come again unlit at night.
    headlightsOn = currentMood() != ModeType::SUNNY;
    SetImmobility(false);
}

void MV_TrafficCar::ChangeLines()
{
    // One change at a time, and none with less than 20 metres ahead, since the car still moves
    // forward while it crosses.
    if (changingLines != ChangingLines::Straight || distance < laneChangeRoom)
        return;
    const bool triesLeft = gameRandom().range(0, 2) == 0;
    if (isSideFree(triesLeft ? -object().right() : object().right()))
        changingLines = triesLeft ? ChangingLines::Left : ChangingLines::Right;
}

// Casts three rays of 5 metres to the side: from the middle and from 2 metres beyond each end. A
// body 4 metres long is checked at 0, 4 and -4. Triggers do not count as cars.
bool MV_TrafficCar::isSideFree(Vec3 side) const
{
    // The car's origin is on the ground, where a ray would slip under its neighbour.
    const Bounds body = bodyCollider->bounds();
    const Vec3 origin = object().position() + worldUp * 0.5f;
    const float reach = body.size().z / 2 + 2;
    for (const float along : {0.0f, reach, -reach}) {
        const auto hit = physics::castRay(origin + worldForward * along, side, 5, trafficMask());
        if (hit && !hit->collider->isTrigger)
            return false;
    }
    return true;
}

void MV_TrafficCar::onMessage(std::string_view message)
{
    if (message == "OnReAligned")
        OnReAligned();
    else if (message == "ChangeLines")
        ChangeLines();
}

void MV_TrafficCar::onTriggerEnter(Collider& other)
{
    // A marked car passes through the despawner, so the target of a mission does not vanish this
    // way.
    if (other.object().tag == GlobalStringsContainer::DESPAWNERTAG && !carProminentScript->isArrowActive)
        MV_TrafficPooling::Instance()->spawnPool->despawn(object());
}

void MV_TrafficCar::onTriggerStay(Collider& other)
{
    if (maskOf(other.object().layer()) != trafficMask() || other.isTrigger)
        return;
    // The box takes in the body's own length, where a car in the next lane can reach when the two drive side by
    // side off their lanes' middles. Each would then wait for the other, for good.
    const Vec3 toOther = other.owner().position() - object().position();
    // Only a car in front counts: a positive dot product means that it lies ahead of this one's
    // origin.
    if (glm::dot(object().forward(), toOther) > 0)
        distance = glm::length(toOther);
}

void MV_TrafficCar::onCollision(const Contact& contact)
{
    // It appeared inside something.
    if (canCheckOverLapping && contact.other.object().layer() != roadLayer)
        object().hide();

    // Later contacts of the same crash are ignored, so the horn sounds once. So are contacts in
    // the first half second after a placing.
    if (immobilized || spawnProtection < hitProtection)
        return;
    if (const auto sound = SoundManager::Instance())
        sound->playHornSound();
    immobilized = true;
    signalsOn = SignalsOn::All;

    // Coasting on would carry it over the fallen bike and through the crash view behind it.
    const Vec3 toOther = contact.other.owner().position() - object().position();
    if (isPlayer(contact.other) && glm::dot(object().forward(), toOther) > 0) {
        desiredSpeed = 0;
        rigid->velocity = Vec3(0);
    }
}

}  // namespace pellion
