/*
 * Writes the distance at once and hands score and coins to counters that run up to them.
 */
#include "riding/hud/ride_summary.h"

#include "engine/base/number_text.h"
#include "engine/ui/text.h"
#include "riding/hud/mv_count_animation.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void RideSummary::onStart()
{
    const auto countTo = [this](const ui::Text& label, float value) {
        const auto counter = label.object().get<MV_CountAnimation>();
        counter->originalValue = value;
        // A rate in proportion to the value makes both counters take equally long: 450 over 0.9
        // seconds counts 500 per second.
        counter->rate = value / countingTime;
    };

    const auto manager = PellionGameManager::instance;
    const GameplayUI& hud = manager->gameplayUI;
    hud.totalDistanceText->text = toFixed(manager->player->distance, 2) + " KM";
    countTo(*hud.levelScoreText, std::ceil(manager->player->score));
    countTo(*hud.totalCoinsRewardText, static_cast<float>(manager->distanceCoins()));
}

}  // namespace pellion
