/*
 * Asks for the state of the rewards in each late update instead of waiting for a claim, so the
 * marks, button and countdown cannot fall behind.
 */
#include "kits/daily_rewards/daily_rewards_interface.h"

#include "engine/base/number_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "kits/daily_rewards/daily_rewards.h"

namespace pellion {

void DailyRewardsInterface::onStart()
{
    claimButton->onClick.add(*this, [this] { dailyRewards->claim(); });
}

void DailyRewardsInterface::onLateUpdate()
{
    const bool isWaiting = dailyRewards->canClaim();
    reminder->setActive(isWaiting);
    if (!canvas->isActive())
        return;

    const int claimedDays = dailyRewards->claimedDays();
    for (int i = 0; i < std::ssize(days); ++i) {
        days[i].claimed->setActive(i < claimedDays);
        // claimedDays is also the index of the next day: after two claims, 0 and 1 are marked as
        // claimed and 2 as waiting.
        days[i].waiting->setActive(isWaiting && i == claimedDays);
    }
    claimButton->object().setActive(isWaiting);
    countdown->setActive(!isWaiting);
    countdownText->text = toClockText(dailyRewards->secondsToWait());
}

}  // namespace pellion
