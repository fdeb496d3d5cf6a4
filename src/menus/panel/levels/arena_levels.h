#pragma once

#include <functional>
#include <string>
#include <vector>

// What the level list and the section map share.
namespace pellion {

namespace ui {
class Image;
}

struct LevelModelController;

/// By number, from 0 up to the first that is missing.
std::vector<LevelModelController*> levelsOfSection(int sectionNumber);

/// The "Lucky Chance": on a yes the level is unlocked and selected, and then `unlocked` is called.
void offerLevelUnlock(const LevelModelController& level, std::function<void()> unlocked);

/// A missing resource leaves the image as it was.
void showPictureIfFound(ui::Image& image, const std::string& resource);

}  // namespace pellion
