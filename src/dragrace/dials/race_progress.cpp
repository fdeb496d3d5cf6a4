/*
 * Shows how far both bikes have come, once as a pair of sliders and once as icons on a line. The
 * sliders get their range from the flag's position and their bikes from the spawn events, and stay
 * still until both bikes are known. The icons are placed afresh each frame, without smoothing.
 */
#include "dragrace/dials/race_progress.h"

#include "core/helpers/object_extensions.h"
#include "dragrace/flow/road_controller.h"
#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "engine/ui/controls/slider.h"

namespace pellion {

void DRUpdateProgressSliders::onEnable()
{
    whileEnabled(RoadController::FlagPositionUpdatedEvent, [this](float distance) { UpdateSliders(distance); });
    whileEnabled(CarControllerPlayer::DragRacePlayerSpawnedEvent,
                 [this](CarControllerPlayer& bike) { GetPlayer(bike); });
    whileEnabled(CarControllerAI::DragRaceOpponentSpawnedEvent, [this](CarControllerAI& bike) { GetOpponent(bike); });
}

void DRUpdateProgressSliders::GetPlayer(CarControllerPlayer& player)
{
    m_PlayerController = player;
    // The player's start is the zero point for both bars, so the opponent's bar includes any head
    // start or lag at the line.
    zPosCorrectionValue = player.object().position().z;
}

void DRUpdateProgressSliders::GetOpponent(CarControllerAI& opponent)
{
    m_AIController = opponent;
}

void DRUpdateProgressSliders::UpdateSliders(float zPos)
{
    if (!playerSlider || !opponentSlider)
        return;
    for (const auto& bar : {playerSlider, opponentSlider}) {
        bar->minValue = 0;
        bar->maxValue = zPos;
    }
}

void DRUpdateProgressSliders::onUpdate()
{
    if (!m_PlayerController || !m_AIController || !playerSlider || !opponentSlider)
        return;
    follow(*playerSlider, m_PlayerController->object());
    follow(*opponentSlider, m_AIController->object());
}

void DRUpdateProgressSliders::follow(ui::Slider& bar, const SceneObject& bike) const
{
    // Closes part of the gap per frame, so the bar glides. With a start at z 10, a bike at z 110
    // pulls it towards 100.
    bar.setValue(lerp(bar.value(), bike.position().z - zPosCorrectionValue, Time::delta() * sliderLerpSpeed));
}

void CarIconController::onUpdate()
{
    constexpr float opponentHandicap = 27;  // metres
    const auto place = [this](SceneObject& icon, const SceneObject& bike, float handicap) {
        // The handicap lengthens the distance that counts as full: with the flag at 400 and a
        // handicap of 27, an icon is halfway at 213.5.
        const float share = inverseLerp(0, roadController->FinishFlagDistance + handicap, bike.position().x);
        TransformExtensions::SetLocalPositionX(icon, lerp(minX, maxX, share));
    };
    place(*carPlayerIcon, *player, roadController->ObjectHandicap);
    place(*carOpponentIcon, *opponent, opponentHandicap);
}

}  // namespace pellion
