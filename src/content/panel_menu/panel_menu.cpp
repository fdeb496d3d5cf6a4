/*
 * Assembles the panel side of the menu under `sides.panelSide`. Each builder gets the same
 * `PanelMenu`, and panels join the handler's list through `enlist`, which hides them and ties the
 * top bar's title to their being shown.
 */
#include "content/panel_menu/panel_menu.h"

#include "content/arena/video_tutorial_panel.h"
#include "content/messages/message_panels.h"
#include "content/panel_menu/garage_panel.h"
#include "content/panel_menu/panels.h"
#include "content/theme/effects.h"
#include "engine/audio/audio_source.h"
#include "menus/panel/hud_panel_handler.h"
#include "menus/panel/permenent_ui_panel_handler.h"

#include <array>

namespace pellion {
namespace {

constexpr std::array panelTitles{"ARENA", "GARAGE", "LEVELS", "HOW TO PLAY", "LEAGUE"};  // by `PanelType`

}  // namespace

ui::Builder PanelMenu::enlist(PanelType type, ui::Builder panel) const
{
    const auto index = static_cast<std::size_t>(type);
    // `at` throws for an index past the end, so the list must have its size before any panel is
    // enlisted.
    handler.allPanels.at(index) = panel.hidden();
    return ui::whenShown(panel,
                         [index] { PermenentUIPanelHandler::Instance->hud->windowTitle->text = panelTitles[index]; });
}

void addPanelMenu(SceneObject& scene, MenuSides& sides)
{
    // The bar may already exist from an earlier scene, and a second one must not be added. Titles
    // are written through `Instance`, so it has to be there before a panel is shown.
    if (!PermenentUIPanelHandler::Instance)
        addPersistentUi(scene);

    SceneObject& root = *sides.panelSide;
    PanelMenu menu{.root = root,
                   .sides = sides,
                   .handler = root.add<MainMenuUIHandler>(),
                   .panels = ui::Builder(root).canvas("panelCanvas")};
    menu.handler.allPanels.resize(panelTitles.size());
    menu.handler.ButtonAS = root.add<AudioSource>(AudioClip("ui/click"));

    addNeonStage(menu);
    addMainPanel(menu);
    addGaragePanel(menu);
    addLevelListPanel(menu);
    addSectionPanel(menu);
    menu.handler.tutorialPanel = addVideoTutorialPanel(menu.panels);
    menu.enlist(PanelType::tutorialPanel, menu.handler.tutorialPanel->object());
    addMessagePanels(scene);
}

}  // namespace pellion
