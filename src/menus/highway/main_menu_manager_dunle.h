#pragma once

#include "engine/scene/behaviour.h"
#include "menus/highway/main_menu_ui.h"

namespace pellion {

/// Leads through the highway menu's screens to a ride, and afterwards opens the screen that its outcome calls for.
/// The screens themselves store the player's choices.
class MainMenuManagerDunle final : public Behaviour {
public:
    /// The first one created; empty outside the menu scene.
    static inline Ref<MainMenuManagerDunle> instance;
    /// 1 once the menu has been opened in this run.
    static inline int MainMenuLoadedCount = 0;

    MainMenuUI mainMenuUI;
    bool startGameBasedOnTap = false;  // leaves the tap-to-start image up

    // Taken in the first frame.
    Vec3 garageDefaultPosition{0};
    Quat garageDefaultRotation{1, 0, 0, 0};
    Vec3 defaultCameraPosition{0};
    Quat defaultCameraRotation{1, 0, 0, 0};

    /// Takes one step through the screens, such as "Garage", "GarageNext" or "EnvBack". Other names do nothing.
    void ButtonClicked(std::string_view buttonName);

    /// Shows the coin balance.
    void RefreshHUD();
    void RefreshGarage();
    void EnableAllCanvases(bool enable);

    void ShowMainMenu();
    /// Not while a ride's result is waiting to be shown.
    void EnableMainMenu();
    void ShowXpLevels();
    /// Hides the tap-to-start image.
    void StartGame();
    /// Starts the ride.
    void LoadingGamePlay();

    void ResetGaragePositionAndRotation();
    Routine MoveCameraRoutine(Vec3 position, Quat rotation);
    void ChangeCameraXRectTo(float x);

    // The order of the levels is fixed.
    void SwapLevels(int /*toSwap*/, int /*swapWith*/) {}
    void SwapLevelsManually() {}

    /// Whether the last ride is still marked as completed or failed.
    static bool hasRideResult();

private:
    void onCreate() override;
    void onStart() override;

    void InitMainMenu();
    void wireButtons();
    void openFirstScreen();
    void moveCameraToGarage();
    void openGarage();
    void openXpScreen();
    /// From the main menu straight to the screen that follows the mode screen.
    void skipToModeChoices();
    void showDailyRewards();
};

}  // namespace pellion
