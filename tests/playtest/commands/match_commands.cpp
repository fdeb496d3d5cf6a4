// Shortcuts into and through an arena match, and what can be read of one.
#include "arena/flag/kesto_flag_manager.h"
#include "arena/flag/kesto_goal_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/match/kesto_score_manager.h"
#include "arena/player/kesto_player_script.h"
#include "content/panel_menu/panels.h"
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/scene/scene_manager.h"
#include "menus/panel/permenent_ui_panel_handler.h"
#include "playtest/command.h"
#include "playtest/profile.h"
#include "playtest/reading.h"

namespace pellion {
namespace {

// The level and the tutorial flag are set before the arena scene is loaded. A missing level throws
// before the scene changes, though after the profile is loaded.
void openMatch(Playtest& playtest, Arguments& arguments)
{
    loadProfile(playtest);
    const auto game = GlobalGameManager::Instance();
    game->gameStateController.setSelectedLevel(arguments.word());
    // Without the word this becomes false, which clears the flag left by an earlier tutorial
    // match.
    game->isTutorialLevel = arguments.take("tutorial");
    // A player comes by way of the menu, which leaves its settings and its video offers behind for the match.
    if (!PermenentUIPanelHandler::Instance)
        instantiate({"menu", addPersistentUi});
    scenes().load(GlobalStringsContainer::ARENA);
    playtest.step();
}

void carryBike(Playtest& playtest, Arguments& arguments)
{
    // Must keep the order of the words given to `oneOf`, whose answer is an index into them.
    enum { Flag, Goal, Abyss };
    // The abyss keeps this starting value, ten units below the origin; the flag and the goal
    // replace it with where they are now.
    Vec3 place{0, -10, 0};
    switch (arguments.oneOf({"flag", "goal", "abyss"})) {
    case Flag: place = KestoFlagManager::instance->currentFlag->position(); break;
    case Goal: place = KestoGoalManager::instance->currentGoal->position(); break;
    case Abyss: break;
    }
    KestoGameManager::instance->player->setPosition(place);
    // Plays on briefly, so that what the move sets off can happen before the next command looks.
    playtest.wait(0.1f);
}

void readMatch(Fields& field)
{
    const auto match = KestoGameManager::instance;
    // Outside a match no field is reported, so a path such as `match.won` reads as null.
    if (!match || !match->player)
        return;
    // `value` is a copy, so nothing that `field` does with it can alter the match's own numbers
    // and flags.
    const auto show = [&field](Fields::Name name, auto value) { field(name, value); };
    show("ended", match->hasEnded());
    show("won", match->isSuccess);
    show("playerScore", match->playerScore);
    show("aiScore", match->aiScore);
    show("maxScore", match->maxScore);
    show("kills", match->enemiesKilled);
    show("lives", match->playerScript().livesRemaining);
    show("dead", match->playerScript().isDead);
    show("carrying", match->playerScript().isFlagCarrier);
    // Relies on the score manager existing whenever a match with a player does.
    show("coins", KestoScoreManager::instance->endGameScore.totalScore);
    show("xp", KestoScoreManager::instance->endGameXP.totalScore);
}

// Its construction registers the fields, which makes paths such as `match.kills` work in `value`
// and in conditions.
const Reading matchReading("match", readMatch);

const Command commands[] = {
    {"match LEVEL [tutorial]", "Opens an arena match; levels are 0_0 to 0_9", openMatch},
    {"carry flag|goal|abyss", "Puts the player's arena bike there", carryBike},
};

}  // namespace
}  // namespace pellion
