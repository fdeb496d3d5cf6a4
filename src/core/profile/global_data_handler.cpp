/*
 * Loads the player's profile and then the static catalogues, as a chain of routines that give up
 * the frame between steps. The game-state file is seeded from the shipped one if it does not
 * exist, parsed into a member table and moved into the game-state controller. The catalogues
 * follow, because their bought, available, unlocked and won flags are copied from that controller.
 * The same shipped seed also serves a reset, which runs without waiting.
 */
#include "core/profile/global_data_handler.h"

#include "core/global_game_manager.h"
#include "core/profile/hash_table_db.h"
#include "engine/base/data_folder.h"
#include "engine/base/log.h"
#include "engine/net/web_request.h"
#include "engine/storage/data_error.h"
#include "engine/storage/files.h"
#include "engine/storage/persistent_folder.h"

namespace pellion {
namespace {

constexpr float closingPause = 5;  // seconds

/// Some platforms give the read-only folder as an address, whose files come through web requests.
bool isAddress(std::string_view path)
{
    return path.find("://") != std::string_view::npos;
}

// The path is taken by value so that the routine owns it across the wait. The bytes go out through
// a reference, so the caller's string has to outlive the routine; the callers here await it at
// once.
Routine readShippedFile(std::string path, std::string& bytes)
{
    if (!isAddress(path)) {
        bytes = readFile(path);
        co_return;
    }
    WebRequest request(WebRequest::Method::Get, path);
    co_await request.finished();
    if (!request.response().succeeded()) {
        throw DataError(path + " cannot be read: " + request.response().error());
    }
    bytes = request.response().body;
}

/// A table that is missing is logged and counts as empty.
const PropertyDictionary& tableOf(const PropertyDictionary& staticData, std::string_view name)
{
    // Static, because the function returns a reference that has to stay valid after it ends.
    static const PropertyDictionary none;
    const PropertyValue* table = HashTableDB::getValueForKey(staticData, name);
    return table ? table->dictionary() : none;
}

/// Marks what is bought, available, unlocked and won in the catalogues, as the game-state table has it.
void copyFlagsToCatalogues()
{
    GlobalGameManager& manager = game();
    GameStateModel& state = manager.gameStateController.stateModel;
    // A catalogue that has not been filled yet is simply passed over, so this can run after each
    // one is parsed. It sets the flags both ways, which lets a reset clear what an earlier profile
    // had bought.
    for (auto& [key, bike] : manager.carFactory.allCarModelControllers) {
        bike.carModel.isCarAvailable = state.availableItemKeys().contains(key);
        bike.carModel.isCarBought = state.boughtItemKeys().contains(key);
    }
    for (auto& [key, rider] : manager.playerFactory.allPlayerModelControllers) {
        rider.playerModel.isPlayerBought = state.boughtItemKeys().contains(key);
    }
    for (auto& [key, level] : manager.levelFactory.allLevelModelControllers) {
        // The key's presence means unlocked and its text means won: "false" gives an unlocked
        // level not yet won, "true" one that is both, and no entry gives neither.
        const PropertyValue* won = state.unlockedLevels().find(key);
        level.model.isUnlocked = won != nullptr;
        level.model.isWon = won && parseFlag(*won);
    }
}

}  // namespace

void GlobalDataHandler::onCreate()
{
    object().name = "GlobalDataHandler";
}

Routine GlobalDataHandler::initGlobalDataHandler()
{
    if (!PersistentFolder::current().exists(gameStateFileName)) {
        logInfo("1994 : Here in the File not exits game");
        co_await copyGameStateFileToPersistentData();
    } else if (isAddress(dataFolder())) {
        // A reset to the seed cannot wait for an answer.
        co_await readShippedFile(dataPath(gameStateFileName), shippedSeed_);
    }
    // The order matters: the controller must hold the table before the static data is parsed,
    // since copyFlagsToCatalogues reads the controller's dictionaries, which are a fault before
    // the table is loaded.
    co_await parseGameStateData();
    profile().assignStateModel(std::move(gameStateTable));
    loadingBarValue = 0.75f;

    if (!isReady) {
        co_await parseStaticData();
    }
    co_await nextFrame();
    isReady = true;

    co_await seconds(closingPause);
    // The bar has stood at 0.75 since the profile was handed over. It is filled before the
    // delegate runs, so a listener that reads it there sees 1.
    loadingBarValue = 1;
    if (myDelegate) {
        myDelegate();
    }
}

Routine GlobalDataHandler::copyGameStateFileToPersistentData()
{
    co_await readShippedFile(dataPath(gameStateFileName), shippedSeed_);
    // The result of the write is not needed here: if the folder did not take the seed,
    // readStateData goes back to the shipped file. The seed stays in the member for a later reset.
    PersistentFolder::current().write(gameStateFileName, shippedSeed_);
    logInfo("1994: Copying Game file to persistence");
    co_await nextFrame();
}

Routine GlobalDataHandler::parseGameStateData()
{
    co_await readStateData(gameStateFileName);
    logInfo("1994 : Here in the Parsing game File");
}

Routine GlobalDataHandler::readStateData(std::string fileName)
{
    // The assignment comes after the parse, so a text that is refused throws and leaves the member
    // table as it was.
    const auto accept = [this](std::string_view xml) { gameStateTable = parseGameStateTable(xml); };
    if (!PersistentFolder::current().load(fileName, accept)) {
        // The file was damaged beyond its previous copy, or the folder could not take the seed.
        std::string seed;
        co_await readShippedFile(dataPath(fileName), seed);
        // The shipped text passes the same checks as the player's file. If it fails them too, the
        // error leaves this routine and the load ends.
        accept(seed);
    }
    co_await nextFrame();
}

Routine GlobalDataHandler::parseStaticData()
{
    co_await readStaticData(dataPath(staticDataFileName));
}

Routine GlobalDataHandler::readStaticData(std::string filePath)
{
    std::string xml;
    co_await readShippedFile(filePath, xml);
    // The routines below hold references into this dictionary across their waits. It lives in this
    // routine's frame, and each of them is awaited to its end before the next starts, so the
    // references stay valid.
    const PropertyDictionary staticData = parsePropertyList(xml);
    co_await parseCarModels(tableOf(staticData, "Cars"));
    co_await parseLevelModels(tableOf(staticData, "Levels"));
    co_await parseSectionModel(tableOf(staticData, "Sections"));
    co_await parsePlayerModels(tableOf(staticData, "Players"));
    co_await parseXpModels(tableOf(staticData, "XpLevel"));
}

Routine GlobalDataHandler::parseCarModels(const PropertyDictionary& table)
{
    for (const PropertyValue& entry : table.at("allCars").array()) {
        CarModelController bike;
        bike.carModel.initWithDic(entry.dictionary());
        game().carFactory.addCarModelController(bike.carModel.carKey, bike);
    }
    // Done before the frame is given up, so that other code does not meet the new bikes without
    // their flags.
    copyFlagsToCatalogues();
    co_await nextFrame();
}

Routine GlobalDataHandler::parseLevelModels(const PropertyDictionary& table)
{
    // The table is nested: the outer key is the section and the inner one the level, and both go
    // into the model, from which the catalogue key is then taken.
    for (const PropertyEntry& section : table.entries()) {
        for (const PropertyEntry& entry : section.value.dictionary().entries()) {
            LevelModelController level;
            level.model.initWithDic(section.key, entry.key, entry.value.dictionary());
            game().levelFactory.addLevelModelController(level.getKey(), level);
        }
    }
    copyFlagsToCatalogues();
    co_await nextFrame();
}

Routine GlobalDataHandler::parseSectionModel(const PropertyDictionary& table)
{
    for (const PropertyEntry& entry : table.entries()) {
        SectionModelController section;
        section.model.initWithDic(entry.value.dictionary(), entry.key);
        game().sectionFactory.addLevelModelController(entry.key, section);
    }
    co_await nextFrame();
}

Routine GlobalDataHandler::parsePlayerModels(const PropertyDictionary& table)
{
    for (const PropertyValue& entry : table.at("allplayers").array()) {
        PlayerModelController rider;
        rider.playerModel.initWithDic(entry.dictionary());
        game().playerFactory.addPlayerModelController(rider.playerModel.playerKey, rider);
    }
    copyFlagsToCatalogues();
    co_await nextFrame();
}

Routine GlobalDataHandler::parseXpModels(const PropertyDictionary& table)
{
    profile().AssignXpModel(table);
    co_await nextFrame();
}

bool GlobalDataHandler::saveGameState(const PropertyDictionary& stateTable)
{
    // The whole table is written each time, and the caller gets the result of the write.
    return PersistentFolder::current().write(gameStateFileName, writePropertyList(stateTable));
}

void GlobalDataHandler::resetToSeed()
{
    const bool isAnswered = isAddress(dataFolder());
    // Parsed in full before the profile is touched, so a seed that is refused leaves the current
    // profile in place. Where the data folder is an address, the text is the one kept by
    // initGlobalDataHandler, which must have read it, and the manager must be registered.
    PropertyDictionary seed =
        parseGameStateTable(isAnswered ? Instance()->shippedSeed_ : readDataFile(gameStateFileName));
    profile().assignStateModel(std::move(seed));
    // The catalogues keep their own copies of the flags, which would otherwise still show the old
    // profile.
    copyFlagsToCatalogues();
}

}  // namespace pellion
