/*
 * Backs a panel of sliders and buttons, looking up the target component in the scene at each call,
 * so no target has to be wired to the panel. Slider handlers print their value through readOut,
 * after handing it on where they have a target. Outcome handlers call the game manager, the player
 * or both. Only onStart and onUpdate heed enableTesting; the handlers work without it.
 */
#include "devtools/ride/gameplay_test_script.h"

#include "bike/camera/mv_car_camera.h"
#include "bike/rig/bike_controller.h"
#include "bike/rig/custom_bike_controller.h"
#include "devtools/prototypes/bike.h"
#include "engine/base/number_text.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "riding/player/mv_player_handler.h"
#include "riding/road/mv_road_pooling.h"
#include "riding/run/pellion_game_manager.h"
#include "riding/traffic/mv_traffic_pooling.h"

namespace pellion {
namespace {

void readOut(ui::Text& text, const char* label, const ui::Slider& slider)
{
    text.text = label + toText(slider.value());
}

// Tells the manager the result first and then the player the kind of ending. The two lookups are
// separate, so either is told even if the other is absent.
void endRide(LevelCompletedResult result, GameOverType type)
{
    if (const auto manager = findComponent<PellionGameManager>())
        manager->LevelComplete(result);
    // The player's crash call serves endings without a crash as well; the type tells them apart.
    if (const auto player = findComponent<MV_PlayerHandler>())
        player->OnPlayerCrashed(0, type);
}

}  // namespace

void GameplayTestScript::onCreate()
{
    if (!instance)
        instance = *this;
}

void GameplayTestScript::onStart()
{
    // Without testing, the children stay as the scene has them, and no road is built from here.
    if (!enableTesting)
        return;
    if (const auto road = findComponent<MV_RoadPooling>())
        road->CreateRoadObjects();
    trafficPooling = findComponent<MV_TrafficPooling>();
    for (int i = 0; i < object().childCount(); ++i)
        object().child(i).show();
}

void GameplayTestScript::onUpdate()
{
    if (!enableTesting)
        return;
    // Looked up anew in every frame, so traffic that turns up after the start, or replaces the
    // old, is found.
    trafficPooling = findComponent<MV_TrafficPooling>();
    // Traffic is moved only once its reference is set as well.
    if (trafficPooling && trafficPooling->reference)
        trafficPooling->AnimateTraffic();
}

void GameplayTestScript::ChangeRotationSpeed(const ui::Slider& slider)
{
    readOut(*rotationSliderText, "rotationspeed:", slider);
}

void GameplayTestScript::ChangeResetSpeed(const ui::Slider& slider)
{
    // The value goes to the handlebar as a duration, so a larger one means a slower return,
    // although the label speaks of speed.
    if (const auto handlebar = findComponent<CustomBikeController>())
        handlebar->resetDuration = slider.value();
    readOut(*rotationSliderText, "resetSpeed:", slider);
}

void GameplayTestScript::ChangeMoveSpeed(const ui::Slider& slider)
{
    // This is what full throttle adds to the bike's default speed: at 20, with the default of 30,
    // the bike does 50 m/s.
    if (const auto bike = findComponent<Bike>())
        bike->moveSpeed = slider.value();
    readOut(*moveSpeedtext, "Move Speed:", slider);
}

void GameplayTestScript::ChangeSteer(const ui::Slider& slider)
{
    // On this bike, rotationSpeed is a sideways speed in m/s and turns nothing.
    if (const auto bike = findComponent<Bike>())
        bike->rotationSpeed = slider.value();
    readOut(*steerSliderText, "RotationSpeed:", slider);
}

void GameplayTestScript::ChangeMaxSteer(const ui::Slider& slider)
{
    if (const auto rig = findComponent<BikeController>()) {
        rig->leanValue = slider.value();
        // Tied to the lean at a hundred to one: a slider at 0.5 sets a lean value of 0.5 and a
        // lean speed of 50.
        rig->leanSpeed = slider.value() * 100;
    }
    readOut(*maxSteerSliderText, "leanValue:", slider);
}

void GameplayTestScript::SetMinInput(const ui::Slider& slider)
{
    // A static, so the value outlives the panel and is the same for all copies of it.
    minimuimInputValue = slider.value();
    readOut(*minInputText, "mininput:", slider);
}

void GameplayTestScript::ChangeCamDuration(const ui::Slider& slider)
{
    if (const auto camera = findComponent<MV_CarCamera>())
        camera->duration = slider.value();
    // Shares its text with ChangeMaxSteer, so the label shows which of the two was moved last.
    readOut(*maxSteerSliderText, "duration: ", slider);
}

void GameplayTestScript::EnableMeshEffects(bool enable)
{
    if (const auto rig = findComponent<BikeController>())
        rig->EnableMeshEffects(enable);
}

void GameplayTestScript::BikeCurveButtonClick(int /*index*/)
{
    // Replaces the whole curve with one from 1 at 0 to 0 at 2. The index plays no part, so every
    // button that calls this sets the same curve.
    if (const auto camera = findComponent<MV_CarCamera>())
        camera->animationCurve = {{0, 1}, {2, 0}};
}

void GameplayTestScript::SetTime()
{
    // The assignment writes through what TimeLeft returns.
    if (const auto player = findComponent<MV_PlayerHandler>())
        player->TimeLeft() = 50000;
}

void GameplayTestScript::Dead()
{
    // Only the manager is told here, unlike in the endings that go through endRide.
    if (const auto manager = findComponent<PellionGameManager>())
        manager->LevelFailed();
}

void GameplayTestScript::LevelComplete()
{
    endRide(LevelCompletedResult::COMPLETE, GameOverType::LevelComplete);
}

void GameplayTestScript::Crashed()
{
    if (const auto player = findComponent<MV_PlayerHandler>())
        player->CrashPlayer();
}

void GameplayTestScript::TimeUp()
{
    endRide(LevelCompletedResult::TIMEUP, GameOverType::TimeUp);
}

}  // namespace pellion
