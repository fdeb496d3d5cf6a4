/*
 * Runs a traffic car's lamps. onCreate finds them on the model and puts them out, then
 * setLightsForActivation lights those that suit the mood and the car's direction. The other
 * methods change them as time passes and the player comes near. In the evening mood the headlights
 * start dark, which leaves them free for flashHeadLights.
 */
#include "core/global_game_manager.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "riding/lane_traffic/traffic_mover.h"
#include "riding/looks/mood.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/gameplay_ui.h"

namespace pellion {
namespace {

// Seconds on, off, on and so on.
const std::vector<float> flashPatterns[] = {
    {0.65f},
    {0.3f, 0.1f, 0.6f},
    {0.3f, 0.1f, 0.3f, 0.1f, 0.6f},
    {0.5f, 0.15f, 0.6f},
};
constexpr int flashDraws = 12;  // those beyond the patterns are drivers who do not bother

}  // namespace

void TrafficMover::onCreate()
{
    const SceneObject& car = object();
    stopLights_ = {car.descendant("stop_left"), car.descendant("stop_right"), car.findDescendant("stop_middle")};
    headLights_ = {car.descendant("shortlight_left"), car.descendant("shortlight_right")};
    tailLights_ = {car.descendant("backlight_left"), car.descendant("backlight_right")};
    leftSignal_ = car.descendant("signal_left");
    rightSignal_ = car.descendant("signal_right");
    for (const Lamps& lamps : {stopLights_, headLights_, tailLights_, Lamps{leftSignal_, rightSignal_}})
        setAllActive(lamps, false);

    lightGround = car.descendant("light_ground");
    isLightGroundActive =
        globalProgress().graphicsQuality == GraphicsQuality::HIGH && currentMood() != ModeType::EVENING;
    if (isLightGroundActive) {
        MeshRenderer& pool = *lightGround->get<MeshRenderer>();
        // The renderer and lightMat share this one copy, so fading this car's pool leaves the
        // other cars' pools as they are.
        lightMat = pool.materials.at(0) = pool.materials.at(0)->copy();
    } else {
        lightGround->hide();
    }
}

void TrafficMover::setLightsForActivation()
{
    const bool isLit = currentMood() != ModeType::EVENING;
    // An oncoming car shows the player its front, so it gets headlights; a car going the same way
    // gets tail lights.
    setAllActive(headLights_, isLit && isOnOppositeLane);
    setAllActive(tailLights_, isLit && !isOnOppositeLane);
    setAllActive(stopLights_, false);
    setAllActive({leftSignal_, rightSignal_}, false);
    if (globalProgress().graphicsQuality == GraphicsQuality::HIGH && globalProgress().isRaining)
        setAllActive(lightsForHighGfx, true);
}

void TrafficMover::blinkIndicators()
{
    signalBlinkTimer += Time::delta();
    if (signalBlinkTimer <= signalBlinkTime)
        return;
    signalBlinkTimer = 0;
    signalBlink = !signalBlink;
    leftSignal_->setActive(isSignalingLeft && signalBlink);
    rightSignal_->setActive(isSignalingRight && signalBlink);
}

void TrafficMover::flashAtPlayer(float ahead)
{
    if (!hasDoneSelector && currentMood() == ModeType::EVENING && motorMover->isOnOppositeLane && ahead > 40 &&
        ahead < 74 && laneId == motorMover->laneId) {
        // Set before the draw, so a driver who does not bother is not asked again at the next
        // call.
        hasDoneSelector = true;
        start(flashHeadLights());
    }
}

Routine TrafficMover::flashHeadLights()
{
    const int draw = effectsRandom().range(0, flashDraws);
    // Draws 0 to 3 choose a pattern and 4 to 11 end here, so about one driver in three flashes.
    if (draw >= std::ssize(flashPatterns))
        co_return;

    bool isLit = true;
    for (const float duration : flashPatterns[draw]) {
        setAllActive(headLights_, isLit);
        isLit = !isLit;
        co_await seconds(duration);
    }
    // The patterns have odd lengths and so end lit: {0.3, 0.1, 0.6} is on, off, on. This ends the
    // last flash.
    setAllActive(headLights_, false);
}

void TrafficMover::fadeLightPool(float ahead)
{
    constexpr float goneAt = 60;  // metres
    // Full strength beside the player, half at 30 metres and nothing from 60 on, ahead or behind
    // alike.
    if (isLightGroundActive)
        lightMat->setColor(property::color, lightColor.withAlpha(clamp01(1 - std::abs(ahead) / goneAt)));
}

}  // namespace pellion
