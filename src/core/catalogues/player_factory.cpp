/*
 * Builds rider records from property dictionaries and keeps them in a registry by key. initWithDic
 * stores the whole dictionary, because the controller reads price and XP requirement from it
 * later. Buying sets the rider's flag and passes its key to the profile, which is skipped when the
 * flag is already set.
 */
#include "core/catalogues/player_factory.h"

#include "core/global_game_manager.h"
#include "core/profile/hash_table_db.h"
#include "core/profile/item_keys.h"

namespace pellion {

void PlayerModel::initWithDic(const PropertyDictionary& inputHash)
{
    myHash = inputHash;
    playerName = HashTableDB::getTextForKey(myHash, "playername");
    playerKey = myHash.at("playerKey").text();
    AllSkins = readSkins(myHash);
}

int PlayerModelController::getPlayerIndex() const
{
    return numberAfterUnderscore(playerModel.playerKey);
}

void PlayerModelController::buyThisPlayer()
{
    if (!playerModel.isPlayerBought) {
        playerModel.isPlayerBought = true;
        profile().buyThisPlayer(playerModel.playerKey);
    }
}

void PlayerFactory::addPlayerModelController(const std::string& key, PlayerModelController controller)
{
    addToRegistry(allPlayerModelControllers, key, std::move(controller));
}

PlayerModelController* PlayerFactory::getPlayerModelControllerForKey(const std::string& key)
{
    return findInRegistry(allPlayerModelControllers, key);
}

PlayerModelController* PlayerFactory::getPlayerModelByIndex(int index)
{
    // If two riders share an index, the first in key order is returned.
    return firstInRegistry(allPlayerModelControllers,
                           [index](const auto& rider) { return rider.getPlayerIndex() == index; });
}

bool PlayerFactory::getIfPlayerIsBought(const std::string& PlayerKey)
{
    const PlayerModelController* rider = getPlayerModelControllerForKey(PlayerKey);
    // An unknown key reads as not bought, and buyThisPlayer ignores one, so a misspelled key
    // raises no error in either.
    return rider && rider->getIfBought();
}

void PlayerFactory::buyThisPlayer(const std::string& PlayerKey)
{
    if (PlayerModelController* rider = getPlayerModelControllerForKey(PlayerKey)) {
        rider->buyThisPlayer();
    }
}

}  // namespace pellion
