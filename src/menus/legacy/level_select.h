#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {

/// The widgets that sum up a chosen stage and sky.
struct StageDetailsUI {
    Ref<ui::Image> areaImage;
    Ref<ui::Image> skyBoxImage;
    Ref<ui::Text> areaText;
    Ref<ui::Text> skyBoxText;
};

/// An earlier stage selector, in no scene, whose stages are bought with coins.
class LevelSelect final : public Behaviour {
public:
    struct Stage {
        std::string name;
        int price = 0;  // coins
        ui::Sprite picture;
        Ref<SceneObject> lock;  // optional; shown until the stage is owned
    };

    struct Sky {
        std::string name;
        ui::Sprite picture;
        Ref<ui::Text> label;  // optional; green while it is the chosen one
    };

    std::vector<Stage> stages{{"CITY"}, {"DESERT"}, {"SNOW"}};
    std::vector<Sky> skies{{"SUNNY"}, {"RAINY"}, {"NIGHT"}};
    StageDetailsUI stageDetailsUI;
    Ref<ui::Slider> loadingBar;
    Ref<ui::Text> loadingText;  // percent

    static bool isOwned(int stage);

    /// Buys the stage first if need be; with too few coins it opens the shop instead.
    void SelectStage(int stage);
    void SelectSky(int sky);
    void StartLevel();

private:
    void onStart() override { refresh(); }

    void refresh();
};

}  // namespace pellion
