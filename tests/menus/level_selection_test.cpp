/*
 * Opens the highway level screen by sending the menu's button messages and checks what the buttons
 * show, what a rewarded video wins and where the row scrolls. The fixture writes the unlocked
 * count before opening the menu, so that the first showing already has it. showAgain leaves and
 * returns but keeps the screen_ found earlier.
 */
#include "menus/highway/level_button_ui_handler.h"
#include "menus/highway/level_selection_ui_handler.h"
#include "services/advertising/tornel_ads_helper_class.h"
#include "support/menu_test.h"

namespace pellion {
namespace {

class LevelSelectionTest : public MenuTest {
protected:
    void openWithUnlocked(int count)
    {
        progress().highwayModeUnlockedLevels = count;
        openMenu({"Garage", "GarageNext", "MainModeNext", "EnvNext"});
        screen_ = findComponent<LevelSelectionUIHandler>();
    }

    void showAgain()
    {
        send("LevelBack");
        send("EnvNext");
    }

    static bool isWon(int level) { return manager().levelData.GetIfHighwayLevelWon(level); }

    Ref<LevelSelectionUIHandler> screen_;
};

TEST_F(LevelSelectionTest, OnlyAnUnlockedLevelCanBeRiddenAndOnlyTheNextOffersAVideo)
{
    selectLevel(CurrentStageype::CITY, 1).isLevelWon = true;
    selectLevel(CurrentStageype::BEACH, 0).isLevelWon = true;
    openWithUnlocked(3);

    // With 3 unlocked, index 2 is the newest level and starts selected, while index 3 is the first
    // locked one and the only one to offer a video.
    const char* states[] = {"UNLOCKED", "UNLOCKED", "SELECTED", "LOCKED", "LOCKED"};
    for (int i = 0; i < 5; ++i) {
        const LevelButtonUIHandler& button = *screen_->levelButtons[i];
        EXPECT_EQ(button.text->text, states[i]) << i;
        EXPECT_EQ(button.watchVideoButton->object().isActive(), i == 3) << i;
        EXPECT_EQ(button.stars[0]->sprite == screen_->yellowStarSprite, i == 0) << i;
    }
    EXPECT_TRUE(screen_->playButton->isActive());
    screen_->OnSelectedLevel(3);
    EXPECT_FALSE(screen_->playButton->isActive());
}

TEST_F(LevelSelectionTest, AVideoWinsTheSelectedLevelButNeverALockedOne)
{
    struct Case {
        int unlocked, selected, won, unlockedAfter, selectedAfter;
    };
    // In the third case level 11 is locked, so the video wins the newest unlocked level, 4, and
    // the selection moves to 5. In the last case no level is left to unlock, so count and
    // selection stay. The loop clears no wins, so the case that needs 11 unwon must precede the
    // one that wins it.
    const Case cases[] = {{3, 2, 2, 4, 3}, {3, 0, 0, 3, 1}, {5, 11, 4, 6, 5}, {12, 11, 11, 12, 11}};
    for (const Case& video : cases) {
        SCOPED_TRACE(video.won);
        openWithUnlocked(video.unlocked);
        // A second showing exposes a doubled event handler: rewarding twice would take the first
        // case past 4 unlocked and 3 selected.
        showAgain();
        screen_->OnSelectedLevel(video.selected);
        TornelAdsHelperClass::rewardedCompleteEvent.raise();
        EXPECT_TRUE(isWon(video.won));
        EXPECT_EQ(isWon(video.selected), video.selected == video.won);
        EXPECT_EQ(progress().highwayModeUnlockedLevels, video.unlockedAfter);
        EXPECT_EQ(progress().currentLevel, video.selectedAfter);
    }
}

TEST_F(LevelSelectionTest, AVideoRaisesTheXpLevelOnlyWhileTheScreenIsShown)
{
    int announced = 0;
    LevelSelectionUIHandler::OnNewLevelUnlockedEvent.add(world_, [&announced] { ++announced; });
    openWithUnlocked(1);
    TornelAdsHelperClass::rewardedCompleteEvent.raise();
    send("LevelBack");
    TornelAdsHelperClass::rewardedCompleteEvent.raise();
    EXPECT_EQ(progress().currentXPLevel, 2);
    EXPECT_EQ(announced, 1);
}

TEST_F(LevelSelectionTest, TheRowScrollsToTheSamePlaceEachTimeWithTheNewestLevelInView)
{
    // Four cards fit without scrolling and five do not, so 4 and 5 stand on either side of that
    // limit.
    for (const int unlocked : {4, 5, 9, 12}) {
        SCOPED_TRACE(unlocked);
        openWithUnlocked(unlocked);
        stepSeconds(1.6f);
        const float place = screen_->levelContainer->localPosition().x;
        EXPECT_EQ(place < 0, unlocked >= 5);

        // An offset added to the previous one, instead of set afresh, would show up as a different
        // place here.
        showAgain();
        stepSeconds(1.6f);
        EXPECT_FLOAT_EQ(screen_->levelContainer->localPosition().x, place);
        const ui::Box card = ui::screenBox(screen_->levelButtons[unlocked - 1]->object());
        EXPECT_GE(card.min.x, 0);
        EXPECT_LE(card.max.x, 1280);
    }
}

}  // namespace
}  // namespace pellion
