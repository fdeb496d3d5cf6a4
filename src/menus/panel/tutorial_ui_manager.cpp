/*
 * Plays the tutorial as two routines that start together, share one player and one tips panel, and
 * keep in step only through their waits. The first shows the opening clip and its tip. The second
 * waits that clip out, shows the other clip with three tips, and ends by loading the arena, which
 * the skip button does at once.
 */
#include "menus/panel/tutorial_ui_manager.h"

#include "core/global_strings_container.h"
#include "engine/render/video_player.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/tween.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/text.h"
#include "menus/panel/car_state_panel_handler.h"
#include "menus/panel/hud_panel_handler.h"
#include "menus/panel/main_menu_ui_handler.h"
#include "menus/panel/permenent_ui_panel_handler.h"

namespace pellion {

void TutorialUIManager::panelEnabled()
{
    if (const auto persistent = PermenentUIPanelHandler::Instance) {
        persistent->hud->object().hide();
        persistent->carStatsPanel->object().hide();
    }
    start(startFirstVideo());
    start(startSecondVideo());
}

Routine TutorialUIManager::startFirstVideo()
{
    co_await seconds(1.5f);
    player->play(firstClip);
    co_await seconds(1.5f);
    start(showTipsPanel("The Objective Of The Game Is To Capture Flags."));
}

Routine TutorialUIManager::startSecondVideo()
{
    player->stop();
    // The first clip starts at 1.5 s, so this wait leaves about half a second after it: a 10 s
    // clip ends at 11.5 s and the second starts at 12 s.
    co_await seconds(VideoPlayer::lengthOf(firstClip) + 2);
    skipButton->get<DesignerTween>()->play();
    player->play(secondClip);
    start(showTipsPanel("Destroy Enemies With Your Laser Trails."));
    co_await seconds(8);
    start(showTipsPanel("Score The Flag in The Goal! \n Hurray you scored !"));
    co_await seconds(4);
    start(showTipsPanel("Tutorial Finished.\n Enjoy The Game :)"));
    // As long as a tip stays up, so the arena loads when the last one closes.
    co_await seconds(3);
    startLoadingProcess();
}

Routine TutorialUIManager::showTipsPanel(std::string textToWtite)
{
    tipsPanel->show();
    // Typing takes half of the 3 s, which leaves the whole tip readable for 1.5 s.
    tweenText(*tipsText, std::move(textToWtite), 1.5f).ease(Ease::Linear);
    co_await seconds(3);
    tipsPanel->hide();
    tipsText->text.clear();
}

void TutorialUIManager::backButtonPressed()
{
    player->stop();
    // The typing has to end before the text is cleared, or a tip in progress would write itself
    // back.
    killTweens(*tipsText);
    tipsText->text.clear();
    tipsPanel->hide();
    if (const auto persistent = PermenentUIPanelHandler::Instance)
        persistent->hud->object().show();
    MainMenuUIHandler::instance->navigateBack();
}

void TutorialUIManager::startLoadingProcess()
{
    if (const auto persistent = PermenentUIPanelHandler::Instance) {
        persistent->enableLoadingScreen();
        persistent->carStatsPanel->object().hide();
    }
    scenes().load(GlobalStringsContainer::ARENA);
}

}  // namespace pellion
