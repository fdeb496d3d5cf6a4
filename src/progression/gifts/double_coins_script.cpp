/*
 * Follows a ride's results through three events: the coin update stores the amount, the game over
 * arms the payment and shows the offer, and a completed rewarded video pays. The button only shows
 * or loads the video; the coins come from the completion event.
 */
#include "progression/gifts/double_coins_script.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "riding/run/mv_game_over_panel.h"
#include "riding/run/pellion_game_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {

void DoubleCoinsScript::onEnable()
{
    TornelAdsHelperClass::LoadRewardedVideo();
    whileEnabled(MV_GameOverPanel::coinsUpdatedEvent, [this](int coins) { UpdateCoins(coins); });
    whileEnabled(PellionGameManager::OnGameOver, [this](MV_PlayerHandler& player, LevelCompletedResult result) {
        SubscribeTORewardedEvent(player, result);
        EnableUI(player, result);
    });
    whileEnabled(TornelAdsHelperClass::rewardedCompleteEvent, [this] {
        // Clears the flag before paying, so a second completion event pays nothing until another
        // game over arms it.
        if (std::exchange(awaitsVideo_, false))
            DoubleCoins();
    });
}

void DoubleCoinsScript::onDisable()
{
    awaitsVideo_ = false;
}

void DoubleCoinsScript::onStart()
{
    doubleCoinsButton->onClick.add(*this, [this] { ShowRewardedVideo(); });
}

void DoubleCoinsScript::UpdateCoins(int coins)
{
    coinsOnLevelComplete = coins;
    // For 150 coins the label reads 300, while `DoubleCoins` adds just the stored 150.
    doubleCoinsText->text = toText(2 * coins);
}

void DoubleCoinsScript::SubscribeTORewardedEvent(MV_PlayerHandler&, LevelCompletedResult)
{
    awaitsVideo_ = true;
}

void DoubleCoinsScript::EnableUI(MV_PlayerHandler&, LevelCompletedResult)
{
    const bool hasVideo = TornelAdsHelperClass::IsRewardedAvailable();
    doubleCoinsUI->setActive(hasVideo);
    // Without a loaded video the offer stays hidden, and one is requested.
    if (!hasVideo)
        TornelAdsHelperClass::LoadRewardedVideo();
}

void DoubleCoinsScript::ShowRewardedVideo()
{
    if (TornelAdsHelperClass::IsRewardedAvailable())
        TornelAdsHelperClass::ShowRewardedVideo();
    else
        TornelAdsHelperClass::LoadRewardedVideo();
}

void DoubleCoinsScript::DoubleCoins()
{
    doubleCoinsButton->object().hide();
    rewardCoinTextParent->hide();
    rewardClaimedText->show();
    // The label already holds the doubled figure from `UpdateCoins`, so it is copied and not
    // computed again.
    totalCoinsText->text = doubleCoinsText->text;
    // The highway menu's coin label follows every change of the balance.
    profile().addToCoins(coinsOnLevelComplete);
}

}  // namespace pellion
