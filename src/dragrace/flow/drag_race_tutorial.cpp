/*
 * Shows each hint once and remembers that in the preferences. The start hint opens after a delay
 * and closes at the start signal; the shift hint follows a perfect rating from second gear on. A
 * hint may stop time while it is open, and closing it sets time running again unless the race is
 * paused.
 */
#include "dragrace/flow/drag_race_tutorial.h"

#include "dragrace/flow/drag_race_controller.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"

namespace pellion {

void DragRaceTutorial::TutorialObject::InitializeTutorial(const Tracked& owner)
{
    // The handler captures this record's address, so the record must stay where it is inside its
    // owner.
    if (closeTutorialButton)
        closeTutorialButton->onClick.add(owner, [this] { HideTutorial(); });
    tutorialShown = preferences().getInt(tutorialPref) == 1;
}

void DragRaceTutorial::TutorialObject::ShowTutorial()
{
    if (tutorialShown)
        return;
    if (changeTimeScaleToZero)
        Time::setScale(0);
    tutorialUI->show();
    // Saved on opening and not on closing, so quitting with the hint still open counts as having
    // seen it.
    preferences().setInt(tutorialPref, 1);
    preferences().save();
    tutorialShown = true;
}

void DragRaceTutorial::TutorialObject::HideTutorial()
{
    // The start signal calls this even if the hint has not opened yet; then there is nothing to
    // hide and the time scale is left alone.
    if (!tutorialShown)
        return;
    tutorialUI->hide();
    // The start signal, which closes the first hint, can fall in the frame of a pause.
    const auto race = DragRaceController::instance;
    if (changeTimeScaleToZero && !(race && race->isPaused))
        Time::setScale(1);
}

void DragRaceTutorial::onEnable()
{
    whileEnabled(DragRaceController::RaceStartedEvent, [this] { CanShowGearShiftingTutorial(); });
}

void DragRaceTutorial::onStart()
{
    perfectStartTutorial.InitializeTutorial(*this);
    gearShiftingTutorial.InitializeTutorial(*this);
    callAfter("startHint", perfectStartTutorial.delayBeforeTutorial, [this] { ShowPerfectStartTutorial(); });
}

void DragRaceTutorial::CanShowGearShiftingTutorial()
{
    perfectStartTutorial.HideTutorial();
    canShowGearShiftingTutorial = true;
}

void DragRaceTutorial::onUpdate()
{
    const DragRaceController& race = *DragRaceController::instance;
    // This can hold for many frames before the delay is over. ShowTutorial checks `tutorialShown`
    // itself, so a repeated call does not open the hint again. In first gear a perfect rating
    // brings no hint.
    if (race.GetCurrentShiftState() == CurrentShiftState::PERFECT && !gearShiftingTutorial.GetIfTutorialShown() &&
        race.GetPlayerCurrentGear() >= 2)
        callAfter("shiftHint", gearShiftingTutorial.delayBeforeTutorial, [this] { ShowGearShiftTutorial(); });
}

}  // namespace pellion
