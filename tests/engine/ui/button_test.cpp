/*
 * Drives one button with fingers and keys and compares the press, release and click events it
 * sends, in order. The fixture appends a word per event to one string, and heard() hands it over
 * and empties it, so each check sees only what came since the last. Other tests cover the button
 * from above or take it away while it is held, and check when it counts as tappable or shown.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/interface_test.h"

namespace pellion::ui {
namespace {

class ButtonTest : public InterfaceTest {
protected:
    ButtonTest()
    {
        // The underline tag is markup, so the tests find the label by its plain text GO.
        button_.object().addChild("label").add<Text>().text = "<u>GO";
        button_.keys = {"Up", "W"};
        button_.onPress.add(button_, [this] { heard_ += "press "; });
        button_.onRelease.add(button_, [this] { heard_ += "release "; });
        button_.onClick.add(button_, [this] { heard_ += "click "; });
    }

    std::string heard() { return std::exchange(heard_, ""); }

    const Vec2 middle_{640, 360};
    // Must stay declared before button_, whose initialiser adds the button to it; members are
    // initialised in the order of declaration.
    SceneObject& holder_ = canvas_.addChild("holder");
    Button& button_ = addWidget(holder_, "goButton", {200, 80}).add<Button>();
    std::string heard_;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOnIt)
{
    tap("GO");
    EXPECT_EQ(heard(), "press release click ");

    point(Action::Down, middle_);
    // Outside the button, which is 200 by 80 around the middle: the hold ends, but there is no
    // click.
    point(Action::Up, {10, 10});
    EXPECT_EQ(heard(), "press release ");
}

TEST_F(ButtonTest, FingersAndKeysHoldItTogether)
{
    key("W", true);
    point(Action::Down, middle_, 1);
    key("Up", true);
    key("W", false);
    // The finger lifts over the button, yet the Up key still holds it. Only the last of the three
    // to let go brings the release and the click.
    point(Action::Up, middle_, 1);
    EXPECT_EQ(heard(), "press ");
    key("Up", false);
    EXPECT_EQ(heard(), "release click ");
}

TEST_F(ButtonTest, WhateverTakesItAwayReleasesItOnceWithoutAClick)
{
    auto& group = holder_.add<Group>();
    // Five ways to lose the button: hiding its parent, disabling the button, its group or its
    // canvas, and pausing the world.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { holder_.setActive(on); }, [&](bool on) { button_.usable = on; },
        [&](bool on) { group.usable = on; },     [&](bool on) { canvas_.get<Canvas>()->setEnabled(on); },
        [&](bool on) { world_.setPaused(!on); },
    };
    for (const auto& set : switches) {
        point(Action::Down, middle_);
        key("W", true);
        set(false);
        // Runs a frame while it is switched off, so the release has to come from the loss itself.
        // The finger and key let go later, with the button back, and must add nothing.
        stepFrames();
        set(true);
        point(Action::Up, middle_);
        key("W", false);
        EXPECT_EQ(heard(), "press release ");
    }
}

TEST_F(ButtonTest, APanelOnAHigherCanvasKeepsFingersAndKeysFromIt)
{
    canvas_.get<Canvas>()->sortOrder = 5;
    SceneObject& other = addCanvas(4);
    auto& panel = other.addChild("panel").add<Image>();
    // Order 4 lies below the button's canvas at 5, so the panel does not cover it yet.
    EXPECT_EQ(tappableNames(), std::vector<std::string>{"goButton"});

    other.get<Canvas>()->sortOrder = 6;
    tapAt(middle_);
    key("W", true);
    key("W", false);
    EXPECT_EQ(heard(), "");
    EXPECT_FALSE(tapPoint("goButton"));
    // Covered is not the same as hidden: the button still counts as shown while it cannot be
    // tapped.
    EXPECT_TRUE(isShown("goButton"));

    panel.blocksPointer = false;
    EXPECT_TRUE(tapPoint("goButton"));
}

TEST_F(ButtonTest, OnlyAPedalAnswersAKeyThatWasDownBeforeItAppeared)
{
    for (const bool pedal : {false, true}) {
        holder_.hide();
        button_.catchesHeldKey = pedal;
        key("W", true);
        // The key went down while the button was hidden, so showing it brings no new key event.
        // Only with catchesHeldKey does it become held.
        holder_.show();
        stepFrames();
        EXPECT_EQ(button_.held(), pedal);
        // Lets go before the next round, which needs a fresh key press while hidden.
        key("W", false);
    }
}

TEST_F(ButtonTest, AFadedOrOffScreenWidgetIsNotShown)
{
    EXPECT_EQ(visibleTexts(), std::vector<std::string>{"GO"});
    // The screen is 1280 wide, so 2000 to the right lies wholly outside it. The position is reset
    // before the opacity is tried, so that each cause is seen alone.
    holder_.setLocalPosition({2000, 0, 0});
    EXPECT_FALSE(isShown("GO"));
    holder_.setLocalPosition({});
    holder_.add<Group>().opacity = 0;
    EXPECT_FALSE(isShown("GO"));
}

}  // namespace
}  // namespace pellion::ui
