#include "progression/xp/xp_level_bar_script.h"

#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/number_text.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {
namespace {

// Seconds.
constexpr float fillDelay = 3;
constexpr float fillTime = 1;
constexpr float boomTime = 1;
constexpr float rewardWait = 1.5f;  // a reward's popup has replaced the screen by then

}  // namespace

void XpLevelBarScript::onStart()
{
    showLevel();
    const auto game = GlobalGameManager::Instance();
    if (game->CanUpgradeXP() && !game->isLevelFailed)
        start(levelUp());
}

void XpLevelBarScript::onDisable()
{
    // Left before the bar had filled: the level that was due is not lost, and the next rise's popup grants its reward.
    if (risePending_ && GlobalGameManager::Instance()) {
        raiseLevel();
        game().SaveData();
    }
}

Routine XpLevelBarScript::levelUp()
{
    allowOnward(false);
    risePending_ = true;
    co_await seconds(fillDelay);
    for (const auto& bar : fillBars)
        tweenFill(*bar, 1, fillTime);
    raiseLevel();
    co_await seconds(fillTime);

    const auto flourish = xpLevelText->object().get<DesignerTween>();
    flourish->play();
    showLevel();
    co_await seconds(flourish->duration());

    playEffect(Sfx::boom);
    co_await seconds(boomTime);
    OnUpgradeXPEvent.raise();

    co_await seconds(rewardWait);
    allowOnward(true);
}

void XpLevelBarScript::raiseLevel()
{
    risePending_ = false;
    game().UpgradeXP();
}

void XpLevelBarScript::showLevel()
{
    xpLevelText->text = toText(game().GetCurrentXPLevel());
}

void XpLevelBarScript::allowOnward(bool allowed)
{
    if (onwardButton)
        onwardButton->usable = allowed;
}

}  // namespace pellion
