/*
 * Wipes the stored preferences and four save files, then resets the game in memory. The two events
 * are raised last, so that listeners who read the counters find the new profile.
 */
#include "core/profile/data_deletion_script.h"

#include "core/global_game_manager.h"
#include "core/profile/global_data_handler.h"
#include "engine/storage/persistent_folder.h"
#include "engine/storage/preferences.h"

namespace pellion {

void DataDeletionScript::ClearData()
{
    preferences().deleteAll();
    for (const char* fileName : {GlobalDataHandler::gameStateFileName, GarageDataAsset::fileName,
                                 GlobalGameDataAsset::fileName, LevelDataAsset::fileName}) {
        PersistentFolder::current().remove(fileName);
    }

    GlobalGameManager& manager = game();
    manager.ClearData();
    manager.isTutorialLevel = true;
    GlobalDataHandler::resetToSeed();
    // Last of the storage steps, so that preferences set during the reset are written too.
    preferences().save();

    GameStateController::OnCoinsChanged.raise();
    GameStateController::OnNitroLivesOrXpChanged.raise();
}

}  // namespace pellion
