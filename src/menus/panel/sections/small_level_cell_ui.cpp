/*
 * Shows one level as a cell and, on a click, makes it the popup's selection. setLevel() copies the
 * level's state into a record, and OnThumbnailClick() decides from that copy what the start button
 * offers. onCreate() must have run before setLevel(), which writes to the label found there, and
 * sectionPopup must be set before the first click.
 */
#include "menus/panel/sections/small_level_cell_ui.h"

#include "core/catalogues/level_factory.h"
#include "engine/base/number_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/panel/sections/section_popup.h"

namespace pellion {

void SmallLevelCellUI::onCreate()
{
    SceneObject& thumbnail = characterThumbNail->object();
    levelNumberText = thumbnail.child(0).get<ui::Text>();
    thumbnail.get<ui::Button>()->onClick.add(*this, [this] { OnThumbnailClick(); });
}

void SmallLevelCellUI::setLevel(LevelModelController& level)
{
    auto details = std::make_shared<LevelDetails>();
    details->levelID = level.getLevelNumber();
    details->objective = level.getLevelDescription();
    details->totalMissions.emplace_back();  // the kind for which the card shows the objective
    details->cash = level.getLevelReward();
    details->isUnlocked = level.getIfUnlocked();
    details->isLevelWon = level.getIfWon();
    SetDetails(std::move(details));

    levelModelController = &level;
    characterThumbNail->sprite = ui::Sprite("HenchManThumb/" + level.getHenchManThumbId());
    LockImage->setActive(!level.getIfUnlocked());
    wonMark->setActive(level.getIfWon());
}

void SmallLevelCellUI::SetDetails(LevelDetailsPtr newDetails)
{
    levelDetails = std::move(newDetails);
    levelNumberText->text = "LEVEL " + toText(levelDetails->levelID + 1);
}

void SmallLevelCellUI::showAsSelected(bool isSelected)
{
    object().setLocalScale(Vec3(isSelected ? 1.2f : 1));
    CurrentSelected->setActive(isSelected);
}

void SmallLevelCellUI::OnThumbnailClick()
{
    SectionPopup& popup = *sectionPopup;
    popup.select(*this);
    popup.levelUI.PopulateUI(levelDetails);

    const bool isWon = levelDetails->isLevelWon;
    const bool isPlayable = isWon || levelDetails->isUnlocked;
    popup.isValidSelected = isPlayable;
    // A won level is valid and a replay; an unlocked, unwon one is valid and no replay. A locked
    // one also sets isOverRided, but isValidSelected is then false, and
    // startMissionButtonPressed() tests that first.
    popup.isOverRided = isWon || !isPlayable;
    popup.UnlockButton->setActive(!isPlayable);
    if (isPlayable)
        popup.offerStart(isWon ? "REPLAY MISSION" : "PLAY MISSION");
    else
        popup.refuseStart();
}

void SmallLevelCellUI::SetLevelUnlock()
{
    // The record was copied when the cell was set up, so the unlock has to be entered in it
    // separately.
    levelDetails->isUnlocked = true;
    sectionPopup->offerStart("START MISSION");
    LockImage->hide();
    // isOverRided still holds true from the click on the locked level; the OnThumbnailClick() that
    // follows in unlockButtonPressed() works it out afresh.
    if (!sectionPopup->isValidSelected) {
        sectionPopup->select(*this);
        sectionPopup->isValidSelected = true;
    }
}

}  // namespace pellion
