/*
 * Checks adverts from the request to what the player sees and gets: videos, interstitials,
 * banners, the break in endless rides and the coin button. Slots are configured first, then the
 * plugin is started and given frames to load. From there the tests show an advert, step time or
 * tap its close button, and look at the screen, the reward count and the coins. Showing or hiding
 * a banner takes effect some frames later, so the banner tests look at it through one helper that
 * waits.
 */
#include "content/services/advert_views.h"
#include "services/advertising/ads_plugin.h"
#include "services/advertising/banner_toggles.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"
#include "services/advertising/watch_video_to_get_coins.h"
#include "support/services_test.h"

namespace pellion {
namespace {

using Ads = TornelAdsHelperClass;

class AdvertisingTest : public ServicesTest {
protected:
    AdvertisingTest()
    {
        // Counts each raise of the shared event, so a listener notified twice for one video would
        // show as two.
        Ads::rewardedCompleteEvent.add(world_, [this] { ++rewards_; });
    }

    // Settings of the slots have to be changed before this call, because the plugin is started
    // here.
    void startAds()
    {
        addServices();
        AdsPlugin::Instance()->initiliazePlugin(true);
        stepFrames();
    }

    /// Whether the banner's slot is on screen, once a showing or hiding has had time to take effect.
    bool bannerShows()
    {
        stepFrames(2);
        return ui::isShown("bannerAd");
    }

    int rewards_ = 0;
};

TEST_F(AdvertisingTest, OnlyAVideoWatchedToTheEndRewardsAndTheNextOneLoads)
{
    startAds();
    addServices();  // duplicates must not cost a listener its reward
    Ads::ShowRewardedVideo();
    stepSeconds(2);
    tap("closeAdButton");
    // Time enough for the closed video to have run out, so a reward that was merely delayed would
    // be caught.
    stepSeconds(6);
    EXPECT_EQ(rewards_, 0);

    // The first video was used up, so this one has loaded by itself in the meantime.
    ASSERT_TRUE(Ads::IsRewardedAvailable());
    CustomAdsManager::ShowRewardedVideo();
    // A screen that keeps asking must not make the wrapper drop the video that is playing.
    for (int frame = 0; frame < 400; ++frame) {
        CustomAdsManager::isRewardedVideoLoaded();
        stepFrames();
    }
    EXPECT_EQ(rewards_, 1);
    EXPECT_FALSE(ui::isShown("fullScreenAd"));
    EXPECT_TRUE(Ads::IsRewardedAvailable());
}

// The flag is written through a pointer after the wait, so it has to outlive the routine; the test
// keeps it as a local.
Routine noteAfterARealSecond(bool* noted)
{
    co_await realSeconds(1);
    *noted = true;
}

// Behind an advert even waits in real seconds stand still. The one-second wait is unfinished after
// 5.5 s and done after 6.5 s, since it runs only once the video is gone.
TEST_F(AdvertisingTest, TheGameStandsStillBehindAnAdvertAndKeepsItsTimeScale)
{
    startAds();
    bool noted = false;
    createObject("timer").add<Behaviour>().start(noteAfterARealSecond(&noted));
    const double before = Time::now();
    Ads::ShowRewardedVideo();
    // Changed while the advert holds the game. The new scale must not set time going now, and must
    // be the one in force afterwards.
    Time::setScale(0.5f);
    stepSeconds(4);
    EXPECT_EQ(Time::now(), before);

    stepSeconds(1.5f);
    EXPECT_FALSE(noted);
    EXPECT_EQ(Time::scale(), 0.5f);
    stepSeconds(1);
    EXPECT_TRUE(noted);
}

TEST_F(AdvertisingTest, SlotsWithoutAnIdShowNothing)
{
    configuration().advertising.rewardedAdUnitId = "";
    startAds();
    Ads::ShowVideoAd();
    Ads::ShowCpAd();
    Ads::ShowRewardedVideo();
    Ads::ShowSmartBanner();
    stepFrames(2);
    EXPECT_THAT(ui::visibleTexts(), testing::IsEmpty());
    // Exactly one message: a request for a video that is not there is logged and does nothing
    // else.
    EXPECT_EQ(log_.count("YAL: Reward video ad is not ready yet"), 1);
}

TEST_F(AdvertisingTest, AClosedInterstitialIsReportedAndReplaced)
{
    configuration().advertising.videoInterstial = "video";
    startAds();
    int closed = 0;
    AdsPlugin::Instance()->InterstitalClosedEvent.add(world_, [&] { ++closed; });
    Ads::ShowGPEndAd();
    tap("closeAdButton");
    stepFrames(2);
    EXPECT_EQ(closed, 1);
    // Closing an interstitial is not watching a video to its end, so it must not pay.
    EXPECT_EQ(rewards_, 0);
    EXPECT_TRUE(Ads::IsVideoAdAvailable());
}

TEST_F(AdvertisingTest, ABannerWaitsToBeShownAndGivesWayToPanelsAndControls)
{
    configuration().advertising.smartBannerAdUnitId = "smart";
    startAds();
    EXPECT_FALSE(bannerShows());
    Ads::ShowSmartBanner();
    EXPECT_TRUE(bannerShows());

    SceneObject& panel = createObject("panel");
    // Adding the component to a panel that is already showing is enough to hide the banner, and
    // hiding the panel brings it back.
    panel.add<HideBannerOnEnableShowOnDisable>();
    EXPECT_FALSE(bannerShows());
    panel.hide();
    EXPECT_TRUE(bannerShows());

    // The button stands at the top, in the banner's way, so the banner yields without being told
    // to by a panel.
    ui::Builder(createObject("screen")).canvas("canvas").iconButton("button", Icon::Home).at(ui::anchor::top);
    EXPECT_FALSE(bannerShows());
}

TEST_F(AdvertisingTest, AnEndlessRideBreaksEveryTwoMinutesAfterACountdown)
{
    configuration().advertising.videoInterstial = "video";
    startAds();
    progress().selectedGameMode = SelectedMainModeType::ENDLESS;
    build([](SceneObject& root) { addEndlessAdBreak(ui::Builder(root).canvas("hud")); });

    // The second round shows that the two minutes start over after an advert is closed.
    for (int round = 0; round < 2; ++round) {
        stepSeconds(119.5f);
        EXPECT_FALSE(ui::isShown("adBreakPopup"));
        // Now 121.5 s in, 1.5 s into the countdown, which reads 2. Three seconds later it has run
        // out and an advert is there to be closed.
        stepSeconds(2);
        EXPECT_THAT(ui::visibleTexts(), testing::Contains("2"));
        stepSeconds(3);
        tap("closeAdButton");
    }
}

TEST_F(AdvertisingTest, TheCoinButtonPaysAsItsVideoStartsAndNeverWithoutOne)
{
    const int coins = gameState().getCurrentCoins();
    ui::Builder(createObject("screen")).canvas("canvas").videoButton("free", "FREE").add<WatchVideoToGetCoins>();
    stepFrames();
    // No advert has been set up yet, so the tap must leave the coins alone.
    tap("free");
    EXPECT_EQ(gameState().getCurrentCoins(), coins);

    startAds();
    tap("free");
    EXPECT_TRUE(ui::isShown("fullScreenAd"));
    // Read while the video is still on screen, so the 300 coins are paid at its start and not at
    // its end.
    EXPECT_EQ(gameState().getCurrentCoins(), coins + 300);
}

TEST_F(AdvertisingTest, APanelPutsTheRectangleBackWhenItCloses)
{
    configuration().advertising.rectangleAdUnitId = "rectangle";
    startAds();
    Ads::ShowRectBanner();
    EXPECT_FALSE(bannerShows());  // hidden as it arrives, until it is asked for again
    Ads::ShowRectBanner();
    EXPECT_TRUE(bannerShows());

    SceneObject& panel = createObject("panel");
    panel.add<HideRectOnEnableShowOnDisable>();
    // Several components on one panel hide the same slot. They must not get in each other's way
    // when the panel closes, and the rectangle has to come back.
    panel.add<HideBannerAdsOnEnable>();
    auto& toggles = panel.add<ShowHideBannerAds>();
    toggles.hideBannerOnEnable = toggles.isSmartBanner = true;
    EXPECT_FALSE(bannerShows());
    panel.hide();
    EXPECT_TRUE(bannerShows());
}

}  // namespace
}  // namespace pellion
