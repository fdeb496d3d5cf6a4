#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// While enabled, has the camera on its object draw a mesh that belongs to no object.
class SkyMesh final : public Behaviour {
public:
    struct Settings {
        MeshPtr mesh;
        MaterialPtr material;
        DrawStage cameraEvent = DrawStage::AfterOpaque;
        Vec3 position{0};
        Vec3 rotation{0};  // degrees
        Vec3 scale{1};
    };

    const Settings& settings() const { return settings_; }
    /// Takes hold at once.
    void change(Settings settings);

private:
    void onEnable() override { attach(); }
    void onDisable() override { detach(); }

    void attach();
    void detach();

    Settings settings_;
};

}  // namespace pellion
