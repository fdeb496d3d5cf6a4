/*
 * Keeps the top bar in step with the player's profile and pays out rewarded videos. Two profile
 * events and each enabling of the bar lead to `refreshView`, which writes all values anew. An
 * offer leaves its reward in `currentShowing` until the completion event runs `AddReward`, and a
 * count of the videos asked for ties the reward to its own video.
 */
#include "menus/panel/hud_panel_handler.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/net/reachability.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/panel/main_menu_ui_handler.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"
#include "services/analytics/yal_analytics_manager.h"

#include <algorithm>
#include <cctype>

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
    GameStateController& state = profile();
    write(coinText, state.getCurrentCoins());
    write(coinExtraText, state.getCurrentCoins());
    write(livesText, state.getCurrentLives());
    write(fuelText, state.getCurrentNitro());
    write(xpLevelText, state.getCurrentXPLevel());
    if (XpLoading) {
        // Both numbers are cast before dividing: 30 of 120 has to fill 0.25 of the bar, where
        // whole numbers would give 0.
        XpLoading->fillAmount =
            static_cast<float>(state.currentXplevelProgress()) / static_cast<float>(state.getXPLevelMax());
    }
}

void HudPanelHandler::backButtonPressed()
{
    MainMenuUIHandler::instance->navigateBack();
}

void HudPanelHandler::showHudPanel(bool shouldShowBackButton)
{
    setAllActive({hudPanel}, true);
    setAllActive({backButton}, shouldShowBackButton);
}

void HudPanelHandler::hideHudPanel()
{
    setAllActive({hudPanel}, false);
}

void HudPanelHandler::ActiveSceneChanged(const std::string& /*oldScene*/, const std::string& newScene)
{
    // Takes an unsigned char, because `std::tolower` is undefined for negative values.
    const auto lowerCase = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    // Case is ignored but the length has to agree: "MainMenu" matches, "MainMenu2" does not.
    const bool isMenu = std::ranges::equal(newScene, std::string_view("mainmenu"), {}, lowerCase);
    setAllActive({hudPanel, backButton}, isMenu);
}

bool HudPanelHandler::CheckInternetConnection() const
{
    return isNetworkReachable();
}

void HudPanelHandler::onCreate()
{
    GameStateController::OnCoinsChanged.add(*this, [this] { refreshView(); });
    GameStateController::OnNitroLivesOrXpChanged.add(*this, [this] { refreshView(); });
    TornelAdsHelperClass::rewardedCompleteEvent.add(*this, [this] {
        // A reward whose video was closed early is not for another giver's video to pay.
        if (offeredVideo_ != TornelAdsHelperClass::rewardedVideosAsked)
            currentShowing = none;
        AddReward();
    });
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
    // Read after the call, so that this video's own request is counted. If another video is asked
    // for later, the numbers differ and the event drops the reward.
    offeredVideo_ = TornelAdsHelperClass::rewardedVideosAsked;
}

void HudPanelHandler::AddReward()
{
    GameStateController& state = profile();
    // The reward is cleared as it is read, so a second completion event finds `none`, matches no
    // case and pays nothing.
    switch (std::exchange(currentShowing, none)) {
    case coins: state.addToCoins(200); break;
    case nitro: state.addToNitro(50); break;
    case life: state.addToCurrentLives(1); break;
    case arenaNitro: Time::setScale(1); break;
    }
}

}  // namespace pellion
