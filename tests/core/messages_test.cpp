/*
 * Tests two message systems: named panels that slide in, wait and slide out, and a dialog with one
 * or two buttons. Both are reached through static instances that exist once the fixture has built
 * the scene. A test shows messages, steps time, taps buttons and reads the visible texts or a
 * panel's state. Panels pass through animating and showing states, so the step lengths decide
 * which state a new message meets.
 */
#include "content/messages/message_panels.h"
#include "core/messages/messaging_system.h"
#include "core/messages/text_styles.h"
#include "core/messages/yal_messaging_system.h"
#include "support/interface_test.h"

namespace pellion {
namespace {

constexpr auto still = ShowAnimationType::none;

class MessagesTest : public InterfaceTest {
protected:
    MessagesTest()
    {
        scene_ = build([](SceneObject& root) {
            addMessagePanels(root);
            addMessageDialog(ui::Builder(root).canvas("menu"));
        });
    }

    static YalMessagingSystem& messages() { return *YalMessagingSystem::instance; }
    YALUIPanel& panel(std::string_view name) { return *scene_->descendant(name).get<YALUIPanel>(); }

    // Uses a panel without buttons or callback. A duration of -1 keeps the message up with no time
    // limit, and a lower priority number is more urgent.
    static void notify(const char* text, int seconds, int priority = 0)
    {
        messages().showPanel("OnScreenMessageCenter", {}, {}, text, seconds, still, {}, priority);
    }

    Ref<SceneObject> scene_;
};

TEST_F(MessagesTest, APanelSlidesFromBeyondItsEdgeToItsPlaceEvenWhilePlayIsFrozen)
{
    using enum PlacementLocation;
    // Centres on a canvas of 1280 by 720 for a panel of 200 by 100. Hidden at the top means 720 +
    // 50 = 770. Its place is 720 - 50 = 670, and yOffset adds a tenth of the height, 72, which
    // gives 742. With no placement the panel starts at its own spot, 640 + 10 and 360 + 20, and
    // just rises by 72.
    const struct {
        PlacementLocation placement;
        Vec2 hidden, shown;
    } cases[] = {{Top, {640, 770}, {640, 742}},
                 {BottomLeft, {100, -50}, {100, 122}},
                 {MiddleRight, {1380, 360}, {1180, 432}},
                 {none, {650, 380}, {650, 452}}};
    Time::setScale(0);
    for (const auto& expected : cases) {
        auto& animator = addWidget(canvas_, "panel", {200, 100}, {10, 20}).add<YALUIAnimator>();
        animator.initialPlacement = animator.finalPlacement = expected.placement;
        animator.yOffset = 0.1f;
        animator.showPanel(ShowAnimationType::shake);
        EXPECT_EQ(ui::screenBox(animator.object()).centre(), expected.hidden);
        // The time scale is 0, so arriving within 1.1 seconds shows that the slide runs on real
        // time.
        stepSeconds(1.1f);
        EXPECT_EQ(ui::screenBox(animator.object()).centre(), expected.shown);
        EXPECT_EQ(animator.messageState, YALMessageState::showing);
    }
}

TEST_F(MessagesTest, ThePlaceholderFollowsItsProvider)
{
    std::string time = "12";
    messages().showPanel(
        "EdgeMessageTutorial", [&] { return time; }, "%=%=", "Time Left %=", -1);
    stepSeconds(1);
    EXPECT_TRUE(ui::isShown("Time Left 12"));
    // The provider now returns the placeholder itself. Text that was filled in must not be
    // searched again, or the replacement would never end.
    time = "%=";
    stepFrames();
    EXPECT_TRUE(ui::isShown("%=%="));
}

TEST_F(MessagesTest, ANewMessageOutlastsTheTimerAndTheHideOfTheOneBefore)
{
    notify("first", 2);
    stepSeconds(1);
    notify("second", 2);
    // At 2.9 seconds the first message's timer would have ended at 2, while the second, shown at
    // 1, lasts until 3.
    stepSeconds(1.9f);
    EXPECT_TRUE(ui::isShown("second"));

    stepSeconds(0.2f);
    ASSERT_EQ(panel("OnScreenMessageCenter").messageState, YALMessageState::animatingOut);
    // This message arrives while the panel is sliding out, so the end of that slide must not hide
    // it. The fourth then has to outlive the one-second timer of the third.
    notify("third", 1);
    stepSeconds(0.5f);
    notify("fourth", -1);
    stepSeconds(10);
    EXPECT_TRUE(ui::isShown("fourth"));
}

TEST_F(MessagesTest, AnAnswerIsHeardOnceAndMayPutTheNextMessageOnItsPanel)
{
    std::vector<bool> answers;
    const auto record = [&](bool answer) { answers.push_back(answer); };
    // The callback shows a new message on the very panel that is answering, so the panel must let
    // go of the first callback before calling it and must not close over the new message.
    messages().showPanel("Panel_Ok_Cross", {}, "ONE", "", -1, still, [&](bool answer) {
        record(answer);
        messages().showPanel("Panel_Ok_Cross", {}, "TWO", "", -1, still, record);
    });
    stepSeconds(1);
    tap("ok");
    stepSeconds(1);
    EXPECT_TRUE(ui::isShown("TWO"));

    tap("close");
    // The panel has already been answered by the close button, so this late press must not add a
    // third answer.
    panel("Panel_Ok_Cross").okButtonPressed();
    stepSeconds(1);
    EXPECT_EQ(answers, (std::vector{true, false}));
    EXPECT_TRUE(ui::visibleTexts().empty());
}

TEST_F(MessagesTest, ABusyPanelKeepsAMoreUrgentMessageAndFallsBackOnItsKind)
{
    notify("urgent", -1, 0);
    notify("idle talk", -1, 1);
    // Both earlier messages aimed at this panel, and the less urgent one was turned away. With the
    // fallback, the text goes to another panel of the same kind and is shown beside the first.
    EXPECT_TRUE(messages().showPanelWithFallBack("OnScreenMessageCenter", {}, {}, "beside", -1));
    stepSeconds(1);
    EXPECT_EQ(ui::visibleTexts(), (std::vector<std::string>{"urgent", "beside"}));

    EXPECT_TRUE(messages().showPanelWithFallBack("Panel_Ok_Cross", {}, {}, "", -1));
    // The panel is now taken and no other of its kind is free, so the call reports failure, as it
    // does for an unknown name.
    EXPECT_FALSE(messages().showPanelWithFallBack("Panel_Ok_Cross", {}, {}, "", -1));
    EXPECT_FALSE(messages().showPanelWithFallBack("Unknown", {}, {}, "", -1));
}

TEST_F(MessagesTest, TheDialogShowsTheButtonsAndHeaderOfItsLatestMessage)
{
    MessagingSystem::instance->ShowMessage("NEWS", "one option", false);
    stepSeconds(1);
    EXPECT_TRUE(ui::isShown("NEWS") && ui::isShown("messageOKButton") && !ui::isShown("messageNextButton"));

    // This form has no header, so the header and ribbon of the previous message must go, along
    // with its single button.
    MessagingSystem::instance->ShowMessage("two options", true);
    EXPECT_FALSE(ui::isShown("NEWS") || ui::isShown("ribbon") || ui::isShown("messageOKButton"));
    tap("messageCancelButton");
    EXPECT_FALSE(ui::isShown("two options"));
}

TEST_F(MessagesTest, AStyleAddsItsEffectsAndAMissingOneLeavesTheTextAlone)
{
    createObject("styles").add<GameUIStyleManager>().styles = {{.fontSize = 50,
                                                                .ifShadow = true,
                                                                .shadowColor = colors::blue,
                                                                .ifOutline = true,
                                                                .outlineColor = colors::red}};
    auto& text = canvas_.addChild("title").add<ui::Text>();
    auto& applier = text.object().add<StyleApplier>();
    // The style is applied as the component is added, without a frame in between.
    EXPECT_EQ(text.shadow.color, colors::blue);
    EXPECT_EQ(text.outline.color, colors::red);

    // The list holds a single style and this one is not in it. Showing the object again must then
    // leave the size at 50.
    applier.myStyle = TextStyles::ButtonStyleC;
    text.object().hide();
    text.object().show();
    EXPECT_EQ(text.fontSize, 50);
}

}  // namespace
}  // namespace pellion
