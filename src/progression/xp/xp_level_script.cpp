#include "progression/xp/xp_level_script.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

constexpr float failedRideDivisor = 20;
constexpr float fillDelay = 2;  // seconds
constexpr float levelUpScale = 50;

/// The garage offers each bike free from its rider level on. The level-up panel frees it again when confirmed, but
/// a won ride leaves for the menu before that panel comes up, and a lost one may be left before it is confirmed.
void freeBikeOfLevel(int level)
{
    if (BikeModel* bike = game().GetBikeByXpLevel(level))
        bike->unlocked = true;
}

}  // namespace

float XPLevelScript::rideGain(int levelXP)
{
    const auto worth = static_cast<float>(levelXP);
    const bool isWon = PellionGameManager::instance->levelCompleteResult == LevelCompletedResult::COMPLETE;
    return isWon ? worth : worth / failedRideDivisor;
}

void XPLevelScript::onStart()
{
    UpdateXP();
}

void XPLevelScript::UpdateXP()
{
    levelDetails = game().levelDetails;
    xpData = &globalProgress().xPLevelData;
    levelXP = levelDetails->levelXP;
    start(UpdateFillValuesRoutine());
}

int XPLevelScript::creditRide(int levelXP)
{
    XPLevelData& xp = globalProgress().xPLevelData;
    const int before = xp.currentXPLevel;
    const int reached = xp.GetXPLevelIfUpgraded(rideGain(levelXP));
    if (reached != -1)
        xp.currentXPLevel = reached;
    if (reached > before)
        freeBikeOfLevel(reached);
    return reached;
}

Routine XPLevelScript::UpdateFillValuesRoutine()
{
    currentLevel = xpData->currentXPLevel;
    const float nextLevelXp = xpData->GetNextXPLevel();  // of the level that the rider had
    newLevel = creditRide(levelXP);
    const float fill = xpData->CurrentXPValue / nextLevelXp;
    const bool hasRisen = newLevel > currentLevel;
    game().SaveData();  // after a failure, the player may linger here

    xpLevelText->text = toText(currentLevel);
    co_await seconds(fillDelay);
    if (hasRisen || !xpData->isMaxLevelReaced()) {
        tweenFill(*rightImage, fill, fillTime);
        tweenFill(*leftImage, fill, fillTime);
        co_await seconds(fillTime);
    }

    if (hasRisen) {
        co_await showLevelUp();
        XPUpgraded.raise(true);
    }
    XPUpdated.raise(true);
}

Routine XPLevelScript::showLevelUp()
{
    xpLevelText->object().setLocalScale(Vec3(levelUpScale));
    xpLevelText->text = toText(newLevel);
    const auto landing = xpLevelText->object().get<DesignerTween>();
    landing->play();
    for (const auto& half : {leftImage, rightImage}) {
        killTweens(*half);
        half->fillAmount = 0;
    }
    co_await seconds(landing->duration());
}

void RideXpGain::onStart()
{
    const XPLevelData& xpData = globalProgress().xPLevelData;
    const float gain = XPLevelScript::rideGain(game().levelDetails->levelXP);
    gainText->text = "+" + toFixed(gain, 0) + " XP";

    const auto bar = object().get<XPLevelScript>();
    for (const auto& half : {bar->leftImage, bar->rightImage}) {
        half->fillAmount = xpData.CurrentXPValue / xpData.GetNextXPLevel();
        if (headStart > 0)
            tweenFill(*half, (xpData.CurrentXPValue + gain) / xpData.GetNextXPLevel(), headStart);
    }
}

}  // namespace pellion
