/*
 * Fills a level card from one level record and then makes that record the game's current one.
 * PopulateUI() passes its values through small helpers that skip a widget the card lacks, so one
 * routine serves differing layouts. Both levelData and levelDetails must be set before the call.
 */
#include "menus/panel/sections/level_ui.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/base/number_text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {
namespace {

void write(Ref<ui::Text> label, std::string_view words)
{
    if (label)
        label->text = words;
}

void show(Ref<ui::Image> image, const ui::Sprite& picture)
{
    if (image)
        image->sprite = picture;
}

// Only the first mission decides the wording. With no missions, or a type not listed here, the
// label keeps the text it had.
void writeObjective(Ref<ui::Text> label, const LevelDetails& level)
{
    if (level.totalMissions.empty())
        return;
    const MissionToComplete& mission = level.totalMissions.front();
    const std::string target = toText(mission.missionProgressToComplete);
    switch (mission.missionObjectiveType) {
    case MissionObjectiveType::FINISHLINE: write(label, level.objective); break;
    case MissionObjectiveType::OVERTAKECARS: write(label, "OVERTAKE " + target + "CARS"); break;
    case MissionObjectiveType::DRIVETODISTANCE: write(label, "DRIVE TO " + target + "KM"); break;
    default: break;
    }
}

}  // namespace

void LevelUI::PopulateUI(const LevelDetailsPtr& levelDetails)
{
    const LevelDetails& level = *levelDetails;
    const SpriteData& pictures = levelData->spritesData;

    // levelID counts from 0, so the record with ID 0 reads LEVEL 1.
    write(levelNumberText, "LEVEL " + toText(level.levelID + 1));
    writeObjective(levelObjectiveText, level);
    write(cashText, toText(level.cash));
    write(bonusObjective, "COMPLETE THIS MISSION " + toText(level.bonusTime) + " SECONDS EARLIER");
    write(bonusText, toText(level.bonusReward));

    write(areaText, nameOf(level.modeType));
    switch (level.modeType) {
    case ModeType::SUNNY: show(areaImage, pictures.sunnySprite); break;
    case ModeType::EVENING: show(areaImage, pictures.dawnSprite); break;
    case ModeType::NIGHT: show(areaImage, pictures.overcastSprite); break;
    default: break;
    }

    const bool isTwoWay = level.wayType == WayType::TwoWay;
    write(wayText, nameOf(level.wayType));
    show(wayImage, isTwoWay ? pictures.twoWaySprite : pictures.oneWaySprite);
    preferences().setInt(GlobalStringsContainer::SELECTEDWAYTYPEPREF, isTwoWay ? 1 : 0);

    // The pointer is shared, so a later change to the card's record, such as
    // SmallLevelCellUI::SetLevelUnlock() makes, is seen through the game's record too.
    game().levelDetails = levelDetails;
}

}  // namespace pellion
