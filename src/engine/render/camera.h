#pragma once

#include "engine/base/event.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace pellion {

/// A part of the picture, from 0 to 1, measured from the bottom left corner.
struct Viewport {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
};

/// The moments of a camera's picture at which an `ExtraDraw` can join.
enum class DrawStage { BeforeOpaque, AfterOpaque, AfterBlended };

/// A mesh that belongs to no object, drawn by one camera.
struct ExtraDraw {
    std::string name;
    DrawStage stage = DrawStage::AfterOpaque;
    MeshPtr mesh;
    MaterialPtr material;
    Mat4 transform{1};
};

/// Looks along its object's +z, and draws while it is running.
class Camera final : public Component {
public:
    /// What lies behind the camera's own objects: `Nothing` keeps what earlier cameras drew.
    enum class Clear { Sky, Color, Nothing };

    float fieldOfView = 60;      // degrees, from bottom to top
    float orthographicSize = 0;  // metres from the middle to the top; 0 draws in perspective
    float nearPlane = 0.1f;      // metres
    float farPlane = 1000;
    int depth = 0;  // lower draws first
    Viewport viewport;
    LayerMask layers = allLayers;
    Clear clear = Clear::Sky;
    Color background = colors::black;
    bool aboveInterface = false;  // draws after the overlay
    Ref<SceneObject> mountedOn;   // what it copies its position from, if anything: keeps it steady far from the origin
    TexturePtr target;            // from `Texture::target`; none draws on the screen

    /// When set, only materials that have a value of this name are drawn, and with `replacementShader`.
    std::string replacedProperty;
    Shader replacementShader = Shader::Glow;

    std::vector<ExtraDraw> extraDraws;

    // Raised only when a picture is really drawn, so nothing that play depends on belongs in them.
    Event<> beforeDrawing;
    Event<> afterDrawing;  // the place for `copyPicture`

    /// The running camera tagged "MainCamera"; failing that, the first to draw on the screen. May be empty.
    static Ref<Camera> main();

    /// Width over height.
    float aspect() const;
    Mat4 projection() const;

    /// x and y run from 0 to 1 across the camera's picture, from the bottom left; z is the distance ahead in metres.
    /// Behind the camera z is negative, and x and y are mirrored.
    Vec3 worldToViewport(Vec3 point) const;

    /// The same in pixels of the screen, from its bottom left corner.
    Vec3 worldToScreen(Vec3 point) const;

    /// The pixels that the camera draws on.
    gpu::Area area() const;

private:
    void onEnable() override;
    void onDisable() override;

    /// Half the width and height of what is seen at a distance.
    Vec2 reachAt(float distance) const;
};

}  // namespace pellion
