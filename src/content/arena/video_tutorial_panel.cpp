/*
 * Builds the hidden how-to-play screen and hands its parts to one TutorialUIManager, which is told
 * of both buttons and their keys, Escape and Return. The manager and the video player sit on the
 * panel's own object, and the picture draws the player's texture.
 */
#include "content/arena/video_tutorial_panel.h"

#include "content/theme/motion.h"
#include "engine/render/video_player.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"

namespace pellion {

TutorialUIManager& addVideoTutorialPanel(ui::Builder parent)
{
    using namespace ui::anchor;

    const auto panel = parent.screen("tutorialPanel").hidden();
    const auto header = panel.header("HOW TO PLAY", "tutorialBackButton");
    auto& tutorial = panel.add<TutorialUIManager>();
    header.part("tutorialBackButton").key("Escape").onClick(tutorial, [&tutorial] { tutorial.backButtonPressed(); });
    tutorial.tutorialPanel = panel;
    tutorial.player = panel.add<VideoPlayer>();
    tutorial.firstClip = "arena_flag";
    tutorial.secondClip = "arena_goal";

    // Less 8 on each side the picture is 864 by 486, which is 16 to 9.
    const auto screen = panel.panel("frame").size(880, 502).offset({0, 12}).shape("video", palette::white, {}, 12);
    screen.stretch(ui::Insets::all(8)).get<ui::Image>().sprite = ui::Sprite(tutorial.player->texture());

    const auto tips = panel.plate("tipsPanel").size(680, 84).color(palette::raised).offset({-100, -296}).hidden();
    tips.get<ui::Image>().border = {palette::cyan, 2};
    tips.add<ui::PopIn>();
    tutorial.tipsPanel = tips;
    tutorial.tipsText = tips.body("tipsText", "").fontSize(27).stretch(ui::Insets::sides(24, 4));

    const auto skip = panel.primaryButton("skipButton", "SKIP").width(240).key("Return");
    // With the pivot at the centre, 120 is half the button's width, so its right edge rests
    // theme::margin from the screen's side and the pulse below swells it evenly.
    skip.at(bottomRight, {-theme::margin - 120, 64}).pivot(centre);
    tutorial.skipButton = skip.onClick(tutorial, [&tutorial] { tutorial.skipButtonPressed(); });
    skip.add<DesignerTween>(
        [](SceneObject& button) -> Tween& { return tweenScale(button, Vec3(1.08f), 0.5f).loops(forever, Loop::Yoyo); });
    return tutorial;
}

}  // namespace pellion
