/*
 * Announces a new ride XP level and then the bike that belongs to it. The XPUpgraded event starts
 * a delayed reveal of the level panel, whose OK button leads to confirmLevel; that either ends the
 * announcement or unlocks a bike and shows its panel. Without a new level only the level-complete
 * clip is played. unlockedBikeModel carries the bike from confirmLevel to the ViewBike button.
 */
#include "progression/rewards/mission_reward_panel.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "progression/xp/xp_level_script.h"

namespace pellion {
namespace {

constexpr float revealDelay = 2;  // seconds
constexpr int coinsPerLevel = 100;
constexpr int gemsShown = 1;

int rideXpLevel()
{
    return globalProgress().xPLevelData.currentXPLevel;
}

void playLevelComplete()
{
    if (const auto sound = SoundManager::Instance())
        sound->PlayLevelComplete();
}

}  // namespace

void MissionRewardPanel::onEnable()
{
    whileEnabled(XPLevelScript::XPUpgraded, [this](bool upgraded) { SetXpUpgraded(upgraded); });
}

void MissionRewardPanel::onStart()
{
    missionRewardsUI.nextLevelReachedPanelOkButton->onClick.add(*this, [this] { ButtonClicked("NextOK"); });
    missionRewardsUI.bikeUnlockedPanelOkButton->onClick.add(*this, [this] { ButtonClicked("BikeOK"); });
    missionRewardsUI.viewBikeButton->onClick.add(*this, [this] { ButtonClicked("ViewBike"); });
}

void MissionRewardPanel::SetXpUpgraded(bool isXpUpgraded)
{
    xpUpgraded = isXpUpgraded;
    if (xpUpgraded)
        start(UpdateMissionUI());
    else if (const auto sound = SoundManager::Instance())
        sound->playBgSound(sound->levelCompleteClip);
}

Routine MissionRewardPanel::UpdateMissionUI()
{
    // Measured in real time, so a paused or slowed game clock does not hold the panel back.
    co_await realSeconds(revealDelay);
    missionRewardsUI.parentPanel->show();
    missionRewardsUI.nextLevelReachedPanel->show();
    // Level 4 shows 400 coins, while the gem figure is the same at every level.
    missionRewardsUI.nextLevelCoinsText->text = toText(rideXpLevel() * coinsPerLevel);
    missionRewardsUI.nextLevelGemsText->text = toText(gemsShown);
}

void MissionRewardPanel::ButtonClicked(std::string_view buttonName)
{
    playEffect(Sfx::buttonClick);
    if (buttonName == "NextOK") {
        confirmLevel();
    } else if (buttonName == "BikeOK") {
        // Only the button and the particles go. The panel stays open, so the bike can still be
        // viewed.
        missionRewardsUI.bikeUnlockedPanelOkButton->object().hide();
        playLevelComplete();
        missionRewardsUI.fxParticles->hide();
    } else if (buttonName == "ViewBike" && unlockedBikeModel) {
        GlobalGameDataAsset& progress = globalProgress();
        // Written before the scene change, because the global progress is what carries the choice
        // across.
        progress.showUnlockedBike = true;
        progress.unlockedBikeIndex = unlockedBikeModel->bikeID;
        scenes().load(GlobalStringsContainer::HOMESCENENAME);
    }
}

void MissionRewardPanel::confirmLevel()
{
    DisableNextPanel();
    // Replaced at each confirmation, so ViewBike refers to the latest bike. Null means that no
    // bike belongs to this level, and the announcement ends.
    unlockedBikeModel = xpUpgraded ? game().GetBikeByXpLevel(rideXpLevel()) : nullptr;
    if (!unlockedBikeModel) {
        DisableBikePanel();
        playLevelComplete();
        return;
    }
    // The bike is unlocked and saved on OK for the level, before its panel appears, so closing
    // that panel in any way does not lose it.
    unlockedBikeModel->unlocked = true;
    game().SaveData();
    missionRewardsUI.bikeText->text = unlockedBikeModel->bikeName;
    missionRewardsUI.bikeUnlockedPanel->show();
}

void MissionRewardPanel::DisableNextPanel()
{
    missionRewardsUI.nextLevelReachedPanel->hide();
}

void MissionRewardPanel::DisableBikePanel()
{
    // Hiding the parent ends the whole announcement, not just the bike's part.
    missionRewardsUI.parentPanel->hide();
    missionRewardsUI.bikeUnlockedPanel->hide();
}

}  // namespace pellion
