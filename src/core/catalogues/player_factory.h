#pragma once

#include "core/catalogues/registry.h"
#include "core/catalogues/skins_model.h"

namespace pellion {

/// One rider of the panel menu and the arena.
struct PlayerModel {
    std::string playerName;
    std::string playerKey;
    std::vector<SkinsModel> AllSkins;
    bool isPlayerBought = false;
    PropertyDictionary myHash;

    void initWithDic(const PropertyDictionary& inputHash);
};

struct PlayerModelController {
    PlayerModel playerModel;

    int getPrice() const { return playerModel.myHash.at("price").integer(); }

    /// The rider's XP requirement.
    int getXpLevel() const { return playerModel.myHash.at("UnlockXp").integer(); }
    int getPlayerIndex() const;
    bool getIfBought() const { return playerModel.isPlayerBought; }

    /// Saved at once; does nothing the second time. No coins are taken.
    void buyThisPlayer();

    const std::vector<SkinsModel>& getAllSkins() const { return playerModel.AllSkins; }
};

/// The arena's riders. What is not found is null.
struct PlayerFactory {
    Registry<PlayerModelController> allPlayerModelControllers;

    void Init() { allPlayerModelControllers.clear(); }
    void addPlayerModelController(const std::string& key, PlayerModelController controller);
    PlayerModelController* getPlayerModelControllerForKey(const std::string& key);
    PlayerModelController* getPlayerModelByIndex(int index);

    bool getIfPlayerIsBought(const std::string& PlayerKey);
    void buyThisPlayer(const std::string& PlayerKey);
};

}  // namespace pellion
