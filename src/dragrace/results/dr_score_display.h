#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace pellion {

namespace ui {
class Button;
class Text;
}  // namespace ui

enum class DRScoreDisplayBtn { HOME, RESTART, NEXT, DOUBLECOINS };

/// Counts out and pays the race's coins, offers to double them, and leads on. It must run from the start of the race,
/// to count the perfect shifts.
class DRScoreDisplay final : public Behaviour {
public:
    float waitPerTween = 0.2f;   // seconds from one line to the next
    float tweenDuration = 0.5f;  // seconds to type one
    Ease easeType = Ease::Linear;

    Ref<SceneObject> displayUI;
    Ref<SceneObject> navigationButtons;
    Ref<SceneObject> doubleCoinsUI;
    Ref<SceneObject> rewardClaimedObject;
    Ref<SceneObject> unlockPanel;  // optional; follows the interstitial
    Ref<ui::Text> racePriceText;
    Ref<ui::Text> perfectShiftsText;
    Ref<ui::Text> perfectStartText;
    Ref<ui::Text> decalBonusText;
    Ref<ui::Text> totalCashText;
    Ref<ui::Button> homeButton;
    Ref<ui::Button> restartButton;
    Ref<ui::Button> nextButton;
    Ref<ui::Button> doubleCoinsButton;
    Ref<ui::Button> unlockPanelCloseButton;

    float racePrice = 0;
    int perfectShiftCount = 0;
    int totalCoins = 0;

    void DisplayScores();
    void ButtonClicked(DRScoreDisplayBtn button);
    /// Does nothing unless this screen asked for the video, which it does once, after paying.
    void DoubleCoins();
    void UpdatePerfectShift() { ++perfectShiftCount; }
    void ShowUnlockPanel();

private:
    enum class Payment { Due, Paid, AwaitingVideo, Doubled };
    static constexpr int bonusLines = 3;  // perfect shifts, perfect start, decal

    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    /// Prices the race, with its time and its perfect start.
    void scoreRace();
    Routine UpdateScoreRoutine();
    int bonusOfLine(int line) const;
    void addBonus(ui::Text& line);
    void payTotal();
    void showTotal();
    void offerNavigation();
    void askForVideo();
    void closeUnlockPanel();

    Payment payment_ = Payment::Due;
    bool counting_ = false;  // the race is scored and its lines are counting out
    bool perfectStart_ = false;
    int linesCounted_ = 0;
    ListenerId interstitialListener_ = ListenerId::None;
};

}  // namespace pellion
