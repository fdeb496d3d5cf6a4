/*
 * Starts a ride and keeps its records. On start it reads the chosen mode, bike and way, silences
 * the listener and, outside a drag race, spawns the bike rolling but without control; a timed
 * routine then gives control and sets `gameStarted`. Each player spawn event takes control away
 * and runs that wait again. The update fades the listener up; a death stops the fade and, after a
 * delay, writes the best scores and the play count.
 */
#include "riding/run/mv_game_play_handler.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "kits/highway_vehicle/audio_source_maker.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "kits/highway_vehicle/vehicle_spawner.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/mv_morvel_properties.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

constexpr char playedCountKey[] = "TotalPlayedCount";
constexpr float recordDelay = 5;  // real seconds from a death

// Writes the higher of the two, so a stored best never drops: 300 against a stored 500 leaves 500.
void keepBest(const char* key, int score)
{
    preferences().setInt(key, std::max(score, preferences().getInt(key)));
}

}  // namespace

Ref<MV_GamePlayHandler> MV_GamePlayHandler::Instance()
{
    static Ref<MV_GamePlayHandler> cached;
    // A failed search isn't kept: the next call looks again, so asking before the handler exists
    // does no lasting harm.
    if (!cached)
        cached = findComponent<MV_GamePlayHandler>();
    return cached;
}

void MV_GamePlayHandler::onEnable()
{
    whileEnabled(scenes().activeSceneChanged, [] { audio().listenerPaused = false; });
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& spawned) { holdControl(spawned); });
    whileEnabled(MV_PlayerHandler::OnPlayerRespawned, [this] { canResetListenerVolume = true; });
    whileEnabled(MV_PlayerHandler::OnPlayerDied, [this](MV_PlayerHandler& dead, GameOverType) {
        canResetListenerVolume = false;
        start(OnGameOver(dead, recordDelay));
    });
}

void MV_GamePlayHandler::onStart()
{
    Init();
    gameplayCanvas->setEnabled(true);
    // In a drag race no bike comes from here. If no spawn event sets `player` in time, the wait
    // below ends without giving control.
    if (mainModeType != SelectedMainModeType::DRAGRACE)
        SpawnCar();
    start(WaitForGameStart());
}

void MV_GamePlayHandler::Init()
{
    // A restart during a pause reloads the scene with the clock still at 0, so it is set going
    // here.
    Time::setScale(1);
    audio().listenerVolume = 0;
    audio().listenerPaused = false;
    playSoundtrack();

    const auto game = GlobalGameManager::Instance();
    mainModeType = game->globalGameData.selectedGameMode;
    selectedCarIndex = preferences().getInt(GlobalStringsContainer::SELECTEDPLAYERPREF);
    selectedModeIndex = preferences().getInt(GlobalStringsContainer::SELECTEDMODEPREF);
    totalPlayedCount = preferences().getInt(playedCountKey);
    // A stored number outside 0 to 3 is no valid `Mode` and leaves the default, `Career`.
    if (selectedModeIndex >= 0 && selectedModeIndex <= static_cast<int>(Mode::Bomb))
        mode = static_cast<Mode>(selectedModeIndex);
    wayType = game->levelDetails->wayType;
    selectedWayIndex = static_cast<int>(wayType);
}

void MV_GamePlayHandler::playSoundtrack()
{
    const AudioClip clip = randomClip(MV_MorvelProperties::Instance().gameplayClips);
    if (!clip)
        return;
    gameplaySoundtrack = makeAudioSource(object(), "GamePlay Soundtrack",
                                         {.clip = clip, .volume = 0.35f, .loop = true, .playAtOnce = true});
    // The music bypasses the listener, so it is heard during the silent start and plays on through
    // a pause.
    gameplaySoundtrack->ignoreListenerPause = true;
    gameplaySoundtrack->ignoreListenerVolume = true;
}

void MV_GamePlayHandler::SpawnCar()
{
    const int bike = globalProgress().selectedBikeIndex;
    VehicleController& vehicle = spawnVehicle(playerCars.cars.at(bike).playerCar, spawnLocation->position(),
                                              spawnLocation->rotation(), {.controllable = false});
    player = vehicle.object();
    // Zero replaces the spawn point's rotation, so the bike faces along the axis of the velocity
    // set next: with the default speed of 20 that is about 11.4 m/s along z.
    player->setEuler(Vec3(0));
    player->get<RigidBody>()->velocity = {0, 0, minimumSpeed / 1.75f};
    if (dayOrNight == DayOrNight::Night || dayOrNight == DayOrNight::Rainy)
        vehicle.lowBeamOn = true;
}

void MV_GamePlayHandler::holdControl(MV_PlayerHandler& spawned)
{
    gameStarted = false;
    player = spawned.carController->object();
    spawned.carController->canControl = false;
    start(WaitForGameStart());
}

Routine MV_GamePlayHandler::WaitForGameStart()
{
    co_await seconds(controlDelay);
    if (!player)
        co_return;
    player->get<VehicleController>()->canControl = true;
    gameStarted = true;
}

Routine MV_GamePlayHandler::OnGameOver(Ref<MV_PlayerHandler> dead, float delay)
{
    // Real seconds pass even with the clock stopped. The score is read after them, not at the
    // moment of death.
    co_await realSeconds(delay);
    const int score = static_cast<int>(dead->score);
    if (mode == Mode::TimeAttack)
        keepBest("bestScoreTimeAttack", score);
    if (mode == Mode::Bomb)
        keepBest("bestScoreBomb", score);
    // Kept in every mode, on top of the mode's own record: a one-way `Bomb` ride of 700 competes
    // for both bests.
    keepBest(wayType == WayType::OneWay ? "bestScoreOneWay" : "bestScoreTwoWay", score);
    preferences().setInt(playedCountKey, ++totalPlayedCount);
}

void MV_GamePlayHandler::onUpdate()
{
    const auto manager = PellionGameManager::instance;
    if (paused || (manager && manager->isGameOver))
        return;
    // The step is the frame's time, so from 0 full volume takes about a second, starting half a
    // second after the scene has loaded.
    if (canResetListenerVolume && Time::sinceSceneLoad() > 0.5f)
        audio().listenerVolume = moveTowards(audio().listenerVolume, 1, Time::delta());
}

void MV_GamePlayHandler::Paused()
{
    paused = !paused;
    if (paused)
        OnPaused.raise();
    else
        OnResumed.raise();
}

void MV_GamePlayHandler::MainMenu()
{
    scenes().load(0);
}

void MV_GamePlayHandler::RestartGame()
{
    scenes().load(scenes().activeBuildIndex());
}

void EnablePlayerControlsScript::EnablePlayerControls()
{
    // A kinematic body ignores forces, so physics can't drive the bike until this is cleared.
    findComponent<MV_PlayerHandler>()->rigid->isKinematic = false;
    PellionGameManager::instance->EnableGPStartUI();
}

}  // namespace pellion
