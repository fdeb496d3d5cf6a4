/*
 * Takes a gift from a growing box, through the choice to claim or close, to the answer for whoever
 * opened it. A claim pays out at once and then counts down. Closing and the end of the countdown
 * both finish in cleanupCanvas(), which reports returnValue. currentGiftIndex is fixed at opening,
 * so the panel shown and the reward paid agree.
 */
#include "menus/widgets/global_gift_manager.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {

void GlobalGiftManager::initGiftSystemAndGiveGift(int giftIndex, bool randomGift, std::function<void(bool)> returnFunc)
{
    clearPopup();  // the last gift may still be counting down, and would close this one unanswered
    returnAction = std::move(returnFunc);
    canvas->show();
    currentGiftIndex = randomGift ? gameRandom().range(0, static_cast<int>(giftPanels.size())) : giftIndex;
    startGiftThing();
    if (!randomGift)
        YalAnalyticsManager::reportGeneralEvent("QV_RW_LS_Winnings");
}

void GlobalGiftManager::startGiftThing()
{
    giftImage->show();
    // Ends a growth left from an earlier opening, whose completion would otherwise show the choice
    // too soon.
    killTweens(*giftImage);
    tweenScale(*giftImage, Vec3(1.5f), 1).from(Vec3(0.001f)).ease(Ease::OutBack).onComplete(*this, [this] {
        Handle_OnComplete();
    });
}

void GlobalGiftManager::Handle_OnComplete()
{
    giftImage->hide();
    showChoice(true);
}

void GlobalGiftManager::claimButtonPressed()
{
    // Kept until the countdown is over, when cleanupCanvas() hands it to the callback.
    returnValue = true;
    showChoice(false);
    timerPanel->show();
    for (int gift = 0; gift < std::ssize(giftPanels); ++gift)
        giftPanels[gift]->setActive(gift == currentGiftIndex);
    // Paid here and not at the end of the countdown, which only keeps the popup on view.
    giveAppropriateReward();
    timerValue = 3;
    startTimer = true;
}

void GlobalGiftManager::closeButtonPressed()
{
    returnValue = false;
    cleanupCanvas();
}

void GlobalGiftManager::giveAppropriateReward() const
{
    // The order follows giftPanels. An index other than 0, 1 or 2 pays nothing.
    GameStateController& state = profile();
    if (currentGiftIndex == 0)
        state.addToCurrentLives(2);
    else if (currentGiftIndex == 1)
        state.addToNitro(200);
    else if (currentGiftIndex == 2)
        state.addToCoins(500);
}

void GlobalGiftManager::onUpdate()
{
    if (!startTimer)
        return;
    // Written before the time is taken off, so the first frame of a claim reads 3s.
    timerText->text = toFixed(std::clamp(timerValue, 0.0f, 6.0f), 0) + "s";
    timerValue -= Time::delta();
    if (timerValue <= 0)
        cleanupCanvas();
}

void GlobalGiftManager::clearPopup()
{
    // Stops the countdown and hides the parts, but leaves the canvas, the callback and returnValue
    // alone, so it suits both opening and closing.
    startTimer = false;
    timerText->text.assign(1, '-');
    timerPanel->hide();
    giftImage->hide();
    for (const auto& panel : giftPanels)
        panel->hide();
    showChoice(false);
}

void GlobalGiftManager::cleanupCanvas()
{
    clearPopup();
    canvas->hide();

    // Cleared first, since the callback may open the next gift.
    const bool wasClaimed = std::exchange(returnValue, false);
    // Taking the callback out leaves returnAction empty, so one opening is answered at most once,
    // and an opening without a callback is passed over.
    if (const auto callback = std::exchange(returnAction, {}))
        callback(wasClaimed);
}

void GlobalGiftManager::showChoice(bool shown) const
{
    for (const auto& part : {giftClaimText, giftClaimButton, closeButton})
        part->setActive(shown);
}

}  // namespace pellion
