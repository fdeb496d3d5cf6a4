#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class MeshRenderer;
struct BikeModel;

/// On a garage bike: lights the stage's neon in the bike's colour each time that it is shown.
class BikeGarageObject final : public Behaviour {
public:
    MaterialPtr neonMaterial;  // not in use: the stage data lists the neon
    MaterialPtr bikeBodyMaterial;

private:
    void onEnable() override;
};

/// On the mesh of a bike's body: repaints it.
class Bike3dModel final : public Behaviour {
public:
    int bodyMaterialIndex = 0;

    // Taken when created.
    Ref<MeshRenderer> m_MeshRenderer;
    MaterialPtr bodyMaterial;

    /// To the bike's default colour, if that can be read.
    void SetBikeColor(const BikeModel& bikeModel);

private:
    void onCreate() override;
};

}  // namespace pellion
