/*
 * Fills one level card with several career levels in turn and checks its words, its picture, the
 * stored way and the level handed to the manager. The card is reused, so what a level does not set
 * stays from the one before.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/panel/sections/level_ui.h"
#include "support/game_test.h"

namespace pellion {
namespace {

using LevelCardTest = GameTest;

TEST_F(LevelCardTest, ShowsACareerLevelAndKeepsWhatItHasNoWordsFor)
{
    LevelUI card{.levelData = &manager().levelData};
    card.levelObjectiveText = createObject("objective").add<ui::Text>();
    card.areaImage = createObject("area").add<ui::Image>();
    const SpriteData& pictures = manager().levelData.spritesData;

    const struct {
        MissionObjectiveType mission;
        ModeType mood;
        WayType way;
        const char* objective;
        const ui::Sprite& area;
    } levels[] = {
        {MissionObjectiveType::OVERTAKECARS, ModeType::SUNNY, WayType::TwoWay, "OVERTAKE 12CARS", pictures.sunnySprite},
        {MissionObjectiveType::DRIVETODISTANCE, ModeType::EVENING, WayType::OneWay, "DRIVE TO 12KM",
         pictures.dawnSprite},
        {MissionObjectiveType::WHEELIE, ModeType::FOG, WayType::TwoWay, "DRIVE TO 12KM", pictures.dawnSprite},
    };
    for (const auto& level : levels) {
        // A new object each round, so the comparison of pointers below proves that the manager got
        // this very level.
        const auto details = std::make_shared<LevelDetails>();
        details->modeType = level.mood;
        details->wayType = level.way;
        details->totalMissions = {{.missionObjectiveType = level.mission, .missionProgressToComplete = 12}};
        card.PopulateUI(details);

        EXPECT_EQ(card.levelObjectiveText->text, level.objective);
        EXPECT_TRUE(card.areaImage->sprite == level.area);
        EXPECT_EQ(preferences().getInt("SelectedWayType"), level.way == WayType::TwoWay);
        EXPECT_EQ(manager().levelDetails, details);
    }
}

}  // namespace
}  // namespace pellion
