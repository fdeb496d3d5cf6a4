/*
 * Runs the race from the start button to the podium by passing events between the dials, the bikes
 * and the UI. The start button shows the countdown, a delayed call gives the signal, and a second
 * one launches the bikes and the clock. While they race, the tachometer zones set the current
 * rating, and a shift press judges it, shows it and resets it. The finish stores a win, shows the
 * result and later parks both bikes. The player and the opponent must both be known before the
 * start signal and the podium.
 */
#include "dragrace/flow/drag_race_controller.h"

#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "dragrace/cameras/camera_targets.h"
#include "dragrace/cameras/race_end_camera.h"
#include "dragrace/cameras/update_drag_race_camera.h"
#include "dragrace/dials/dials.h"
#include "dragrace/dials/rating_zones.h"
#include "dragrace/dials/shift_display.h"
#include "dragrace/flow/race_loader.h"
#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/gearbox.h"
#include "dragrace/results/drag_race_ending_ui.h"
#include "dragrace/show/bike_details.h"
#include "dragrace/sound/dr_bike_engine_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/number_text.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/atmosphere.h"
#include "engine/tween/designer_tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kits/virtual_camera/virtual_camera.h"
#include "services/analytics/yal_analytics_manager.h"

#include <fmt/core.h>

namespace pellion {
namespace {

constexpr float launchDelay = 0.5f;  // seconds from the start signal until the bikes move

// Moves a bike to its place on the podium. The racer is switched off and its body made kinematic
// first, so that neither driving nor physics shifts the bike once its local position and rotation
// are zero.
void park(Racer& racer, Ref<SceneObject> place)
{
    SceneObject& bike = racer.object();
    racer.setEnabled(false);
    bike.get<RigidBody>()->isKinematic = true;
    bike.getInChildren<UpdateFakeFlaresOnRaceEnd>()->UpdateFlares();
    bike.setParent(place);
    bike.setLocalPosition(Vec3(0));
    bike.setLocalEuler(Vec3(0));
}

}  // namespace

void DragRaceController::onCreate()
{
    // The first controller created keeps the static reference for as long as it is set; later ones
    // do not replace it.
    if (!instance)
        instance = this;
    atmosphere().flareStrength = 0.03f;
}

void DragRaceController::onEnable()
{
    whileEnabled(CarControllerAI::DragRaceOpponentSpawnedEvent, [this](CarControllerAI& bike) { GetOpponent(bike); });
    whileEnabled(Gearbox::IdealGearToTranferEvent,
                 [this](float value, float next, float previous) { UpdateGearsUI(value, next, previous); });
    whileEnabled(RaceEndCamera::RaceCompleteEvent, [this] { RaceComplete(); });
    whileEnabled(NeedleTriggerAreaDuringShift::TachoGearShiftedEvent,
                 [this](CurrentShiftState state) { GetShiftStatus(state); });
}

void DragRaceController::onDisable()
{
    // Quitting in the slow motion of a win keeps the win, as it keeps the prize.
    const auto ending = DragRaceEndingUI::instance;
    // `isComplete_` keeps the win from being counted twice, since RaceComplete has already
    // recorded it by then.
    if (!isComplete_ && ending && ending->playerWon)
        recordWin();
}

// Adds to the stored progress on every call, so callers must see to it that it runs at most once
// in a race.
void DragRaceController::recordWin()
{
    const auto game = GlobalGameManager::Instance();
    game->OpponentBeated();
    game->SaveData();
}

void DragRaceController::SetPlayer(Ref<CarControllerPlayer> spawnedPlayer)
{
    m_PlayerController = spawnedPlayer;
    // Passing null clears only the player; the tachometer and gearbox references keep their last
    // values.
    if (!spawnedPlayer)
        return;
    m_TachoMeter = spawnedPlayer->tachometer;
    m_Gearbox = spawnedPlayer->gearbox;
    if (const AudioClip revving = spawnedPlayer->object().get<DRBikeEngineAudio>()->lowAccelClip) {
        engineSource->clip = revving;
        engineSource->play();
    }
}

void DragRaceController::GetOpponent(CarControllerAI& spawnedOpponent)
{
    m_AIController = spawnedOpponent;
}

bool DragRaceController::HasOpponentFinishedAlready() const
{
    // Needs a live ending UI, unlike onDisable, which copes without one.
    return DragRaceEndingUI::instance->opponentWon;
}

int DragRaceController::GetPlayerCurrentGear() const
{
    return m_Gearbox->currentTransfer;
}

std::vector<Ref<Racer>> DragRaceController::racers() const
{
    std::vector<Ref<Racer>> known{m_PlayerController, m_AIController};
    // With the nulls gone, callers can loop over the result without checking, even while just one
    // bike is known.
    std::erase(known, nullptr);
    return known;
}

void DragRaceController::Throttle(bool isButtonDown)
{
    isThrottleButtonDown = isButtonDown;
    AudioSource& engine = *engineSource;
    // Each call is one step, so a held throttle has to call this every frame. At 0.02 seconds a
    // frame and a multiplier of 5 the step is 0.1: the volume gains 0.1 and the pitch 0.085 while
    // pressed, and on release both close a tenth of the gap to 0.85 and 1.
    const float step = Time::delta() * pitchMultiplier;
    engine.volume = clamp01(lerp(engine.volume, isButtonDown ? engine.volume + 1 : 0.85f, step));
    engine.pitch = lerp(engine.pitch, isButtonDown ? engine.pitch + 0.85f : 1, step);
}

void DragRaceController::StartCountDown()
{
    if (count != 0)
        return;
    // The press is used up before `countDownStarted` is looked at, so clearing that flag later
    // does not let a second press start the countdown.
    count = 1;
    if (countDownStarted)
        return;
    countDown->show();
    callAfter("StartRace", waitBeforeStartingRace, [this] { StartRace(); });
}

void DragRaceController::StartRace()
{
    eventOnRaceStart.raise();
    RaceStartedEvent.raise();
    gearShiftButton->usable = true;
    // The start is judged by the zone that the needle last entered before the signal, and FeedBack
    // below shows the same rating.
    isPerfectStart = m_gearShiftState == CurrentShiftState::PERFECT;
    m_Gearbox->UpdateTransferText();

    const auto& targets = m_PlayerController->object().get<DRCameraTargets>()->GetTargetsValues();
    staticCamera->hide();
    raceFollowCam->object().show();
    raceFollowCam->lookAt = targets.playerAheadToLookAtTarget;
    raceFollowCam->follow = targets.playerAheadTarget;

    FeedBack(m_gearShiftState);
    for (const auto& racer : racers())
        racer->object().get<PlayRightFootAnim>()->PlayRidingAnimation();
    raceStartSound->play();
    // Clears the pressed flag, so a throttle held through the signal no longer counts as held.
    Throttle(false);

    callAfter("launch", launchDelay, [this] {
        // This opens onUpdate, so the timer counts from the launch and not from the signal half a
        // second earlier.
        raceStarted = true;
        raceLoader->StartRace();
    });
}

void DragRaceController::onUpdate()
{
    if (!m_PlayerController || !raceStarted)
        return;
    timer += Time::delta();
    elapsedTimeText->text = toFixed(timer, 3);
    noticeSpentNitro();
    showRating();
    speedText->text = toFixed(m_PlayerController->GetCurrentSpeed(), 0);
}

void DragRaceController::noticeSpentNitro()
{
    // `nitroOn` is cleared at the end of this method, so the off events fire once for each use and
    // not on every frame with an empty nitrometer.
    if (!nitroOn || !m_PlayerController->nitrometer->isSpent())
        return;
    nitroEvents.eventsToInvokeOnNitroOff.raise();
    nitroButtonImage->sprite = nitroOffSprite;
    NosButtonPressedEvent.raise(false);
    nitroOn = false;
}

void DragRaceController::showRating()
{
    // The rating's numeric value is the index, so the colours must stay in the order of the enum,
    // and a new rating needs a colour here.
    constexpr Color byRating[] = {colors::blue, colors::green, colors::red};
    if (lateZoneGlowImage)
        lateZoneGlowImage->object().setActive(m_gearShiftState == CurrentShiftState::LATE);
    if (gearShiftButtonImage)
        gearShiftButtonImage->color = byRating[static_cast<int>(m_gearShiftState)];

    // The result is dereferenced unchecked, so the button's tween object must carry a tween with
    // the id "Glow".
    DesignerTween& glow = *DesignerTween::withId(gearShiftTween->object(), "Glow");
    if (m_gearShiftState == CurrentShiftState::EARLY)
        glow.rewind();
    else
        glow.play();
}

void DragRaceController::ShiftButtonPressed()
{
    // This comes first and blinds the rating zones, so the needle's swing during the change does
    // not rate the next shift. The rating itself is still the old one, and the lines below judge
    // it.
    ShiftPressedEvent.raise();
    if (m_gearShiftState == CurrentShiftState::PERFECT)
        PerfectShiftEvent.raise();
    if (speedoMeterGearShiftFade)
        speedoMeterGearShiftFade->object().show();
    FeedBack(m_gearShiftState);
    raceLoader->NextGear();
    m_UpdateDragRaceCamera->ShiftGear();
    if (m_Gearbox->IsMaxGear())
        eventOnMaxGearReached.raise();
    // The zones report entries only, so without this reset a PERFECT would last into the next gear
    // until the needle entered another zone. It has to follow FeedBack, which shows the old
    // rating.
    m_gearShiftState = CurrentShiftState::EARLY;
}

void DragRaceController::FeedBack(CurrentShiftState state)
{
    if (state == CurrentShiftState::EARLY)
        shiftDisplay->PlayEarly();
    else if (state == CurrentShiftState::PERFECT)
        shiftDisplay->PlayPerfect();
    else
        shiftDisplay->PlayLate();
}

void DragRaceController::NosButtonPressed()
{
    NosButtonPressedEvent.raise(true);
    nitroEvents.eventsToInvokeOnNitroOn.raise();
    // Nothing in this class makes the button usable again, so a race has one use of nitro.
    nitroButtonImage->object().get<ui::Button>()->usable = false;
    nitroOn = true;
}

void DragRaceController::UpdateGearsUI(float tachoMeterValue, float nextGearValue, float prevGearVal)
{
    m_RequiredTachoValue = tachoMeterValue;
    m_NextGearValue = nextGearValue;
    m_PreviousGearValue = prevGearVal;
    // A tachometer value of 3.6 in second gear, with the default offset of 0.1, fills 3.6 / 6 -
    // 0.1 * 2 = 0.4 of the image. The gear comes from the gearbox, so SetPlayer must have run if
    // the image is set.
    if (tachoFillImage)
        tachoFillImage->fillAmount = tachoMeterValue / 6 - fillOffset * static_cast<float>(GetPlayerCurrentGear());
}

void DragRaceController::RaceComplete()
{
    const auto game = GlobalGameManager::Instance();
    // The 1 is a fixed character after the index, so opponent 3 is reported as "DR_31_ED".
    YalAnalyticsManager::reportGeneralEvent(fmt::format("DR_{}1_ED", game->globalGameData.selectedOpponentBikeIndex));
    RaceCompleteEvent.raise();

    // From here on onDisable leaves the win alone, and the lines below record it instead.
    isComplete_ = true;
    const bool isLost = HasOpponentFinishedAlready();
    if (!isLost)
        recordWin();

    for (const auto& racer : racers()) {
        // The bikes stay enabled as racers until the podium; only their nitro particles, wheel
        // rotation and riding pose end here.
        racer->nitrometer->nosParticles->hide();
        racer->object().get<WheelRotator>()->setEnabled(false);
        racer->object().get<PlayRightFootAnim>()->PlayIdleAnimation();
    }
    for (const auto& object : objectsToDisableAtRaceEnd)
        object->hide();
    setAllActive({dragRaceUI}, false);

    finishDisplayWonOrLostImage->sprite = isLost ? finishLostSprite : finishWonSprite;
    setAllActive({finishDisplay}, true);
    callAfter("EnablePlayerStatsUI", waitBeforeStatsDisplay, [this] { EnablePlayerStatsUI(); });
}

void DragRaceController::EnablePlayerStatsUI()
{
    // Both bikes are dereferenced here, while the loops over racers() skip a missing one.
    park(*m_PlayerController, playerPositionAtRaceEnd);
    park(*m_AIController, opponentPositionAtRaceEnd);
    setAllActive({finishDisplay, finishFlag}, false);
    setAllActive({raceEndStatsUI}, true);
    if (const auto sound = SoundManager::Instance())
        sound->playBgSound(sound->mainMenuBg);
}

}  // namespace pellion
