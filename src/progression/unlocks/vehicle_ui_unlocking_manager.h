#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// After a match, puts the next arena bike on sale when the profile has earned it.
class VehicleUIUnlockingManager final : public Behaviour {
public:
    static inline Ref<VehicleUIUnlockingManager> instance;

    Ref<ui::Text> bikeNameText;
    Ref<ui::Text> whereText;  // when the bike can be bought
    Ref<ui::Image> BikeImage;

    /// True when a bike became available; its name, picture and the level it is sold from are then filled in.
    bool UnlockThisVehicle();

private:
    void onCreate() override { instance = this; }
};

}  // namespace pellion
