#include "menus/panel/hud_panel_handler.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {
namespace {

void write(Ref<ui::Text> label, int value)
{
    if (label)
        label->text = toText(value);
}

}  // namespace

void HudPanelHandler::refreshView()
{
    GameStateController& state = GlobalGameManager::Instance()->gameStateController;
    write(coinText, state.getCurrentCoins());
    write(coinExtraText, state.getCurrentCoins());
    write(livesText, state.getCurrentLives());
    write(fuelText, state.getCurrentNitro());
    write(xpLevelText, state.getCurrentXPLevel());
    if (XpLoading) {
        XpLoading->fillAmount =
            static_cast<float>(state.currentXplevelProgress()) / static_cast<float>(state.getXPLevelMax());
    }
}

void HudPanelHandler::onCreate()
{
    GameStateController::OnCoinsChanged.add(*this, [this] { refreshView(); });
    GameStateController::OnNitroLivesOrXpChanged.add(*this, [this] { refreshView(); });
    TornelAdsHelperClass::rewardedCompleteEvent.add(*this, [this] { AddReward(); });
}

void HudPanelHandler::offer(Reward reward)
{
    if (!CustomAdsManager::isRewardedVideoLoaded()) {
        AdNotAvailableDialog->show();
        return;
    }
    if (reward == arenaNitro)
        YalAnalyticsManager::reportGeneralEvent("QV_RW_Nitro");
    currentShowing = reward;
    CustomAdsManager::ShowRewardedVideo();
}

void HudPanelHandler::AddReward()
{
    GameStateController& state = GlobalGameManager::Instance()->gameStateController;
    switch (std::exchange(currentShowing, none)) {
    case coins: state.addToCoins(200); break;
    case nitro: state.addToNitro(50); break;
    case life: state.addToCurrentLives(1); break;
    case arenaNitro: Time::setScale(1); break;
    }
}

}  // namespace pellion
