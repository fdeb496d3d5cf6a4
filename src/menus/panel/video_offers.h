#pragma once

#include <functional>
#include <string>

// What the panel menu's offers share. Each says "NETWORK ERROR" and does no more when no rewarded video is ready.
namespace pellion {

/// Whether a video is ready.
bool requireRewardedVideo();

/// Opens the gift popup with a random gift.
void offerGift();

/// Asks whether to watch a video for the named item. On a yes, starts the video and calls `unlock` at once.
void offerLuckyChance(const std::string& itemName, std::function<void()> unlock);

}  // namespace pellion
