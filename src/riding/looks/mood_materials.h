#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

// Each of these changes shared materials to suit the mood, in its first frame and for good.

namespace pellion {

struct BikeMirrorSettings;

struct MaterialSettings {
    MaterialPtr materialToChange;
    MaterialPtr dayMaterial;
    MaterialPtr eveningRoadMaterial;
    MaterialPtr nightRoadMat;  // also in fog and rain
};

class ChangeRoadMaterialBasedOnMode final : public Behaviour {
public:
    std::vector<MaterialSettings> matSettings;

private:
    void onStart() override;
};

/// Gives the stage's car materials the shader of one of these two.
class UpdateCarShaderBasedOnMode final : public Behaviour {
public:
    MaterialPtr mobileDiffuse;    // in sunshine
    MaterialPtr unlitTextureMat;  // otherwise

private:
    void onStart() override;
};

class UpdateBikeMirrorsBasedOnMode final : public Behaviour {
public:
    void UpdateShader(const BikeMirrorSettings& settings);

private:
    void onStart() override;
};

}  // namespace pellion
