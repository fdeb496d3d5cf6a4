/*
 * Checks the panel side of the menu: its top bar, garage purchases, section icons and opponent
 * cells. Each test starts with that menu already open and reaches its panels through
 * MainMenuUIHandler::instance. Changes to coins, sections or levels are made through the shared
 * game state and factories, ahead of the panel or cell that has to show them.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_sides.h"
#include "menus/panel/garage/garage_panel_handler.h"
#include "menus/panel/garage/skin_panel_handler.h"
#include "menus/panel/hud_panel_handler.h"
#include "menus/panel/levels/hench_man_ui_cell.h"
#include "menus/panel/main_menu_ui_handler.h"
#include "menus/panel/permenent_ui_panel_handler.h"
#include "menus/panel/sections/section_icon.h"
#include "menus/panel/sections/section_panel_handler.h"
#include "support/menu_test.h"

namespace pellion {
namespace {

class PanelMenuTest : public MenuTest {
protected:
    PanelMenuTest()
    {
        // This static outlives the fixture, so the destructor puts Highway back; otherwise later
        // tests in the same process would inherit the panel side.
        MenuSides::lastShown = MenuSide::Panel;
        openMenu();
    }

    ~PanelMenuTest() override { MenuSides::lastShown = MenuSide::Highway; }

    static MainMenuUIHandler& menu() { return *MainMenuUIHandler::instance; }
};

TEST_F(PanelMenuTest, OneTopBarServesEveryVisitAndFollowsTheCoins)
{
    // The constructor has opened the menu once, so these calls make three visits, and a bar
    // created on each would be counted three times.
    openMenu();
    openMenu();
    EXPECT_EQ(findComponents<PermenentUIPanelHandler>().size(), 1u);

    menu().TestCoins();
    EXPECT_EQ(PermenentUIPanelHandler::Instance->hud->coinText->text, "1500");
}

TEST_F(PanelMenuTest, WhatIsOwnedIsNeverChargedForAgain)
{
    gameState().addToCoins(100000);
    gameState().addToCurrentXP(600);
    menu().openPanel(PanelType::garagePanel);
    GaragePanelHandler& garage = *menu().garagePanel;
    SkinPanelHandler& skins = *menu().skinPanelHandler;

    // Buys the same thing twice. The first purchase must lower the coins, which also proves that
    // it went through; without that check, a purchase refused both times would pass as one that is
    // not charged again.
    const auto expectOneCharge = [](const std::function<void()>& buy) {
        const int before = gameState().getCurrentCoins();
        buy();
        const int after = gameState().getCurrentCoins();
        EXPECT_LT(after, before);
        buy();
        EXPECT_EQ(gameState().getCurrentCoins(), after);
    };
    // The buy methods take no index, so each purchase needs its item selected first.
    garage.carButtonClicked(1);
    expectOneCharge([&] { garage.buyBikePressed(); });
    garage.PlayerButtonClicked(1);
    expectOneCharge([&] { garage.buyPlayerPressed(); });
    skins.carButtonClicked(1);
    expectOneCharge([&] { skins.buyBikeSkinPressed(); });
    skins.PlayerButtonClicked(1);
    expectOneCharge([&] { skins.buyPlayerSkinPressed(); });
}

TEST_F(PanelMenuTest, TheIconsBesideATappedSectionLeaveToTheirOwnSides)
{
    SectionFactory& sections = manager().sectionFactory;
    for (const std::string key : {"1", "2"}) {
        // Works on a copy, so section 0 keeps its own key. Each new section gets a copy of the
        // locked level 0_5 as its first level, which is why the last icon is expected to show a
        // lock.
        SectionModelController section = *sections.getLevelControllerByKey("0");
        section.model.sectionKey = key;
        sections.addLevelModelController(key, section);

        LevelModelController lockedLevel = *manager().levelFactory.getLevelControllerByKey("0_5");
        lockedLevel.model.levelKey = key + "_0";
        manager().levelFactory.addLevelModelController(key + "_0", lockedLevel);
    }
    menu().openPanel(PanelType::sectionPanel);
    stepSeconds(3);
    const auto& icons = menu().sectionPanelHandler->allIcons;
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_FALSE(icons[0]->lockedSprite->isActive());
    EXPECT_TRUE(icons[2]->lockedSprite->isActive());

    // One home serves icons 0 and 2, as the added sections are copies of section 0. The tapped
    // icon goes to 300, while its neighbours end 2000 to either side of home.
    const float home = icons[0]->controller->getIconPosition().x;
    icons[1]->buttonPressed();
    stepSeconds(2);
    EXPECT_NEAR(icons[0]->object().localPosition().x, home - 2000, 0.1f);
    EXPECT_NEAR(icons[1]->object().localPosition().x, 300, 0.1f);
    EXPECT_NEAR(icons[2]->object().localPosition().x, home + 2000, 0.1f);

    icons[2]->MoveIn();
    stepSeconds(2);
    EXPECT_NEAR(icons[2]->object().localPosition().x, home, 0.1f);
}

TEST_F(PanelMenuTest, AnOpponentIsLockedAwayOrCrossedOutOnceBeaten)
{
    const auto cellOf = [](const char* levelKey) -> HenchManUICell& {
        auto& cell = createObject("cell").add<HenchManUICell>();
        for (auto* picture : {&cell.crossImage, &cell.thumb, &cell.lockSprite})
            *picture = cell.object().addChild("picture").add<ui::Image>();
        // Cross and lock start hidden, so one that is active later was shown by the cell itself.
        cell.crossImage->object().hide();
        cell.lockSprite->object().hide();
        cell.setController(*manager().levelFactory.getLevelControllerByKey(levelKey));
        cell.resetIcon();
        return cell;
    };
    EXPECT_TRUE(cellOf("0_5").lockSprite->object().isActive());
    EXPECT_FALSE(cellOf("0_0").crossImage->object().isActive());

    manager().levelFactory.setLevelIsWon("0_0");
    // A new cell is built after the win, and the wait gives its thumb time to darken to half
    // brightness.
    const HenchManUICell& beaten = cellOf("0_0");
    stepSeconds(1.1f);
    EXPECT_TRUE(beaten.crossImage->object().isActive());
    EXPECT_NEAR(beaten.thumb->color.r, 0.5f, 0.01f);
}

}  // namespace
}  // namespace pellion
