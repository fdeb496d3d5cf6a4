#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace pellion {

/// An earlier start menu, in no scene. It keeps its settings and its coins in the preferences.
class MainMenu final : public Behaviour {
public:
    int startingScore = 0;  // coins given at the first run
    Ref<ui::Text> coinsText;
    std::string levelMusicName = "LevelMusic";  // of the object that a level leaves playing
    std::string developerPage;                  // a store address, to which a developer's name is appended

    void SetTrue(SceneObject& target) { target.show(); }
    void SetFalse(SceneObject& target) { target.hide(); }
    void ToggleObject(SceneObject& target) { target.setActive(!target.isActive()); }

    void Exit();
    void LoadLevel(std::string_view name);
    void OpenAppPage(std::string_view applicationId);
    void OpenDeveloperPage(std::string_view developer);

private:
    void onStart() override;
    /// In a development build, H deletes the preferences and E adds coins.
    void onUpdate() override;

    void addCoins(int amount);
};

}  // namespace pellion
