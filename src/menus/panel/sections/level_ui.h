#pragma once

#include "core/stores/level_details.h"
#include "engine/base/ref.h"

namespace pellion {

namespace ui {
class Image;
class Text;
}  // namespace ui

class LevelDataAsset;

/// The card of a level's details. A card may leave out any of its widgets.
struct LevelUI {
    const LevelDataAsset* levelData = nullptr;
    Ref<ui::Text> levelNumberText;
    Ref<ui::Text> levelObjectiveText;
    Ref<ui::Text> cashText;
    Ref<ui::Text> bonusObjective;
    Ref<ui::Text> bonusText;
    Ref<ui::Text> areaText;
    Ref<ui::Text> stageText;
    Ref<ui::Text> wayText;
    Ref<ui::Image> areaImage;
    Ref<ui::Image> stageImage;
    Ref<ui::Image> wayImage;

    /// Also makes it the game's current level record, and stores its way.
    void PopulateUI(const LevelDetailsPtr& levelDetails);
};

}  // namespace pellion
