#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/color_grading.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/program.h"

namespace pellion {
class Light;
}

namespace pellion::shading {

struct Lights {
    const Light* sun = nullptr;
    const Light* spot = nullptr;
};

/// Turns materials into shader programs and their inputs, for one camera's picture.
class SurfacePainter {
public:
    SurfacePainter(const DrawList& list, Lights lights);

    void draw(const DrawItem& item);

    /// Fills what no opaque surface has covered.
    void drawSky();

    /// What the sky shows below the horizon when fog hides all of it there. Then it is drawn only above the horizon,
    /// and the camera's clear colour must be this.
    std::optional<Vec3> hazeBelowHorizon() const;

private:
    gpu::Program& use(Shader shader, unsigned features);
    void setView(gpu::Program& program) const;
    void setLighting(gpu::Program& program) const;
    void setPlacement(gpu::Program& program, const DrawItem& item) const;
    void setHaze(gpu::Program& program, const Material& material) const;
    unsigned featuresOf(const Material& material, Shader shader) const;

    const DrawList& list_;
    const Atmosphere& air_;
    Lights lights_;
    Mat4 viewProjection_;
    Grade grade_;
    bool upsideDown_;  // textures hold their top row first
    std::vector<const gpu::Program*> prepared_;
    int trianglesAtLastFlush_;  // in the whole picture, which other cameras may have begun
    int nextFlush_;             // triangles after the last flush
};

}  // namespace pellion::shading
