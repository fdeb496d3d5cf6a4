/*
 * Checks the mask that points out a newly earned control. The horn is claimed before the ride
 * starts; the ride then opens with a prompt and a circle over the horn button, and pressing that
 * button takes the mask away.
 */
#include "engine/render/window.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "progression/results/tutorial_mask_script.h"
#include "riding/hud/reward_ui_object.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

using TutorialMaskTest = RideTest;

TEST_F(TutorialMaskTest, ANewControlIsPointedOutUntilItIsPressed)
{
    manager().GetCurrentEnvironmentRewards()->ClaimReward(RewardType::HORN);
    startRide();
    ASSERT_TRUE(ui::isShown("PRESS THIS BUTTON FOR 'HORN'"));
    // The button must still have a point to tap while masked, or the prompt could not be obeyed.
    EXPECT_TRUE(ui::tapPoint("hornButton"));

    const auto horn = findObject("hornButton");
    const auto mask = findComponent<TutorialMaskScript>();
    EXPECT_LT(glm::distance(ui::screenBox(*mask->maskedBG).centre(), ui::screenBox(*horn).centre()), 1);

    horn->get<ui::Button>()->onClick.raise();
    EXPECT_FALSE(mask->maskingUIParent->isActive());
}

TEST_F(TutorialMaskTest, TheCircleStaysOnTheControlWhenTheWindowChangesShape)
{
    Window window({.size = {1280, 720}, .offscreen = true});
    manager().GetCurrentEnvironmentRewards()->ClaimReward(RewardType::HORN);
    startRide();
    const auto horn = findObject("hornButton");
    const auto mask = findComponent<TutorialMaskScript>();
    ASSERT_TRUE(mask->maskingUIParent->isActive());

    // The shapes differ widely from the starting 1.78 to 1: about 1.11, 2.37 and 1.6. A circle
    // placed just once would miss the button.
    for (const Pixels& size : {Pixels(1000, 900), Pixels(2560, 1080), Pixels(320, 200)}) {
        window.resize(size);
        stepFrames();
        EXPECT_LT(glm::distance(ui::screenBox(*mask->unmaskedCircle).centre(), ui::screenBox(*horn).centre()), 1)
            << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace pellion
