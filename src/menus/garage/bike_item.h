#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

namespace pellion {

struct BikeModel;

/// One bike's button in the garage.
class BikeItem final : public Behaviour {
public:
    Ref<ui::Image> bikeImage;
    Ref<ui::Image> bikeLockImage;
    Ref<ui::Image> selectedImage;
    std::vector<ui::Sprite> bikePictures;  // by bike, since one template serves them all

    void SetBikeUI(const BikeModel& bikeModel);
    void EnableSelectedImage(bool enable) { selectedImage->object().setActive(enable); }
};

}  // namespace pellion
