/*
 * Taps, drags, wheels and presses keys on the toggle, slider, dropdown, text links and scroll
 * view, then checks the values they report. A recurring rule is that a control reports a change
 * only when its value really differs. ScrollViewTest adds a row of buttons wider than its window,
 * to tell dragging from clicking and to tie a scroll bar to the content. Points are given in
 * pixels on a 1280 by 720 screen with the canvas centre at 640, 360.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_links.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "support/interface_test.h"

namespace pellion::ui {
namespace {

using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, InAGroupTheToggleThatTurnsOffReportsFirst)
{
    auto& group = canvas_.add<ToggleGroup>();
    std::string heard;
    for (const char* name : {"a", "b"}) {
        // The child count is taken before the widget is added, so the toggles sit at 0 and 100 and
        // do not overlap.
        auto& toggle = addWidget(canvas_, name, {50, 50}, {100 * canvas_.childCount(), 0}).add<Toggle>();
        toggle.join(group);
        toggle.onValueChanged.add(toggle, [&heard, name](bool on) { heard += name + std::string(on ? "+" : "-"); });
    }
    canvas_.child(0).get<Toggle>()->setOn(true);
    // Already on, so it reports nothing. Tapping b twice later gives a single b+ as well, since
    // the lit toggle of a group does not turn off by a tap.
    canvas_.child(0).get<Toggle>()->setOn(true);
    tap("b");
    tap("b");
    EXPECT_EQ(heard, "a+a-b+");
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndReportsOnlyChanges)
{
    auto& slider = addWidget(canvas_, "slider", {400, 20}).add<Slider>();
    slider.minValue = 100;
    slider.maxValue = 500;
    std::vector<float> values;
    slider.onValueChanged.add(slider, [&values](float value) { values.push_back(value); });

    // The slider spans 440 to 840, so 540 is a quarter of the way: 100 + 0.25 * 400 = 200.
    point(Action::Down, {540, 360});
    // Released past the right end and off the slider, it still follows the pointer and stops at
    // 500. Setting 900 is then limited to 500 too, which is no change and so goes unreported.
    point(Action::Up, {1200, 100});
    slider.setValue(900);
    EXPECT_EQ(values, (std::vector<float>{200, 500}));
}

TEST_F(ControlsTest, ADropdownsListCoversAllElseUntilItIsAnswered)
{
    auto& dropdown = addWidget(canvas_, "steering", {200, 50}, {}, anchor::bottom).add<Dropdown>();
    dropdown.options = {"BUTTONS", "TILT"};
    dropdown.label = dropdown.object().addChild("label").add<Text>();
    // A canvas of order 9 would normally lie above the dropdown's, so its button is a strict check
    // that the open list covers everything.
    addWidget(addCanvas(9), "other", {50, 50}).add<Button>();

    tap("BUTTONS");
    EXPECT_FALSE(tapPoint("other"));
    tap("TILT");
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(visibleTexts(), std::vector<std::string>{"TILT"});

    tap("steering");
    // A tap away from the list closes it and keeps the chosen value.
    tapAt({10, 700});
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_TRUE(tapPoint("other"));
}

TEST_F(ControlsTest, ADropdownsKeyStepsToTheNextOptionWithoutOpeningItsList)
{
    auto& dropdown = addWidget(canvas_, "gears", {200, 50}).add<Dropdown>();
    dropdown.options = {"AUTOMATIC", "BUTTONS", "PADDLES"};
    dropdown.keys = {"G"};
    std::vector<int> values;
    dropdown.onValueChanged.add(dropdown, [&values](int value) { values.push_back(value); });

    for (int press = 0; press < 3; ++press) {
        key("G", true);
        key("G", false);
    }
    // Starting from option 0, three presses give 1 and 2 and then wrap round to 0.
    EXPECT_EQ(values, (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(tapPoint("gears.1"));
}

TEST_F(ControlsTest, OnlyTheLinksOfATextAreClicked)
{
    auto& words = addWidget(canvas_, "words", {800, 50});
    words.add<Text>().text = "Before you ride on, please read our <link=privacy>policy</link>";
    std::string heard;
    words.add<TextLinks>().onLinkClicked.add(words, [&heard](const std::string& target) { heard += target; });
    // Hits the text ahead of the link, so nothing may be heard. The tap on the word then reports
    // the link's target, not the word shown.
    tapAt({600, 360});
    tap("policy");
    EXPECT_EQ(heard, "privacy");
}

/// Ten buttons of 100 units in a window of 400.
class ScrollViewTest : public InterfaceTest {
protected:
    ScrollViewTest()
    {
        view_.content = addWidget(view_.object(), "content", {0, 100}, {}, anchor::left);
        // Lets the content grow to the layout's 1000 units. With 400 visible, its offset runs from
        // 0 to -600.
        rectOf(*view_.content).fitWidth = true;
        view_.content->add<Layout>();
        for (int i = 0; i < 10; ++i) {
            auto& button = addWidget(*view_.content, "level." + std::to_string(i), {100, 100}).add<Button>();
            button.onClick.add(button, [this, i] { clicked_ = i; });
        }
    }

    float offset() const { return view_.content->localPosition().x; }

    ScrollView& view_ = addWidget(canvas_, "levels", {400, 100}).add<ScrollView>();
    int clicked_ = -1;
};

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClickingAndCoastsToTheEnd)
{
    point(Action::Down, {800, 360});
    for (const float x : {740, 680, 620})
        point(Action::Move, {x, 360});
    // From 800 to 620 the content moves the full 180, with nothing lost to telling a drag from a
    // click.
    EXPECT_FLOAT_EQ(offset(), -180);
    point(Action::Up, {620, 360});
    stepSeconds(3);
    EXPECT_EQ(clicked_, -1);
    // The speed at release carries it on to the end of its travel, where it stops. The button
    // under the finger must not have been clicked.
    EXPECT_FLOAT_EQ(offset(), -600);
}

TEST_F(ScrollViewTest, AnEntryOutOfSightCanBeWheeledIn)
{
    // The window ends at 840, and the fifth button would lie here if it were not clipped.
    tapAt({900, 360});
    EXPECT_EQ(clicked_, -1);
    EXPECT_FALSE(tapPoint("level.7"));

    // Yields how far to turn the wheel and where to point; a frame must pass before the content
    // has moved and the entry can be tapped.
    const auto turn = scrollToward("level.7");
    ASSERT_TRUE(turn);
    input::inject(input::WheelEvent{turn->notches, turn->point});
    stepFrames();
    tap("level.7");
    EXPECT_EQ(clicked_, 7);
}

TEST_F(ScrollViewTest, TheBarAndTheContentFollowEachOther)
{
    auto& bar = addWidget(canvas_, "bar", {400, 10}, {0, -100}).add<ScrollBar>();
    view_.horizontalBar = bar;
    bar.setValue(0.5f);
    stepFrames();
    // Half of the 600 units of travel. The handle takes 400 / 1000 = 0.4 of the bar, the visible
    // share of the content.
    EXPECT_FLOAT_EQ(offset(), -300);
    EXPECT_FLOAT_EQ(bar.handleShare, 0.4f);

    // Far beyond the end: the view pulls it back to -600 and the bar follows to 1.
    view_.content->setLocalPosition({-5000, 0, 0});
    stepFrames();
    EXPECT_FLOAT_EQ(offset(), -600);
    EXPECT_FLOAT_EQ(bar.value(), 1);
}

}  // namespace
}  // namespace pellion::ui
