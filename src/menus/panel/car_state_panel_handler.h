#pragma once

#include "engine/scene/behaviour.h"

#include <array>

namespace pellion {

namespace ui {
class Image;
class Text;
}  // namespace ui

struct CarModelController;

/// The garage's card of a bike's stats.
class CarStatePanelHandler final : public Behaviour {
public:
    std::array<int, 5> maxNumbers{100, 100, 100, 100, 100};  // the first is the scale of every bar
    Ref<ui::Text> carName;
    Ref<ui::Text> LivesText;
    Ref<ui::Image> powerSprite;
    Ref<ui::Image> durabilitySprite;
    Ref<ui::Image> speedSprite;
    Ref<ui::Image> nitroSprite;
    Ref<ui::Image> handlingSprite;

    void populateDialsAndNumbers(CarModelController& bike);
};

}  // namespace pellion
