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
    const bool isRiding = bikeController && bikeController->isRunning();
    const float speed = isRiding ? bikeController->currentSpeed * kmhPerMetrePerSecond : 0;
    if (speed > countingSpeed)
        inGameScoreText->text = toText(++inGameScore);

    const bool isFast = speed > timingSpeed;
    highSpeedUI->setActive(isFast);
    highSpeedFloat = isFast ? highSpeedFloat + period : 0;
    highSpeedText->text = isFast ? toFixed(highSpeedFloat, 1) : "";
}

}  // namespace pellion
