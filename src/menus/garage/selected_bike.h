#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

void showOnlyBike(const std::vector<Ref<SceneObject>>& bikes, int index);

/// Shows the selected 3D bike alone, in its first frame and when the daily reward brings another.
class EnableSelectedBike final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> bikes;  // by index
    int totalBikes = 0;                   // taken in the first frame

    void EnableCurrentBike();
    void EnableCurrentBike(int newUnlockedBikeIndex) { showOnlyBike(bikes, newUnlockedBikeIndex); }

private:
    void onStart() override;
    void onEnable() override;
};

/// Shows the selected 3D bike each time that it is shown itself, and hides none.
class EnableBikeBasedOnSelectedBikeIndex final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> bikesList;  // by index

private:
    void onEnable() override;
};

}  // namespace pellion
