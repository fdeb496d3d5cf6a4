/*
 * Runs the HUD during a match: it copies the match's figures into the labels every frame, and
 * opens and answers the pause, revive and nitro panels. `onStart` hides the HUD, and `startUI`
 * later shows it and sets the readings going. The panels share one time scale, so an answered
 * offer resumes play only if the pause panel is closed. `awaitsNitro_` tells whether a finished
 * rewarded video is to fill the tank.
 */
#include "arena/hud/kesto_game_play_ui_manager.h"

#include "arena/loading/player_spawn_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/player/kesto_player_script.h"
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kits/arena_bike/motorbike_controller.h"
#include "menus/panel/hud_panel_handler.h"
#include "menus/panel/permenent_ui_panel_handler.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {
namespace {

// At this scale a second of game time takes 1000 real seconds. The offers differ from the pause in
// that they stop time altogether, with 0.
constexpr float pausedTimeScale = 0.001f;
constexpr int reviveLives = 3;

KestoPlayerScript& bike()
{
    return KestoGameManager::instance->playerScript();
}

}  // namespace

void KestoGamePlayUIManager::onStart()
{
    // A pause before the opening gift would keep it from growing, and lie out of reach beneath it.
    playHud->hide();
    enemyThumb->sprite =
        ui::Sprite("Avatars/" + KestoGameManager::instance->levelModelController->getHenchManThumbId());
    // The exchange clears the mark as it reads it, so one request fills the tank at most once, and
    // a video watched for something else leaves the nitro alone.
    TornelAdsHelperClass::rewardedCompleteEvent.add(*this, [this] {
        if (std::exchange(awaitsNitro_, false))
            PlayerSpawnManager::instance->fillNitro();
    });
}

void KestoGamePlayUIManager::startUI()
{
    playHud->show();
    start(keepReadingsCurrent());
}

Routine KestoGamePlayUIManager::keepReadingsCurrent()
{
    for (;;) {
        showReadings();
        timeCounter += Time::delta();
        co_await nextFrame();
    }
}

void KestoGamePlayUIManager::showReadings()
{
    const KestoGameManager& match = *KestoGameManager::instance;
    playerScore->text = toText(match.playerScore);
    aiScore->text = toText(match.aiScore);
    // With a `maxScore` of 5 and 2 goals scored, this shows 3.
    leftFlag->text = toText(match.maxScore - match.playerScore);
    livesText->text = toText(bike().livesRemaining);

    // Judged anew each frame, so the button goes by itself once the tank is back at `lowNitro` or
    // the store is empty. With the limit at 20, a tank of 19.9 shows it and one of 20 does not.
    const bool isLow = bike().motorbikeController->nitro < lowNitro;
    nitroOfferButton->setActive(isLow && profile().getCurrentNitro() > 0);
}

// The pause

void KestoGamePlayUIManager::setPaused(bool paused)
{
    pausePanel->setActive(paused);
    Time::setScale(paused ? pausedTimeScale : 1);
    if (const auto sound = SoundManager::Instance()) {
        if (paused)
            sound->StopbgSound();
        else
            sound->StartbgSound();
    }
}

// An offer may close while the pause panel is still open, and the world must then stay slowed.
// Every way out of the two offers comes through here.
void KestoGamePlayUIManager::resumeUnlessPaused() const
{
    if (!isPaused())
        Time::setScale(1);
}

void KestoGamePlayUIManager::pauseButtonPressed()
{
    setPaused(!isPaused());
}

void KestoGamePlayUIManager::pauseResumePressed()
{
    setPaused(false);
}

void KestoGamePlayUIManager::pauseRestartButtonPressed()
{
    // The time scale does not hang on the panel: hiding the panel alone would leave time slowed.
    Time::setScale(1);
    pausePanel->hide();
    scenes().load(scenes().activeName());
}

void KestoGamePlayUIManager::pauseHomeButtonPressed()
{
    Time::setScale(1);
    pausePanel->hide();
    scenes().load(GlobalStringsContainer::MAINMENU);
}

void KestoGamePlayUIManager::SettingPanelOn() const
{
    PermenentUIPanelHandler::Instance->hud->SettingPanel->show();
}

void KestoGamePlayUIManager::relocatePressed() const
{
    bike().relocatePlayer();
    YalAnalyticsManager::reportGeneralEvent("QV_Re_Spawn_Pressed");
}

// The revive offer

void KestoGamePlayUIManager::showGetLivesPanel()
{
    if (!CustomAdsManager::isRewardedVideoLoaded()) {
        showGameOverPanel(false);
        return;
    }
    awaitsNitro_ = false;  // from a video that was closed early
    // Stops the world until `answerReviveOffer` lets it go on.
    Time::setScale(0);
    livesPanel->show();
}

void KestoGamePlayUIManager::getLivesOkPressed()
{
    YalAnalyticsManager::reportGeneralEvent("QV_RW_Get_Lives");
    profile().addToCurrentLives(reviveLives);
    // The profile and the bike keep separate counts. The label reads the bike's, so a bike with 0
    // lives shows 3 after this.
    bike().livesRemaining += reviveLives;
    answerReviveOffer();
}

void KestoGamePlayUIManager::getLivesNoPressedPressed()
{
    answerReviveOffer();
}

// Both answers end here, so the bike respawns whether or not lives were added.
void KestoGamePlayUIManager::answerReviveOffer()
{
    resumeUnlessPaused();
    livesPanel->hide();
    bike().respawn();
    CustomAdsManager::isRewardedVideoLoaded();  // asking loads the next one
}

// The nitro offer

void KestoGamePlayUIManager::OnNosAdsButtonPressed()
{
    Time::setScale(0);
    nitroPanel->show();
}

void KestoGamePlayUIManager::YesNosAdsPressed()
{
    nitroPanel->hide();
    start(watchNitroVideo());
}

Routine KestoGamePlayUIManager::watchNitroVideo()
{
    const auto topBar = PermenentUIPanelHandler::Instance->hud;
    topBar->ShowAdForAddAdsNitro();
    // The dialog is up at once if there is no video to show. No reward is then due, and the mark
    // must stay off, or a later video would fill the tank.
    awaitsNitro_ = !topBar->AdNotAvailableDialog->isActive();
    // Time still stands at scale 0 here, so the wait for the player to close the dialog goes by
    // frames.
    while (topBar->AdNotAvailableDialog->isActive())
        co_await nextFrame();
    // A video holds the world for as long as it shows, so play may go on however it ends.
    resumeUnlessPaused();
}

void KestoGamePlayUIManager::NoNosAdsPressed()
{
    nitroPanel->hide();
    resumeUnlessPaused();
}

}  // namespace pellion
