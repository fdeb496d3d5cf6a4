/*
 * Keeps the chosen stage, the chosen sky and the bought stages in the preferences. Selecting
 * writes there first, and refresh then redraws locks, labels and summary from the stored values,
 * so the widgets hold no choice of their own.
 */
#include "menus/legacy/level_select.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/base/number_text.h"
#include "engine/storage/preferences.h"
#include "menus/highway/main_menu_manager_dunle.h"
#include "menus/launch/load_progress.h"

namespace pellion {
namespace {

using namespace GlobalStringsContainer;

constexpr int owned = 3;
constexpr Color chosenColor{0, 1, 0, 1};

}  // namespace

bool LevelSelect::isOwned(int stage)
{
    // The first stage needs no purchase. For the others, any stored number but this one counts as
    // locked.
    return stage == 0 || preferences().getInt(levelPref + toText(stage)) == owned;
}

void LevelSelect::SelectStage(int stage)
{
    if (!isOwned(stage)) {
        GlobalGameManager& manager = game();
        const int price = stages.at(stage).price;
        // Having exactly the price is enough: 500 coins buy a stage for 500, while 499 open the
        // shop.
        if (manager.gameStateController.getCurrentCoins() < price) {
            if (MainMenuManagerDunle::instance)
                MainMenuManagerDunle::instance->mainMenuUI.shopPanel->show();
            // Leaves the earlier choice of stage in force.
            return;
        }
        preferences().setInt(levelPref + toText(stage), owned);
        preferences().save();
        manager.payForPurchase(price);
    }
    preferences().setInt(currentLevelPref, stage);
    refresh();
}

void LevelSelect::SelectSky(int sky)
{
    preferences().setInt(currentSkyBoxPref, sky);
    refresh();
}

void LevelSelect::StartLevel()
{
    start(loadSceneShowingProgress(GAMEPLAY, loadingBar, loadingText));
}

void LevelSelect::refresh()
{
    const int chosenSky = preferences().getInt(currentSkyBoxPref);
    for (int i = 0; i < std::ssize(skies); ++i) {
        if (skies[i].label)
            skies[i].label->color = i == chosenSky ? chosenColor : colors::white;
    }
    for (int i = 0; i < std::ssize(stages); ++i) {
        if (stages[i].lock)
            stages[i].lock->setActive(!isOwned(i));
    }

    // The stored choices serve as indices here, and at() throws when one lies outside its list.
    const Stage& stage = stages.at(preferences().getInt(currentLevelPref));
    stageDetailsUI.areaImage->sprite = stage.picture;
    stageDetailsUI.areaText->text = stage.name;
    stageDetailsUI.skyBoxImage->sprite = skies.at(chosenSky).picture;
    stageDetailsUI.skyBoxText->text = skies.at(chosenSky).name;
}

}  // namespace pellion
