/*
 * Controls the police sounds of a ride. One behaviour gathers the siren and radio sources whenever
 * a player spawns, and mutes or unmutes them with the siren toggle. The other runs a repeating
 * timer for radio calls and drops it while the game is paused.
 */
#include "bike/sound/police_sounds.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/controls/toggle.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void ToggleCopSounds::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& player) { takeSources(player.object()); });
}

void ToggleCopSounds::onStart()
{
    const auto toggle = PellionGameManager::instance->gameplayUI.sirenUI->get<ui::Toggle>();
    toggle->onValueChanged.add(*this, [this](bool isOn) { EnableSounds(isOn); });
}

void ToggleCopSounds::takeSources(const SceneObject& bike)
{
    // Replaces the source of any earlier bike. It may be null, which EnableSounds allows for.
    siren_ = bike.get<AudioSource>();
    if (const auto sound = SoundManager::Instance())
        radio_ = sound->audioSourceObjects.policeRadioAudioSource;
    // Has to follow both assignments, or the new sources would miss the muting.
    EnableSounds(false);
}

void ToggleCopSounds::EnableSounds(bool isOn)
{
    for (const auto& source : {siren_, radio_}) {
        if (source)
            source->mute = !isOn;
    }
}

void PoliceRadioScript::onEnable()
{
    whileEnabled(PellionGameManager::OnGamePaused, [this](bool paused) { setSilent(paused); });
}

void PoliceRadioScript::onStart()
{
    setSilent(false);
}

void PoliceRadioScript::setSilent(bool silent)
{
    constexpr float interval = 20;  // scaled seconds
    // Also done before starting, so that two timers never run side by side. A pause after 15 s
    // discards those 15 s, and the next call comes 20 s after the game resumes.
    cancelCalls();
    if (!silent)
        callEvery("PlayRandomRadioSound", interval, interval, [this] { PlayRandomRadioSound(); });
}

void PoliceRadioScript::PlayRandomRadioSound()
{
    if (const auto sound = SoundManager::Instance())
        sound->PlayRandomCopRadioSound();
}

}  // namespace pellion
