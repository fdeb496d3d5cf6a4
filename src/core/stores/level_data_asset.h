#pragma once

#include "core/stores/level_details.h"
#include "engine/ui/sprite.h"

namespace pellion {

using LevelList = std::vector<LevelDetailsPtr>;

struct LevelBasedOnEnviroment {
    CurrentStageype stageype = CurrentStageype::BEACH;
    LevelList levels;

    void fields(Fields& field);
};

struct LevelTimeClass {
    std::vector<float> levelTimeTakenList;  // seconds, by level
};

/// Pictures of the level screens.
struct SpriteData {
    ui::Sprite sunnySprite;
    ui::Sprite dawnSprite;
    ui::Sprite overcastSprite;
    ui::Sprite citySprite;
    ui::Sprite desertSprite;
    ui::Sprite oneWaySprite;
    ui::Sprite twoWaySprite;
    ui::Sprite snowSprite;
    ui::Sprite careerSprite;
    ui::Sprite endlessSprite;
    ui::Sprite timeTrialSprite;
};

/// The career levels of every environment. A saved list replaces the shipped one as a whole.
class LevelDataAsset {
public:
    static constexpr char fileName[] = "LevelDetailsFile.file";

    std::vector<LevelBasedOnEnviroment> levelsBasedOnEnvironmentList;
    SpriteData spritesData;
    LevelTimeClass levelTimeData;

    void LoadData();

    /// Mission progress belongs to one ride: it is written as zero, and stays as it is in memory.
    void SaveData() const;

    void ClearData();

    // Null when the environment has no list. A position outside a list is a fault.
    LevelList* GetLevelDetailsBasedOnSelectedEnvironment();
    LevelList* GetLevelDetailsBasedOnGivenEnvironment(CurrentStageype stage);
    LevelDetailsPtr GetLevelDetailsByID(int levelID);

    void SetCurrentEnvLevelsData(const LevelDetailsPtr& newLevelData, CurrentStageype stage);

    /// The position of the level with that id in the selected environment, or -1.
    int getSelectedLevelNumber(const LevelDetails& details);
    void SwapLevels(int toSwap, int swapWith);

    bool GetIfHighwayLevelWon(int levelIndex) { return isLevelWon(CurrentStageype::BEACH, levelIndex); }
    bool GetIfCityLevelWon(int levelIndex) { return isLevelWon(CurrentStageype::CITY, levelIndex); }
    bool GetIfDesertLevelWon(int levelIndex) { return isLevelWon(CurrentStageype::DESERT, levelIndex); }
    bool GetIfSnowLevelWon(int levelIndex) { return isLevelWon(CurrentStageype::SNOW, levelIndex); }
    bool isLevelWon(CurrentStageype stage, int levelIndex);

    void UpdateTimeTakenForLevel(int levelNumber, float timeTaken);

    /// An independent copy of every list, in order.
    std::vector<std::vector<LevelDetails>> snapshot() const;

    /// The fields of the shipped table.
    void fields(Fields& field);
};

}  // namespace pellion
