#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class UpdateManager;

namespace ui {
class Image;
}

/// Puts one of the downloaded pictures on its first child, a button that leads to the store page of the game that
/// the picture's file is named after.
class CPPlugin final : public Behaviour {
public:
    static inline Ref<CPPlugin> instance;

    Ref<ui::Image> adImage;

    Ref<UpdateManager> updateManager;
    Ref<SceneObject> adButton;
    std::vector<std::string> fileNames;
    int random = 0;  // index of the picture shown
    bool filesLoadedAndReady = false;

    void ShowAdButton();
    void HideAdButton();
    void OpenURL();

private:
    void onCreate() override;
    void onEnable() override;
    void listPictures();
    void pickAndLoad();
};

}  // namespace pellion
