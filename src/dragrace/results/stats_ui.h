#pragma once

#include "dragrace/results/drag_race_ending_ui.h"
#include "engine/tween/easing.h"

namespace pellion {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One racer's result panel, which types its figures each time that it is shown.
class StatsUI final : public Behaviour {
public:
    float tweenDuration = 1;  // seconds to type one figure
    float waitPerTween = 1;   // seconds from one to the next
    Ease easyType = Ease::Linear;

    Ref<ui::Text> playerNameText;
    Ref<ui::Text> bikeNameText;
    Ref<ui::Text> totalTimeText;
    Ref<ui::Text> finishSpeedText;
    Ref<ui::Text> timeToSixtyText;
    Ref<ui::Text> timeToHundredText;
    Ref<ui::Image> wonOrLostImage;
    Ref<ui::Image> newBestScoreImage;  // nothing shows it yet

    DragRaceEndingUI::RaceEndStats m_stats;

    void SetUI(const DragRaceEndingUI::RaceEndStats& stats, ui::Sprite wonOrLostSprite);
    void PlayCoinCountSound();
    void StopCoinCounter();
    void AppendSecondsToSixtySpeed();
    void AppendSecondsToHundredSpeed();

private:
    void onEnable() override { start(typeFigures()); }
    void onDisable() override { StopCoinCounter(); }

    Routine typeFigures();
};

}  // namespace pellion
