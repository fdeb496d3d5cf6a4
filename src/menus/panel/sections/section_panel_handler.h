#pragma once

#include "engine/scene/behaviour.h"
#include "menus/panel/ui_panel_interface.h"

namespace pellion {

namespace ui {
class Image;
class ScrollView;
class Text;
}  // namespace ui

class SectionIcon;
class SectionPopup;
struct LevelModelController;

/// The way into a match: the map of the sections, a section's level popup, and a last look at the opponent.
class SectionPanelHandler final : public Behaviour, public IUIPanelInterface {
public:
    Ref<ui::ScrollView> scrollView;  // the map; the first child of its content is scenery
    Template sectionIconTemplate;
    Ref<SectionPopup> sectionPopup;
    std::vector<Ref<SceneObject>> SectionPanelItems;  // shown while the panel is open

    // The start-mission dialog.
    Ref<SceneObject> StartMissionDialogBG;  // its image fills as the dialog opens
    Ref<SceneObject> StartMissionDialogItem;
    Ref<SceneObject> TutorialItem;     // before the first match
    Ref<SceneObject> NotTutorialItem;  // before every other
    Ref<ui::Text> HeadingText;
    Ref<ui::Text> FlagText;
    Ref<ui::Text> EnemyText;
    Ref<ui::Text> EnemyNameText;
    Ref<ui::Image> PlayerImage;
    Ref<ui::Image> EnemyImage;

    std::vector<Ref<SectionIcon>> allIcons;
    LevelModelController* selectedSection = nullptr;  // the level chosen in the popup

    void panelEnabled() override;

    void makeAndPopulateLevelIcons();
    void clearIcons();
    void SectionIcon_ButtonCallback(SectionIcon& icon);

    void OnEnableStartMissionPanel(const LevelModelController& selected);
    void OnCloseStartMissionPanel();
    void ClosePanelInstant();

    void startMissionButtonPressed();
    void OnPlayMissionClick();
    /// Opens the garage, from where the selected level can be started.
    void OnGarageClick();

private:
    Routine openDialog();
    Routine closeDialog();
    ui::Image& dialogBackground() const;
};

}  // namespace pellion
