#pragma once

#include "engine/scene/scene_object.h"

// What the two halves of the garage, the one of bikes and riders and the one of skins, both do.
namespace pellion {

namespace ui {
class ScrollView;
}

class Tween;
struct CarModelController;
struct PlayerModelController;

namespace garage {

// A saved key that the catalogue does not know counts as its first entry.
CarModelController& equippedBike();
PlayerModelController& equippedRider();

std::string bikeThumbnail(int bikeIndex, int skinIndex);
std::string riderThumbnail(int riderIndex, int skinIndex);

/// Shows a tag, with these words as its first text.
void showTag(SceneObject& tag, const std::string& words);

/// The cell next to `index`, or the same one at either end.
int stepped(int index, int direction, std::size_t cellCount);
void stopScrolling(const Ref<Tween>& tween);
/// Replaces `tween` with one that brings a carousel to a cell.
void scrollToCell(Ref<Tween>& tween, ui::ScrollView& carousel, int index, std::size_t cellCount);

/// A line in the middle of the screen, for two seconds.
void showNotice(const std::string& words);
/// Tells the player when the coins fall short.
bool requireCoins(int price);

void showBackButtonAndStats();
/// Starts the match that is waiting, if the item is the player's. With none waiting, goes back.
void leaveWith(bool itemIsBought);
void backToSections();

}  // namespace garage
}  // namespace pellion
