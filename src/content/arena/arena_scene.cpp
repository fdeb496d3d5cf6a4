/*
 * Assembles the arena match scene under one root. The rules come first, then the playfield, the
 * HUD canvas and the canvas for interruptions and end panels. The match, its setup and the screen
 * manager are created early because the later builders take references to them.
 */
#include "content/arena/arena_scene.h"

#include "arena/flag/kesto_flag_manager.h"
#include "arena/flag/kesto_goal_manager.h"
#include "arena/match/kesto_score_manager.h"
#include "content/arena/grounds/arena_props.h"
#include "content/arena/grounds/playfield.h"
#include "content/arena/screens/match_screens.h"
#include "content/messages/message_panels.h"
#include "core/global_strings_container.h"
#include "services/advertising/banner_toggles.h"

namespace pellion {
namespace {

constexpr int panelsSortOrder = 65;  // over the messages, under the menu's settings and the gift

void buildArenaScene(SceneObject& root)
{
    SceneObject& rules = root.addChild("KestoGameManager");
    auto& match = rules.add<KestoGameManager>();
    // The managers get templates rather than objects, so no flag or goal stands in the scene until
    // one is made from them.
    rules.add<KestoFlagManager>().flagTemplate = flagTemplate();
    rules.add<KestoGoalManager>().goalTemplate = goalTemplate();
    rules.add<KestoScoreManager>();
    auto& setup = rules.add<MatchSetup>();
    addPlayfield(root);

    const auto hud = ui::Builder(root).canvas("hud");
    // Sits on the HUD, but the panels canvas below is wired to it too.
    auto& screens = hud.add<KestoGamePlayUIManager>();
    addTargetIndicators(hud);
    addMatchHud(hud, screens, match, setup);
    addMessagePanels(root);
    root.add<HideBannerOnEnableShowOnDisable>();

    const auto panels = ui::Builder(root).canvas("panels", panelsSortOrder);
    addInterruptions(panels, screens);
    addEndPanels(panels, screens);
}

}  // namespace

// Pairs the scene's name with its builder; nothing is built by this call.
Template arenaScene()
{
    return {GlobalStringsContainer::ARENA, buildArenaScene};
}

}  // namespace pellion
