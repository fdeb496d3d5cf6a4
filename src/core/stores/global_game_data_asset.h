#pragma once

#include "core/stores/controller_settings.h"
#include "core/stores/drag_race_data.h"
#include "core/stores/rewards_factory.h"
#include "core/stores/xp_level_data.h"

namespace pellion {

/// The high scores.
struct Scores {
    int careerModehighScore = 0;
    int timeTrialHighScore = 0;
    int endlessModeHighScore = 0;
    int oneWayHighScore = 0;
    int twoWayHighScore = 0;

    void ResetScores() { *this = {}; }
    void fields(Fields& field);
};

/// The player's progress in highway riding, and the choices that the menu hands to a ride.
class GlobalGameDataAsset {
public:
    static constexpr char fileName[] = "GlobalDataFile.file";

    // Saved.
    bool showUnlockedBike = false;  // the menu is to open the garage on `unlockedBikeIndex`
    int unlockedBikeIndex = 0;
    SelectedMainModeType selectedGameMode = SelectedMainModeType::CAREER;
    CurrentStageype selectedEnvironment = CurrentStageype::BEACH;
    int selectedMode = 0;  // 0 one-way, 1 two-way
    XPLevelData xPLevelData;
    int currentLevel = 0;    // position in the selected environment's list
    int currentXPLevel = 1;  // the menu XP level
    int totalLevels = 12;    // in each environment
    int cityModeUnlockedLevels = 1;
    int highwayModeUnlockedLevels = 1;  // of BEACH
    int desertModeUnlockedLevels = 1;
    int snowModeUnlockedLevels = 1;
    int selectedBikeIndex = 0;
    int selectedOpponentBikeIndex = 0;
    RewardsFactory rewardsFactory;  // only the claims of its first list are saved
    Scores scores;
    ControllerSettings controllerSettings;
    DragRaceData dragRaceData;

    // Presentation; not saved.
    ShadowsToUse shadowsToUse = ShadowsToUse::PLANAR;
    bool isRaining = false;
    bool driveOnLeft = false;
    GraphicsQuality graphicsQuality = GraphicsQuality::HIGH;
    std::vector<Color> ParticleColors;  // of the bike's high-speed fire

    // What the last ride or race hands to the menu; not saved.
    bool CanUpdateXpAfterLevelComplete = false;
    float distanceTravelled = 0;  // km
    float scoreCollected = 0;
    int coinsCollected = 0;
    float highestDistance = 0;  // km, since the game was started
    bool isHighestDistance = false;
    bool loadLadderModeByDefault = false;

    /// Load the level and garage stores first: the saved positions are checked against their lists.
    void LoadData();
    void SaveData();
    void ClearData();

    int GetXPLevel() const { return currentXPLevel; }

    /// More levels are open than the menu XP level accounts for, and a reward is left to claim.
    bool CanUpgradeXP() const;

    /// The environment's count of unlocked levels, or null for one without levels.
    int* unlockedLevelsOf(CurrentStageype stage);

    void OpponentBeated() { dragRaceData.OpponentBeated(); }
    void SetOpponentDetails(const RiderDetails& newDetials, ModeType sMode, CurrentStageype sStage);
    const std::optional<RiderDetails>& GetOpponentDetails() const { return dragRaceData.opponentDetails; }

    /// The fields of the shipped table and of a dump: the saved ones, then the rest.
    void fields(Fields& field);

private:
    void savedFields(Fields& field, int garageSize);
    void rewardClaimsField(Fields& field);
};

}  // namespace pellion
