#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class CarInfo;

namespace ui {
class Button;
class Text;
}  // namespace ui

struct PlayerCarHolder {
    static inline int Id = 0;  // the place in the selector's set
};

/// Shows drag racers one at a time, with their figures.
class CarSelector final : public Behaviour {
public:
    static constexpr char raceScene[] = "Demo";

    Ref<SceneObject> carSet;  // each child is made from a template, and has a `CarInfo`
    Ref<SceneObject> carPosition;
    Ref<SceneObject> car;  // the copy on show
    Ref<ui::Button> previousCar;
    Ref<ui::Button> nextCar;
    Ref<ui::Text> NameText;
    Ref<ui::Text> MaxSpeedText;
    Ref<ui::Text> AccelerationText;
    Ref<ui::Text> GearRetentionText;
    Ref<ui::Text> PowerText;
    Ref<ui::Text> NitroPowerText;
    Ref<ui::Text> MassText;
    Ref<ui::Text> BrakingText;

    /// An index outside the set keeps the car that is shown.
    void Load(int index);
    void CheckButtons();
    void NextCar() { Load(PlayerCarHolder::Id + 1); }
    void PreviousCar() { Load(PlayerCarHolder::Id - 1); }
    void StartRace();

    // The renderer has two qualities, so the upper two are the same.
    void LowS();
    void NormS();
    void HighS();

private:
    void onStart() override;
    void onUpdate() override;

    void showFigures(const CarInfo& info);
};

}  // namespace pellion
