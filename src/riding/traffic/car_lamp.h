#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class MeshRenderer;

/// A lamp of a traffic car: the glowing meshes on and under its object. It lights nothing around it.
class CarLamp final : public Component {
public:
    static constexpr float dimmestDrawn = 0.02f;

    float intensity() const { return intensity_; }
    /// 0 is dark, 1 is fully lit.
    void setIntensity(float intensity);

private:
    void onCreate() override;

    std::vector<Ref<MeshRenderer>> glows_;
    float intensity_ = 0;
};

/// Flashes the two roof lamps of a police or fire vehicle in turn.
class Beacons final : public Behaviour {
public:
    Ref<CarLamp> left;
    Ref<CarLamp> right;
    float period = 0.6f;  // seconds

private:
    void onUpdate() override;
};

}  // namespace pellion
