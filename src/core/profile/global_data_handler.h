#pragma once

#include "core/singleton.h"
#include "engine/storage/property_list.h"

namespace pellion {

/// Loads the game-state table and, one table a frame, the catalogues of the static data. Also writes the
/// game-state file.
class GlobalDataHandler final : public Singleton<GlobalDataHandler> {
public:
    static constexpr char gameStateFileName[] = "GameStateData.plist";  // the player's, and the shipped seed
    static constexpr char staticDataFileName[] = "StaticData.plist";

    std::function<void()> myDelegate;  // called at the end of the load

    bool isReady = false;       // the static data has been parsed
    float loadingBarValue = 0;  // 0 to 1

    /// The whole load. A later run keeps the catalogues, which never change.
    Routine initGlobalDataHandler();

    static bool saveGameState(const PropertyDictionary& stateTable);

    /// Returns the table and the catalogues' flags to a new player's, in memory only.
    static void resetToSeed();

private:
    void onCreate() override;

    Routine copyGameStateFileToPersistentData();
    Routine parseGameStateData();
    Routine readStateData(std::string fileName);
    Routine parseStaticData();
    Routine readStaticData(std::string filePath);
    Routine parseCarModels(const PropertyDictionary& table);
    Routine parseLevelModels(const PropertyDictionary& table);
    Routine parseSectionModel(const PropertyDictionary& table);
    Routine parsePlayerModels(const PropertyDictionary& table);
    Routine parseXpModels(const PropertyDictionary& table);

    PropertyDictionary gameStateTable;  // until the game-state controller takes it
    std::string shippedSeed_;           // of the game-state file, once read
};

}  // namespace pellion
