#pragma once

#include "core/stores/mission_to_complete.h"

#include <memory>

namespace pellion {

/// One career level: its design and the player's progress in it. A copy is independent, missions included.
struct LevelDetails {
    int levelID = 0;  // position in its environment's list
    ModeType modeType = ModeType::SUNNY;
    WayType wayType = WayType::OneWay;
    float finishPointDistance = 1000;  // metres
    int totalCheckPoints = 0;
    int levelTime = 60;  // seconds
    std::string objective;
    int cash = 0;
    std::vector<MissionToComplete> totalMissions;
    int bonusTime = 20;
    int bonusReward = 1;
    int HighScore = 0;
    int powerRecommended = 10;
    int levelXP = 1000;  // ride XP for winning
    bool isUnlocked = false;
    bool isLevelWon = false;
    bool isHighwayLevelWon = false;
    bool isDesertLevelWon = false;
    bool isSnowLevelWon = false;
    bool isSwapped = false;

    /// The selected mode is the career, and a mission asks for police badges.
    bool IsPickupMission() const;
    bool isBlockersMission() const;

    /// The first police-badge mission, or null.
    MissionToComplete* GetPickupMission();

    /// Always empty: a level has at most one badge mission.
    std::vector<MissionToComplete*> GetPickupMissions() const { return {}; }

    void resetMissionProgress();
    void fields(Fields& field);
};

/// The level store, the current level and the mission rows all share one record.
using LevelDetailsPtr = std::shared_ptr<LevelDetails>;

/// Lets a ride keep a level record that nothing else changes.
struct LevelDetailsCopyAsset {
    LevelDetailsPtr levelDetails;

    /// An asset with its own copy of the record and of its missions.
    LevelDetailsCopyAsset duplicate() const;
};

}  // namespace pellion
