/*
 * Puts the offers behind one check. requireRewardedVideo() tells the player itself when nothing is
 * ready, so a caller that gets false has only to stop.
 */
#include "menus/panel/video_offers.h"

#include "core/messages/yal_messaging_system.h"
#include "menus/widgets/global_gift_manager.h"
#include "services/advertising/custom_ads_manager.h"

namespace pellion {

bool requireRewardedVideo()
{
    if (CustomAdsManager::isRewardedVideoLoaded())
        return true;
    YalMessagingSystem::instance->showPanel("Panel_Ok_Cross", {}, "NETWORK ERROR",
                                            "No Ads Available \nCheck your network.", -1);
    return false;
}

void offerGift()
{
    // The index 0 has no effect here, because the second argument asks for a random gift.
    if (requireRewardedVideo())
        GlobalGiftManager::Instance()->initGiftSystemAndGiveGift(0, true);
}

void offerLuckyChance(const std::string& itemName, std::function<void()> unlock)
{
    if (!requireRewardedVideo())
        return;
    // The answer comes after this function may have returned, so the lambda owns `unlock` instead
    // of referring to the parameter.
    const auto answered = [unlock = std::move(unlock)](bool accepted) {
        if (!accepted)
            return;
        CustomAdsManager::ShowRewardedVideo();
        unlock();
    };
    YalMessagingSystem::instance->showPanel("Panel_Ok_Cross", {}, "Lucky Chance",
                                            "You will be shown ads to unlock \n'" + itemName + "'", -1,
                                            ShowAnimationType::none, answered);
}

}  // namespace pellion
