#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"
#include "riding/run/mv_player_cars.h"

namespace pellion {

class AudioSource;
class MV_PlayerHandler;

namespace ui {
class Canvas;
}

/// Puts the player's bike on the road, and hands over control after a rolling start.
class MV_GamePlayHandler final : public Behaviour {
public:
    enum class DayOrNight { Day, Night, Rainy, Snowy };
    enum class Mode { Career, Endless, TimeAttack, Bomb };

    static constexpr float controlDelay = 4;  // seconds from a spawn

    static inline Event<> OnPaused;
    static inline Event<> OnResumed;

    MV_PlayerCars playerCars;
    DayOrNight dayOrNight = DayOrNight::Day;  // `Night` and `Rainy` switch the bike's lights on
    float minimumSpeed = 20;                  // the bike sets off at this / 1.75 m/s
    Ref<SceneObject> spawnLocation;
    Ref<ui::Canvas> gameplayCanvas;
    Ref<ui::Canvas> gameoverCanvas;

    SelectedMainModeType mainModeType = SelectedMainModeType::CAREER;
    Mode mode = Mode::Career;  // from a preference that no screen writes; not the riding mode
    WayType wayType = WayType::OneWay;
    int selectedCarIndex = 0;
    int selectedModeIndex = 0;
    int selectedWayIndex = 0;
    int totalPlayedCount = 0;

    Ref<SceneObject> player;
    Ref<AudioSource> gameplaySoundtrack;
    bool gameStarted = false;  // scoring and traffic wait for it
    bool paused = false;
    bool canResetListenerVolume = true;

    /// Empty outside the gameplay scene.
    static Ref<MV_GamePlayHandler> Instance();

    void SetPaused(bool isPaused) { paused = isPaused; }
    /// Flips `paused` and says so.
    void Paused();
    void MainMenu();
    void RestartGame();

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    void Init();
    void playSoundtrack();
    void SpawnCar();
    void holdControl(MV_PlayerHandler& spawned);
    Routine WaitForGameStart();
    Routine OnGameOver(Ref<MV_PlayerHandler> dead, float delay);
};

/// For the end of the start countdown.
class EnablePlayerControlsScript final : public Behaviour {
public:
    void EnablePlayerControls();
};

}  // namespace pellion
