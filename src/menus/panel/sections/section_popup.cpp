/*
 * Lists a section's levels as cells and keeps the start button in step with the selected one.
 * showSection() opens the popup, replaces the old cells with one per level and clicks one of them;
 * a click is handled in the cell, which calls back select() and then offerStart() or
 * refuseStart(). Filling the card overwrites the game's current level record, so the popup saves
 * that record on enable and puts it back on disable.
 */
#include "menus/panel/sections/section_popup.h"

#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/panel/levels/arena_levels.h"
#include "menus/panel/sections/section_panel_handler.h"
#include "menus/panel/sections/small_level_cell_ui.h"

#include <algorithm>

namespace pellion {

void SectionPopup::onEnable()
{
    careerLevel_ = game().levelDetails;
    playEffect(Sfx::buttonClick);
}

void SectionPopup::onDisable()
{
    if (UnlockButton)
        UnlockButton->hide();
    // The game manager may already be gone when the popup is disabled.
    if (const auto game = GlobalGameManager::Instance())
        game->levelDetails = careerLevel_;
}

void SectionPopup::showSection(int sectionNumber)
{
    object().show();
    // Has to run before the cells are destroyed, because it still touches SelectedLevelCell, which
    // is one of them.
    initPopup();
    for (const auto& cell : std::exchange(allCells, {}))
        cell->object().destroy();

    for (LevelModelController* level : levelsOfSection(sectionNumber)) {
        const auto cell = instantiate(levelCellTemplate, scrollView->content).get<SmallLevelCellUI>();
        cell->characterThumbNail->object().name += "." + toText(level->getLevelNumber());
        cell->sectionPopup = *this;
        cell->setLevel(*level);
        allCells.push_back(cell);
    }
    if (allCells.empty())
        return;

    // Picks the first level not yet won, even a locked one. With the first two of five won it
    // opens the third; with all five won, the last.
    const auto next = std::ranges::find_if(allCells, [](const auto& cell) { return !cell->GetDetails()->isLevelWon; });
    (next == allCells.end() ? allCells.back() : *next)->OnThumbnailClick();
}

void SectionPopup::selectNeighbour(int step)
{
    if (!SelectedLevelCell)
        return;
    const int count = static_cast<int>(allCells.size());
    // Adding count keeps a step of -1 from going negative: with 5 cells and levelID 0, (0 - 1 + 5)
    // % 5 = 4, the last cell. This relies on a level's number being its position in allCells.
    allCells.at((SelectedLevelCell->GetDetails()->levelID + step + count) % count)->OnThumbnailClick();
}

void SectionPopup::unlockButtonPressed()
{
    // The record has to be marked unlocked before the click, as OnThumbnailClick() works out the
    // button and the flags from it. Capturing the cell ties the unlock to the one selected at the
    // press.
    offerLevelUnlock(*SelectedLevelCell->levelModelController, [cell = SelectedLevelCell] {
        cell->SetLevelUnlock();
        cell->OnThumbnailClick();
    });
}

void SectionPopup::select(SmallLevelCellUI& cell)
{
    // Unmarking comes before marking, so clicking the selected cell again leaves it marked.
    if (SelectedLevelCell)
        SelectedLevelCell->showAsSelected(false);
    SelectedLevelCell = cell;
    cell.showAsSelected(true);

    LevelModelController* level = cell.levelModelController;
    sectionPanel->selectedSection = level;
    overRidedLevelModelController = level;
    showPictureIfFound(*arenaThumb, "LevelThumbs/" + level->getKey());
    ArenaText->text = level->getLevelName();
    EnemyText->text = toText(level->getAiNumber());
    FlagText->text = toText(level->getMaxScore());
    RewardText->text = toText(level->getXpReward());
}

void SectionPopup::offerStart(std::string words)
{
    StartMissionText->text = std::move(words);
    StartMissionImage->color = GreenSprite;
    StartMissionImage->object().get<ui::Button>()->usable = true;
}

void SectionPopup::refuseStart()
{
    StartMissionImage->color = GraySprite;
    StartMissionImage->object().get<ui::Button>()->usable = false;
}

void SectionPopup::initPopup()
{
    isUnlockSelected = false;
    isValidSelected = false;
    clearScrollView();
    makeCellsForLevels();
}

void SectionPopup::clearScrollView()
{
    isOverRided = false;
    overRidedLevelModelController = nullptr;
    if (const auto cell = std::exchange(SelectedLevelCell, {})) {
        cell->showAsSelected(false);
        cell->LockImage->hide();
        offerStart("PLAY MISSION");
    }
}

void SectionPopup::makeCellsForLevels()
{
    if (bikeName)
        bikeName->text = game().GetCurrentBike().bikeName;
}

int SectionPopup::GetSelectedLevel() const
{
    return game().levelDetails->levelID;
}

}  // namespace pellion
