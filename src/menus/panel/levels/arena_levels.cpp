/*
 * Looks up a section's levels, unlocks one through an offer and swaps in pictures that exist.
 */
#include "menus/panel/levels/arena_levels.h"

#include "core/global_game_manager.h"
#include "engine/ui/image.h"
#include "menus/panel/video_offers.h"

namespace pellion {

std::vector<LevelModelController*> levelsOfSection(int sectionNumber)
{
    LevelFactory& factory = game().levelFactory;
    std::vector<LevelModelController*> levels;
    // The size so far is the next number to ask for: after 0, 1 and 2 comes 3, and null there ends
    // the list.
    while (auto* level = factory.getLevelBySectionAndLevelNumber(sectionNumber, static_cast<int>(levels.size())))
        levels.push_back(level);
    return levels;
}

void offerLevelUnlock(const LevelModelController& level, std::function<void()> unlocked)
{
    // The callback keeps a copy of the key, so it does not rely on the level reference staying
    // valid.
    offerLuckyChance(level.getLevelName(), [key = level.getKey(), unlocked = std::move(unlocked)] {
        game().levelFactory.unlockThisLevel(key);
        profile().setSelectedLevel(key);
        unlocked();
    });
}

void showPictureIfFound(ui::Image& image, const std::string& resource)
{
    if (ui::Sprite picture(resource); picture.texture())
        image.sprite = std::move(picture);
}

}  // namespace pellion
