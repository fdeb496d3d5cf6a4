#pragma once

#include "engine/scene/behaviour.h"
#include "menus/garage/garage_ui.h"

namespace pellion {

class GarageDataAsset;

/// The highway garage: shows, selects and sells the bikes, and reveals one that was unlocked elsewhere.
class GarageManager final : public Behaviour {
public:
    /// A bike was bought with coins.
    static inline Event<> OnBikeUnlocked;

    GarageUI garageUI;
    float fillTime = 3;                       // not in use
    std::vector<Ref<SceneObject>> bikesList;  // the 3D bikes, by index

    int currentBikeIndex = 0;

    // Taken in the first frame.
    std::vector<Ref<SceneObject>> instantiatedButtons;
    GarageDataAsset* garageData = nullptr;
    std::vector<BikeModel>* bikeDataModels = nullptr;
    int totalBikes = 0;

    /// Shows and selects a bike, even a locked one.
    void BikeButtonClicked(int buttonIndex);
    /// "Left", "Right" or "UnlockBike".
    void ButtonClicked(std::string_view buttonName);
    void RefreshGarage() { BikeButtonClicked(currentBikeIndex); }

    void InitGarage();
    /// Shows the selected bike, or reveals the one that is waiting for it.
    void UpdateBikeStatus();
    void UpdateSelectedBikeImage();
    /// Ends a reveal's hold on Next, which then follows the bike shown.
    void MakeNextButtonInteractable();

private:
    void onStart() override { InitGarage(); }
    void onEnable() override { UpdateBikeStatus(); }

    void revealUnlockedBike();
    void buyShownBike();

    bool revealing_ = false;
};

}  // namespace pellion
