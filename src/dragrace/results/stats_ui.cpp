/*
 * Keeps one racer's result and types it out line by line when the panel is enabled. `SetUI` must
 * therefore come before the panel is shown.
 */
#include "dragrace/results/stats_ui.h"

#include "dragrace/results/counting_text.h"
#include "engine/base/number_text.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {

void StatsUI::SetUI(const DragRaceEndingUI::RaceEndStats& stats, ui::Sprite wonOrLostSprite)
{
    // The panel keeps its own copy, so later changes to the caller's stats don't reach the figures
    // being typed.
    m_stats = stats;
    wonOrLostImage->sprite = std::move(wonOrLostSprite);
}

void StatsUI::PlayCoinCountSound()
{
    playCoinCounter();
}

void StatsUI::StopCoinCounter()
{
    stopCoinCounter();
}

void StatsUI::AppendSecondsToSixtySpeed()
{
    timeToSixtyText->text += "s";
}

void StatsUI::AppendSecondsToHundredSpeed()
{
    timeToHundredText->text += "s";
}

Routine StatsUI::typeFigures()
{
    const auto type = [this](Ref<ui::Text> label, float figure) -> Tween& {
        return countOut(*label, toFixed(figure, 3), tweenDuration, easyType);
    };

    tweenText(*playerNameText, m_stats.GetPlayerName(), tweenDuration).ease(easyType);
    tweenText(*bikeNameText, m_stats.GetBikeName(), tweenDuration).ease(easyType);
    type(totalTimeText, m_stats.GetTotalTimeToFinish());
    co_await seconds(waitPerTween);

    type(finishSpeedText, m_stats.GetFinishSpeed());
    co_await seconds(waitPerTween);

    // The unit waits for the end of the count, as the tween is writing this label until then.
    type(timeToSixtyText, m_stats.GetTimeToSixty()).onComplete(*this, [this] { AppendSecondsToSixtySpeed(); });
    co_await seconds(waitPerTween);

    type(timeToHundredText, m_stats.GetTimeToHundred()).onComplete(*this, [this] {
        AppendSecondsToHundredSpeed();
        // The last line to start is also the last to end: with the default values, the lines start
        // at 0, 1, 2 and 3 seconds.
        StopCoinCounter();
    });
}

}  // namespace pellion
