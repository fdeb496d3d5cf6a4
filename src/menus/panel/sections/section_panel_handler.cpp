/*
 * Leads the player from the map of sections to a started match. Opening the panel resets the popup
 * and the dialog and rebuilds the icons; tapping an icon sends the others away and opens the popup
 * on that section. A choice there sets selectedSection and the popup's isValidSelected and
 * isOverRided, which startMissionButtonPressed() reads before it stores the level's key and hands
 * over to MainMenuUIHandler. The start-mission dialog describes the opponent and opens and closes
 * through two timed routines.
 */
#include "menus/panel/sections/section_panel_handler.h"

#include "core/global_game_manager.h"
#include "core/helpers/object_extensions.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "menus/panel/car_state_panel_handler.h"
#include "menus/panel/hud_panel_handler.h"
#include "menus/panel/main_menu_panel_handler.h"
#include "menus/panel/main_menu_ui_handler.h"
#include "menus/panel/permenent_ui_panel_handler.h"
#include "menus/panel/sections/section_icon.h"
#include "menus/panel/sections/section_popup.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {
namespace {

constexpr float wipeTime = 0.5f;  // seconds for the dialog's background to come or go

}  // namespace

void SectionPanelHandler::panelEnabled()
{
    // The main panel leaves no way back, and the garage leaves its stats behind.
    PermenentUIPanelHandler::Instance->hud->backButton->show();
    PermenentUIPanelHandler::Instance->carStatsPanel->object().hide();

    // openDialog() hides this button and closeDialog() brings it back. If the panel was left with
    // the dialog open, this line restores it.
    sectionPopup->StartMissionImage->object().show();
    ClosePanelInstant();
    // Drops the old selection, so startMissionButtonPressed() does nothing until a playable level
    // is picked again.
    sectionPopup->initPopup();
    for (const auto& item : SectionPanelItems)
        item->show();

    sectionPopup->object().hide();
    makeAndPopulateLevelIcons();
}

void SectionPanelHandler::clearIcons()
{
    for (const auto& icon : UtilityExtensions::GetComponentsOnlyInChildren<ui::Rect>(*scrollView->content))
        icon->object().destroy();
    // Without this, SectionIcon_ButtonCallback() would go on to move destroyed icons.
    allIcons.clear();
}

void SectionPanelHandler::makeAndPopulateLevelIcons()
{
    clearIcons();
    playEffect(Sfx::speedBrake);
    for (const auto& [key, section] : game().sectionFactory.allLevelModelControllers) {
        const auto icon = instantiate(sectionIconTemplate, scrollView->content).get<SectionIcon>();
        icon->object().name += "." + key;
        icon->SetController(section);
        icon->RefreshIcon();
        icon->buttonCallback.add(*this, [this](SectionIcon& tapped) { SectionIcon_ButtonCallback(tapped); });
        allIcons.push_back(icon);
    }
}

void SectionPanelHandler::SectionIcon_ButtonCallback(SectionIcon& icon)
{
    YalAnalyticsManager::reportGeneralEvent("QV_AS_" + toText(icon.sectionNumber() + 1));
    playEffect(Sfx::speedBrake);
    // Icons listed before the tapped one leave to the left, those after it to the right. With four
    // icons and the second tapped, the first goes left and the third and fourth go right.
    bool isAfterIt = false;
    for (const auto& other : allIcons) {
        if (other.get() == &icon) {
            other->MoveToSpot();
            isAfterIt = true;
        } else {
            other->MoveOut(isAfterIt);
        }
    }
    sectionPopup->showSection(icon.sectionNumber());
}

ui::Image& SectionPanelHandler::dialogBackground() const
{
    return *StartMissionDialogBG->get<ui::Image>();
}

void SectionPanelHandler::OnEnableStartMissionPanel(const LevelModelController& selected)
{
    FlagText->text = toText(selected.getMaxScore());
    EnemyText->text = toText(selected.getAiNumber());
    EnemyImage->sprite = ui::Sprite("HenchManThumb/" + selected.getHenchManThumbId());
    EnemyNameText->text = selected.getLevelName();

    const bool isTaught = game().getIfTutorialDone();
    NotTutorialItem->setActive(isTaught);
    TutorialItem->setActive(!isTaught);
    HeadingText->text =
        isTaught ? "Heat " + toText(selected.getLevelNumber() + 1) + " : " + selected.getLevelName() : "Tutorial";
    start(openDialog());
}

Routine SectionPanelHandler::openDialog()
{
    sectionPopup->StartMissionImage->object().hide();
    StartMissionDialogBG->show();
    tweenFill(dialogBackground(), 1, wipeTime);
    // The wait is as long as the tween, so the item appears only once the background has filled.
    co_await seconds(wipeTime);
    StartMissionDialogItem->show();
}

void SectionPanelHandler::OnCloseStartMissionPanel()
{
    start(closeDialog());
}

Routine SectionPanelHandler::closeDialog()
{
    // The reverse order of opening: the item goes before the background shrinks, and the start
    // button returns after the wipe.
    StartMissionDialogItem->hide();
    tweenFill(dialogBackground(), 0, wipeTime);
    co_await seconds(wipeTime);
    StartMissionDialogBG->hide();
    sectionPopup->StartMissionImage->object().show();
}

void SectionPanelHandler::ClosePanelInstant()
{
    StartMissionDialogItem->hide();
    // A wipe still running would go on writing fillAmount over the 0 set next.
    killTweens(dialogBackground());
    dialogBackground().fillAmount = 0;
    StartMissionDialogBG->hide();
}

void SectionPanelHandler::startMissionButtonPressed()
{
    if (!sectionPopup->isValidSelected) {
        logInfo("worked 3");
        return;
    }
    // A replay skips the tests for unlocked and not yet won, which is how a won level can be
    // started again. A first attempt has to pass both.
    const bool isReplay = sectionPopup->isOverRided;
    const LevelModelController* level = isReplay ? sectionPopup->overRidedLevelModelController : selectedSection;
    if (!level || (!isReplay && (!level->getIfUnlocked() || level->getIfWon())))
        return;

    // The key has to be stored before OnPlayMissionClick(), since loadGamePlay() takes no argument
    // and starts the selected level.
    profile().setSelectedLevel(level->getKey());
    YalAnalyticsManager::reportLevelStart(level->getLevelNumber() + 1);
    YalAnalyticsManager::reportGeneralEvent(isReplay ? "QV_AS_" : "QV_P_LevelSelected_");
    OnPlayMissionClick();
}

void SectionPanelHandler::OnPlayMissionClick()
{
    MainMenuUIHandler::instance->loadGamePlay();
}

void SectionPanelHandler::OnGarageClick()
{
    // isValidSelected turns true only after select() has set selectedSection, so the pointer is
    // set here. Without a playable choice the stored level stays as it was.
    if (sectionPopup->isValidSelected)
        profile().setSelectedLevel(selectedSection->getKey());
    MainMenuUIHandler::instance->mainMenuPanel->buttonPressed(static_cast<int>(ButtonIndex::garage));
    MainMenuUIHandler::instance->isGamePlay = true;
}

}  // namespace pellion
