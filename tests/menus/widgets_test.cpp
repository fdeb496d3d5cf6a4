/*
 * Tests small menu components on objects built by hand, without opening a menu. Each test wires up
 * the fields that a component needs, steps frames where it has to start or animate, and then acts
 * through a press, a toggle, a pause or hiding the object.
 */
#include "engine/animation/animator.h"
#include "engine/animation/limb_ik.h"
#include "engine/storage/preferences.h"
#include "menus/settings/panel_setting.h"
#include "menus/settings/settings_toggle.h"
#include "menus/settings/toggle_looks.h"
#include "menus/widgets/demo_vehicle_controller.h"
#include "menus/widgets/enable_objects_based_on_left_right.h"
#include "support/game_test.h"

namespace pellion {
namespace {

using MenuWidgetsTest = GameTest;

TEST_F(MenuWidgetsTest, TheCarouselWrapsBothWaysAndSkipsMissingEntries)
{
    SceneObject& first = createObject("first");
    SceneObject& last = createObject("last");
    auto& carousel = createObject("carousel").add<EnableObjectsBasedOnLeftRight>();
    // Only two entries are live, so a press either way must land on the other one and never stop
    // at the null between them.
    carousel.listOfObjects = {first, nullptr, last};
    stepFrames();
    EXPECT_FALSE(last.isActive());

    carousel.ButtonClicked(Btn::LEFT);
    EXPECT_TRUE(last.isActive());
    EXPECT_FALSE(first.isActive());
    carousel.ButtonClicked(Btn::RIGHT);
    EXPECT_TRUE(first.isActive());
}

TEST_F(MenuWidgetsTest, APlainSettingIsStoredOnlyWhenTheGamePauses)
{
    SceneObject& object = createObject("helmet");
    auto& toggle = object.add<ui::Toggle>();
    // The type is set before the first frame, so that the component knows which preference to
    // match when it starts.
    object.add<SettingsToggle>().toggleData.settingsToggleType = SettingsToggleType::HELMET;
    stepFrames();
    EXPECT_TRUE(toggle.isOn()) << "it starts in step with its preference";

    toggle.setOn(false);
    EXPECT_FALSE(preferences().hasKey("HELMET"));
    world_.setPaused(true);
    // The fallback is 1, so a key that was never written would fail the check instead of passing
    // for a stored 0.
    EXPECT_EQ(preferences().getInt("HELMET", 1), 0);
}

TEST_F(MenuWidgetsTest, CosmeticWidgetsFollowTheirToggleAndPanel)
{
    SceneObject& behind = createObject("behind");
    SceneObject& panel = build([&behind](SceneObject& root) {
        root.add<ui::Toggle>();
        root.add<ui::Image>().sprite = ui::Sprite("off");
        root.add<ChangeImageBasedOnToggle>().onSprite = ui::Sprite("on");
        root.add<PanelSetting>().obj = behind;
    });
    // On comes before off, so the second round proves that the image's first sprite is restored,
    // though only onSprite was handed to the component.
    for (const bool on : {true, false}) {
        panel.get<ui::Toggle>()->setOn(on);
        EXPECT_EQ(panel.get<ui::Image>()->sprite.resource(), on ? "on" : "off");
    }
    EXPECT_FALSE(behind.isActive());
    panel.hide();
    EXPECT_TRUE(behind.isActive());
}

TEST_F(MenuWidgetsTest, TheDemoRiderLetsGoWithHisHandsOnly)
{
    SceneObject& rider = createObject("rider");
    auto& hand = rider.addChild("hand").add<LimbIk>();
    // The hand's object is hidden, so the rider has to find limbs on inactive children too.
    // isEnabled reads the component's own switch, not whether its object is active.
    hand.object().hide();
    auto& foot = rider.addChild("foot").add<LimbIk>();
    foot.goal = LimbIk::Goal::LeftFoot;
    auto& demo = rider.add<DemoVehicleController>();
    demo.animator = rider.add<Animator>();
    demo.animator->addState({"wave", {.length = 2, .loops = true}, 1});
    stepFrames();

    demo.tweenCompleted();
    stepSeconds(2);
    EXPECT_FALSE(hand.isEnabled());
    EXPECT_TRUE(foot.isEnabled());
    EXPECT_TRUE(demo.isCallPending("AnimationActionA"));
}

}  // namespace
}  // namespace pellion
