#pragma once

#include "engine/scene/behaviour.h"
#include "menus/panel/ui_panel_interface.h"

namespace pellion {

namespace ui {
class ScrollView;
}

class ArenaSelectionUICell;

/// The plain list of the first section's levels.
class ArenaSelectionPanelHandler final : public Behaviour, public IUIPanelInterface {
public:
    Template cellTemplate;
    Ref<ui::ScrollView> scrollRect;

    // For a layout with one big picture; this one has none.
    Ref<SceneObject> buyButton;
    Ref<SceneObject> playButton;
    Ref<SceneObject> bigLockedSprite;
    Ref<SceneObject> bigThumbSelectedButton;
    Ref<SceneObject> bigThumbOwnedButton;
    Ref<SceneObject> bigThumbVideoButton;

    std::vector<Ref<ArenaSelectionUICell>> selectionUICells;

    void panelEnabled() override;
    void arenaPlayNowBtnClicked(const std::string& levelKey);
    void doubleVideoButtonPressed(const std::string& levelKey);
    void resetAllButtonStates();

private:
    void onStart() override { populateCells(); }

    void populateCells();
    void placeKeys();
};

}  // namespace pellion
