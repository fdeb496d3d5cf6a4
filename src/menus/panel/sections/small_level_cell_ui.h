#pragma once

#include "core/stores/level_details.h"
#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Image;
class Text;
}  // namespace ui

class SectionPopup;
struct LevelModelController;

/// One level of the level popup.
class SmallLevelCellUI final : public Behaviour {
public:
    Ref<ui::Image> characterThumbNail;  // a button, whose first child is the level's number
    Ref<SceneObject> LockImage;
    Ref<SceneObject> CurrentSelected;
    Ref<SceneObject> wonMark;
    Ref<SectionPopup> sectionPopup;
    Ref<ui::Text> levelNumberText;

    LevelDetailsPtr levelDetails;                          // what the card shows
    LevelModelController* levelModelController = nullptr;  // what is played
    float ScrollBarValues = 0;

    /// Makes the cell stand for an arena level.
    void setLevel(LevelModelController& level);
    void SetDetails(LevelDetailsPtr newDetails);
    const LevelDetailsPtr& GetDetails() const { return levelDetails; }

    void OnThumbnailClick();
    void SetLevelUnlock();
    void showAsSelected(bool isSelected);

private:
    void onCreate() override;
};

}  // namespace pellion
