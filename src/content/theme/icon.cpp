/*
 * Turns an icon into its sprite by using the enum value as an index into the file names. The two
 * lists must therefore keep the same order; the assertion notices a missing entry but not two
 * swapped ones.
 */
#include "content/theme/icon.h"

#include <array>

namespace pellion {
namespace {

// clang-format off
constexpr std::array fileNames{
    "apps", "arrow", "back", "badge", "bike", "bolt", "brake", "calendar", "camera", "car", "clock", "close", "coin",
    "combo", "cone", "distance", "down", "endless", "engine", "evening", "finish", "flag", "fog", "garage", "gear_down",
    "gear_up", "gift", "hand", "handling", "heart", "helmet", "home", "horn", "info", "leaderboard", "lock", "minus",
    "missions", "music", "mute", "near_miss", "next", "night", "nitro", "oncoming", "one_way", "overtake", "paint",
    "pause", "play", "plus", "power", "rain", "restart", "road", "settings", "shield", "shop", "siren", "skull",
    "sound", "speedometer", "star", "steer_left", "steer_right", "sunny", "target", "throttle", "tick", "tilt",
    "trophy", "two_way", "video", "warning", "wheelie", "wrench", "wrong_way",
};
// clang-format on
static_assert(fileNames.size() == static_cast<std::size_t>(Icon::Count));

}  // namespace

// Bolt has the value 5 and gives "ui/icons/bolt". Passing `Count` is one past the end, and at()
// throws std::out_of_range.
ui::Sprite iconSprite(Icon icon)
{
    return ui::Sprite(std::string("ui/icons/") + fileNames.at(static_cast<std::size_t>(icon)));
}

}  // namespace pellion
