#pragma once

#include "dragrace/current_shift_state.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/sprite.h"

namespace pellion {

class AudioSource;
class CarControllerAI;
class CarControllerPlayer;
class DesignerTween;
class Gearbox;
class RaceLoader;
class Racer;
class ShiftDisplay;
class Tachometer;
class UpdateDragRaceCamera;
class VirtualCamera;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

struct NitroEvents {
    Event<> eventsToInvokeOnNitroOn;
    Event<> eventsToInvokeOnNitroOff;
};

/// Conducts one race: revving, countdown, start signal, shifts and nitro, the finish display and the podium.
class DragRaceController final : public Behaviour {
public:
    static inline Ref<DragRaceController> instance;
    static inline Event<> RaceStartedEvent;  // the start signal; the bikes move half a second later
    static inline Event<> PerfectShiftEvent;
    static inline Event<> RaceCompleteEvent;
    static inline Event<> ShiftPressedEvent;
    static inline Event<bool> NosButtonPressedEvent;

    std::vector<float> maxSpeedTransferArray;  // km/h, by gear, for both bikes
    float speedMultiplier = 0.25f;             // m/s for each km/h
    float fillOffset = 0.1f;                   // taken off the ideal-shift fill for each gear
    float waitBeforeStartingRace = 4;          // seconds from the start button to the signal
    float gearShiftingDelay = 0.2f;            // seconds from the press to the change, and of the change itself
    float waitBeforeStatsDisplay = 3;          // seconds from the race's completion to the podium
    float pitchMultiplier = 5;                 // size of the revving sound's steps
    bool countDownStarted = false;             // set it, and the start button starts nothing

    Ref<RaceLoader> raceLoader;
    Ref<SceneObject> countDown;
    Ref<SceneObject> staticCamera;
    Ref<VirtualCamera> raceFollowCam;
    Ref<UpdateDragRaceCamera> m_UpdateDragRaceCamera;
    Ref<AudioSource> engineSource;  // revs before the start
    Ref<AudioSource> raceStartSound;
    Ref<ShiftDisplay> shiftDisplay;
    Ref<ui::Button> gearShiftButton;
    Ref<DesignerTween> gearShiftTween;
    Ref<ui::Image> nitroButtonImage;  // on the button's own object
    ui::Sprite nitroOffSprite;
    Ref<ui::Text> speedText;
    Ref<ui::Text> elapsedTimeText;
    Ref<ui::Image> finishDisplayWonOrLostImage;
    ui::Sprite finishWonSprite;
    ui::Sprite finishLostSprite;
    std::vector<Ref<SceneObject>> objectsToDisableAtRaceEnd;
    Ref<SceneObject> playerPositionAtRaceEnd;
    Ref<SceneObject> opponentPositionAtRaceEnd;

    // A scene may leave these out.
    Ref<ui::Image> lateZoneGlowImage;
    Ref<ui::Image> gearShiftButtonImage;
    Ref<ui::Image> speedoMeterGearShiftFade;
    Ref<ui::Image> tachoFillImage;
    Ref<SceneObject> dragRaceUI;
    Ref<SceneObject> finishDisplay;
    Ref<SceneObject> finishFlag;
    Ref<SceneObject> raceEndStatsUI;

    Event<> eventOnRaceStart;
    Event<> eventOnMaxGearReached;  // at the press that leads into top gear
    NitroEvents nitroEvents;

    Ref<CarControllerPlayer> m_PlayerController;
    Ref<CarControllerAI> m_AIController;
    Ref<Tachometer> m_TachoMeter;
    Ref<Gearbox> m_Gearbox;
    CurrentShiftState m_gearShiftState = CurrentShiftState::EARLY;
    float m_RequiredTachoValue = 0;
    float m_NextGearValue = 0;
    float m_PreviousGearValue = 0;
    float timer = 0;  // seconds since the bikes moved off; it runs on after the finish
    int count = 0;    // start presses used up
    bool raceStarted = false;
    bool isPerfectStart = false;
    bool isThrottleButtonDown = false;
    bool nitroOn = false;
    bool isPaused = false;

    // The controls
    void StartCountDown();
    void Throttle(bool isButtonDown);
    void ShiftButtonPressed();
    void NosButtonPressed();
    void UpdateFeedbackBasedOnShift() { FeedBack(m_gearShiftState); }

    void SetPlayer(Ref<CarControllerPlayer> spawnedPlayer);
    void GetOpponent(CarControllerAI& spawnedOpponent);
    void UpdateGearsUI(float tachoMeterValue, float nextGearValue, float prevGearVal);
    void GetShiftStatus(CurrentShiftState newShiftState) { m_gearShiftState = newShiftState; }
    void RaceComplete();

    /// The racers' speeds step by frames, so a stopped clock alone would not hold them: they hold while the race
    /// is paused or a hint has stopped time.
    bool isHeld() const { return isPaused || Time::scale() == 0; }
    bool IsThrottlePressed() const { return isThrottleButtonDown; }
    float GetTime() const { return timer; }
    bool HasOpponentFinishedAlready() const;
    CurrentShiftState GetCurrentShiftState() const { return m_gearShiftState; }
    int GetPlayerCurrentGear() const;
    /// Km/h, for a gear from 1.
    float topSpeedOf(int gear) const { return maxSpeedTransferArray.at(gear - 1); }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void StartRace();
    void FeedBack(CurrentShiftState state);
    void EnablePlayerStatsUI();
    void recordWin();

    void noticeSpentNitro();
    void showRating();
    /// Those of the two that are known.
    std::vector<Ref<Racer>> racers() const;

    bool isComplete_ = false;  // the finish's slow motion is over
};

}  // namespace pellion
