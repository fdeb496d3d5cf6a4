/*
 * Creates the global game manager and fills it while the scene is being built, then adds the
 * handler for the property lists. The figures come from five JSON tables, read straight into the
 * manager's members. The reward displays and the level screen's pictures are set from code
 * afterwards.
 */
#include "content/managers/data_managers.h"

#include "content/rewards/reward_displays.h"
#include "core/global_game_manager.h"
#include "core/profile/global_data_handler.h"
#include "engine/storage/json.h"

namespace pellion {
namespace {

/// Before every other behaviour of the scene, since most of them ask the managers for something.
constexpr int firstOfAll = -1000;

// Serves any record with a fields method, so a new table needs only that method and one more call
// below.
template <Record Table>
void fillFrom(std::string_view fileName, Table& table)
{
    readTable(fileName, [&table](Fields& field) { table.fields(field); });
}

SpriteData levelScreenPictures()
{
    using ui::Sprite;
    // The names must stay in the order in which SpriteData declares them, as C++ demands of such a
    // list.
    return {
        .sunnySprite = Sprite("ui/icons/sunny"),
        .dawnSprite = Sprite("ui/icons/evening"),
        .overcastSprite = Sprite("ui/icons/night"),
        .citySprite = Sprite("ui/cards/city"),
        .desertSprite = Sprite("ui/cards/desert"),
        .oneWaySprite = Sprite("ui/icons/one_way"),
        .twoWaySprite = Sprite("ui/icons/two_way"),
        .snowSprite = Sprite("ui/cards/snow"),
        .careerSprite = Sprite("ui/cards/career"),
        .endlessSprite = Sprite("ui/cards/endless"),
        .timeTrialSprite = Sprite("ui/cards/time_trial"),
    };
}

}  // namespace

void addDataManagers(SceneObject& scene)
{
    auto& manager = scene.addChild("GlobalGameManager").add<GlobalGameManager>();
    manager.runOrder = firstOfAll;
    fillFrom("tables/career.json", manager.levelData);
    fillFrom("tables/garage.json", manager.garageData);
    // Two files feed globalGameData: this one fills its rewardsFactory, the next one the object
    // itself.
    fillFrom("tables/rewards.json", manager.globalGameData.rewardsFactory);
    fillFrom("tables/progress.json", manager.globalGameData);
    fillFrom("tables/stage.json", manager.stageData);
    // Must follow the rewards and the garage tables, since it works on the factory read from one
    // and the number of bikes read from the other.
    setRewardDisplays(manager.globalGameData.rewardsFactory, static_cast<int>(manager.garageData.bikes.size()));
    manager.levelData.spritesData = levelScreenPictures();

    scene.addChild("GlobalDataHandler").add<GlobalDataHandler>().runOrder = firstOfAll;
}

}  // namespace pellion
