/*
 * Starts a timer in endless mode, runs a countdown when it fires, then asks for the end-of-ride
 * interstitial and starts the timer again.
 */
#include "services/advertising/show_ad_in_endless_mode.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/text.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {

void ShowAdInEndlessMode::onStart()
{
    if (globalProgress().selectedGameMode == SelectedMainModeType::ENDLESS)
        arm();
}

void ShowAdInEndlessMode::arm()
{
    callAfter("ShowAd", testing ? 5 : 120, [this] { ShowAd(); });
}

void ShowAdInEndlessMode::ShowAd()
{
    start(countDown());
}

Routine ShowAdInEndlessMode::countDown()
{
    popup->show();
    // Shows 3, 2, 1 and 0 for a second each, so the popup stays up for 4 seconds.
    for (int digit = 3; digit >= 0; --digit) {
        timeText->text = toText(digit);
        co_await seconds(1);
    }
    popup->hide();
    TornelAdsHelperClass::ShowGPEndAd();
    // Arming after the countdown puts the next popup 120 seconds after this advert call, or 124
    // after this popup opened.
    arm();
}

}  // namespace pellion
