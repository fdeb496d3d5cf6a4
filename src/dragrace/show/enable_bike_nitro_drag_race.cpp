/*
 * Starts the nitro's sound and flames on the button event and ends them from the update. The spawn
 * event binds this to the player's bike, and until then the button has no effect.
 */
#include "dragrace/show/enable_bike_nitro_drag_race.h"

#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_emitter.h"

namespace pellion {

void EnableBikeNitroDragRace::onEnable()
{
    whileEnabled(DragRaceController::NosButtonPressedEvent, [this](bool enable) { EnableNos(enable); });
    whileEnabled(CarControllerPlayer::DragRacePlayerSpawnedEvent,
                 [this](CarControllerPlayer& bike) { GetPlayer(bike); });
}

void EnableBikeNitroDragRace::GetPlayer(CarControllerPlayer& player)
{
    // The event reaches this component on either bike. Only the one beneath the player's object
    // takes the controller, and the null checks elsewhere keep the other idle.
    if (object().isUnder(player.object()))
        m_playerController = player;
}

void EnableBikeNitroDragRace::EnableNos(bool enable)
{
    if (!m_playerController)
        return;
    // Switching off only lowers the flag here; the sound and flames are left to `EndNitro`, which
    // `onUpdate` calls.
    nitroOn = enable;
    if (!enable)
        return;
    if (nitroSource)
        nitroSource->play();
    showFlames(true);
}

void EnableBikeNitroDragRace::EndNitro()
{
    if (nitroSource)
        nitroSource->stop();
    showFlames(false);
}

void EnableBikeNitroDragRace::onUpdate()
{
    if (m_playerController && m_playerController->IsNitroOn() && !nitroOn)
        EndNitro();
}

void EnableBikeNitroDragRace::showFlames(bool shown)
{
    for (const auto& flames : nitroParticles) {
        if (flames)
            flames->object().setActive(shown);
    }
}

}  // namespace pellion
