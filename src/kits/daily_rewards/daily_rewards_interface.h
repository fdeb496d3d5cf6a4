#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class DailyRewards;

namespace ui {
class Button;
class Text;
}  // namespace ui

/// Keeps the daily rewards' popup up to date, across midnight too. It stands outside the popup, so that the reminder
/// works while that is closed.
class DailyRewardsInterface final : public Behaviour {
public:
    struct DayMarks {
        Ref<SceneObject> waiting;
        Ref<SceneObject> claimed;
    };

    Ref<DailyRewards> dailyRewards;
    Ref<SceneObject> canvas;
    std::vector<DayMarks> days;  // one for each reward
    Ref<ui::Button> claimButton;
    Ref<SceneObject> countdown;  // takes the claim button's place until the next reward
    Ref<ui::Text> countdownText;
    Ref<SceneObject> reminder;  // shown while a reward is waiting

private:
    void onStart() override;
    void onLateUpdate() override;
};

}  // namespace pellion
