/*
 * Follows XP from the end of a ride to the bar, the saved data and the menu label. The fixture
 * sets the level thresholds and a prize of 1000 XP, listens to both XP events, and starts a career
 * ride. A win pays the whole prize and a failure a twentieth of it, 50.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/highway/level_selection_ui_handler.h"
#include "progression/xp/xp_level_script.h"
#include "progression/xp/xp_level_text_script.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

class RideXpTest : public RideTest {
protected:
    RideXpTest()
    {
        // Each entry is where a level begins: 1000 XP reaches level 2, and 1800 is still level 2.
        xp_.totalXPLevels = {0, 1000, 3000, 6000};
        level.levelXP = 1000;
        // Both listeners append to one string, so it records the order of the events as well as
        // their number.
        XPLevelScript::XPUpgraded.add(world_, [this] { raised_ += "upgraded "; });
        XPLevelScript::XPUpdated.add(world_, [this] { raised_ += "updated"; });
        startRide(SelectedMainModeType::CAREER);
    }

    const XPLevelScript& failAndWatchTheBar()
    {
        loseEveryLife();
        // The first wait comes before the revive is refused, the second gives the bar time to
        // settle.
        stepSeconds(4.2f);
        hud().reviveNoButton->onClick.raise();
        stepSeconds(4.2f);
        return *findComponent<XPLevelScript>();
    }

    // Bound to the progress of the first launch; after relaunch() the tests ask progress() again.
    XPLevelData& xp_ = progress().xPLevelData;
    std::string raised_;
};

TEST_F(RideXpTest, AWinEarnsTheLevelsXpBeforeTheMenuOpens)
{
    xp_.CurrentXPValue = 800;
    run().CompleteLevel();
    stepSeconds(6);
    EXPECT_TRUE(isInMenu());
    EXPECT_EQ(xp_.CurrentXPValue, 1800);
    EXPECT_EQ(xp_.currentXPLevel, 2);
}

TEST_F(RideXpTest, AFailureEarnsATwentieth)
{
    xp_.CurrentXPValue = 200;
    const XPLevelScript& bar = failAndWatchTheBar();
    // 200 + 50 = 250, a quarter of the way from 0 to 1000.
    EXPECT_FLOAT_EQ(bar.leftImage->fillAmount, 0.25f);
    EXPECT_EQ(xp_.currentXPLevel, 1);
    EXPECT_EQ(raised_, "updated");
}

TEST_F(RideXpTest, AWinAndItsXpOutliveAKilledGame)
{
    run().CompleteLevel();
    stepSeconds(6);
    relaunch();
    EXPECT_EQ(progress().xPLevelData.CurrentXPValue, 1000);
    EXPECT_EQ(progress().highwayModeUnlockedLevels, 2);
    EXPECT_TRUE(manager().levelData.GetIfHighwayLevelWon(0));
}

TEST_F(RideXpTest, AFailuresXpIsOnTheDiskWhileTheBarShowsIt)
{
    failAndWatchTheBar();
    relaunch();
    EXPECT_EQ(progress().xPLevelData.CurrentXPValue, 50);
}

TEST_F(RideXpTest, ALevelUpEmptiesTheBarAndIsAnnouncedFirst)
{
    // 950 + 50 lands exactly on the 1000 threshold, which already counts as level 2 with nothing
    // yet towards 3000.
    xp_.CurrentXPValue = 950;
    const XPLevelScript& bar = failAndWatchTheBar();
    EXPECT_EQ(bar.xpLevelText->text, "2");
    EXPECT_FLOAT_EQ(bar.xpLevelText->object().localScale().x, 1);
    EXPECT_EQ(bar.rightImage->fillAmount, 0);
    EXPECT_EQ(raised_, "upgraded updated");
}

TEST_F(RideXpTest, TheMenuXpLevelIsWrittenWhenShownAndWhenALevelIsUnlocked)
{
    progress().currentXPLevel = 3;
    SceneObject& label = createObject("xp");
    // Hidden while its parts are added, so that show() finds the text in place.
    label.hide();
    const auto& text = label.add<ui::Text>();
    label.add<XPLevelTextScript>();
    label.show();
    EXPECT_EQ(text.text, "3");
    progress().currentXPLevel = 4;
    // The label is already visible, so the event has to rewrite it.
    LevelSelectionUIHandler::OnNewLevelUnlockedEvent.raise();
    EXPECT_EQ(text.text, "4");
}

}  // namespace
}  // namespace pellion
