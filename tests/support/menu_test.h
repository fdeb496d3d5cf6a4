#pragma once

#include "content/launch/launch_scenes.h"
#include "content/managers/sound_manager_setup.h"
#include "content/menu/menu_scene.h"
#include "support/services_test.h"

namespace pellion {

/// A new player's game with the real menu and loading scenes, and an empty scene in place of the ride.
class MenuTest : public ServicesTest {
protected:
    MenuTest()
    {
        MainMenuManagerDunle::MainMenuLoadedCount = 0;  // each test is a process of its own
        addServices();
        build(addSoundManager);
        scenes().addToBuild(mainMenuScene());
        scenes().addToBuild(loadingScene());
        scenes().addToBuild({"GameplayNew", [](SceneObject&) {}});
    }

    /// Opens the scene anew, as after a ride, and then sends the menu these button names.
    void openMenu(std::initializer_list<const char*> steps = {})
    {
        scenes().load("MainMenu");
        stepFrames(2);
        for (const char* name : steps)
            send(name);
    }

    void send(const char* buttonName)
    {
        MainMenuManagerDunle::instance->ButtonClicked(buttonName);
        stepFrames();
    }

    static MainMenuUI& refs() { return MainMenuManagerDunle::instance->mainMenuUI; }

    /// The names of the screens that are shown, with spaces between them.
    static std::string shownScreens()
    {
        std::string names;
        for (const auto& screen :
             {refs().mainMenu, refs().garageManager, refs().mainModeSelection, refs().environmentSelection,
              refs().modeSelection, refs().levelSelection, refs().ladderModeSelection, refs().xpLevelManager}) {
            if (screen->isActiveInHierarchy())
                names += (names.empty() ? "" : " ") + screen->name;
        }
        return names;
    }
};

}  // namespace pellion
