#include "bike/cockpit/player_score_script.h"

#include "bike/rig/bike_controller.h"
#include "engine/base/number_text.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

constexpr float period = 0.1f;  // seconds
constexpr float kmhPerMetrePerSecond = 3.6f;
constexpr float stepsPerKmh = 100;  // the speed is read to the hundredth

}  // namespace

void PlayerScoreScript::onStart()
{
    const GameplayUI& hud = PellionGameManager::instance->gameplayUI;
    highSpeedUI = hud.highSpeedUI;
    inGameScoreText = hud.inGameScoreText;
    highSpeedText = hud.inGameHighSpeedText;
    bikeController = findComponent<BikeController>();
    callEvery("tick", period, period, [this] { tick(); });
}

void PlayerScoreScript::tick()
{
    const float speed = readSpeed();
    if (speed > countingSpeed)
        inGameScoreText->text = toText(++inGameScore);

    const bool isFast = speed > timingSpeed;
    highSpeedUI->setActive(isFast);
    highSpeedFloat = isFast ? highSpeedFloat + period : 0;
    highSpeedText->text = isFast ? toFixed(highSpeedFloat, 1) : "";
}

/// To the hundredth of a km/h. The rig measures its speed from two positions, and their rounding reads the steady
/// 50 km/h of the roll to the start line as a hair above or below it, which counted pace before the start.
float PlayerScoreScript::readSpeed() const
{
    if (!bikeController || !bikeController->isRunning())
        return 0;
    return std::round(bikeController->currentSpeed * kmhPerMetrePerSecond * stepsPerKmh) / stepsPerKmh;
}

}  // namespace pellion
