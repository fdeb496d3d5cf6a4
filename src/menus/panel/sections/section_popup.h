#pragma once

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"
#include "menus/panel/sections/level_ui.h"

namespace pellion {

namespace ui {
class ScrollView;
}

class SectionPanelHandler;
class SmallLevelCellUI;
struct LevelModelController;

/// A section's levels, the card of the selected one, and the button that starts it.
class SectionPopup final : public Behaviour {
public:
    const LevelDataAsset* levelScriptableData = nullptr;
    Ref<SectionPanelHandler> sectionPanel;
    Ref<ui::ScrollView> scrollView;
    Template levelCellTemplate;
    Ref<ui::Image> BgImage;

    // The card.
    LevelUI levelUI;
    Ref<ui::Image> arenaThumb;
    Ref<ui::Text> ArenaText;
    Ref<ui::Text> EnemyText;
    Ref<ui::Text> FlagText;
    Ref<ui::Text> RewardText;  // the XP
    Ref<ui::Text> bikeName;    // of the highway's bike; may be left empty
    Ref<ui::Image> BikeThumbNail;

    Ref<ui::Text> StartMissionText;
    Ref<ui::Image> StartMissionImage;
    Color GreenSprite;  // the start button's face for a level that can be played
    Color GraySprite;   // and for a locked one
    Ref<SceneObject> UnlockButton;

    std::vector<Ref<SmallLevelCellUI>> allCells;
    Ref<SmallLevelCellUI> SelectedLevelCell;
    bool isValidSelected = false;  // the selection can be started
    bool isOverRided = false;      // it is a replay
    bool isUnlockSelected = false;
    LevelModelController* overRidedLevelModelController = nullptr;  // what a replay starts

    /// Opens the popup on the section's first level that is still to be won.
    void showSection(int sectionNumber);
    void selectNeighbour(int step);
    void unlockButtonPressed();

    void initPopup();
    void clearScrollView();
    void makeCellsForLevels();
    int GetSelectedLevel() const;

    // For the cells.
    void select(SmallLevelCellUI& cell);
    void offerStart(std::string words);
    void refuseStart();

private:
    void onCreate() override { levelUI.levelData = levelScriptableData; }
    void onEnable() override;
    void onDisable() override;

    LevelDetailsPtr careerLevel_;  // the highway's current record, which the card displaces
};

}  // namespace pellion
