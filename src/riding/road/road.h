#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class Material;
class MeshRenderer;

/// One patch of the highway. In its first frame it shows the variant and the street lights that suit the mood.
class Road final : public Behaviour {
public:
    bool useNightPatchForRainyMode = false;  // and in fog
    bool useNightPatchForEveningMode = false;
    bool useSeperateEveningPatch = false;
    bool useRandomProbability = true;
    int minimumSpawnCount = 1;

    Ref<SceneObject> dayPatch;
    Ref<SceneObject> nightPatch;
    Ref<SceneObject> eveningPatch;
    std::vector<Ref<SceneObject>> lightPoles;
    Ref<MeshRenderer> roadMesh;                 // gives the patch its length
    std::vector<Ref<MeshRenderer>> roadMeshes;  // those that can turn wet
    std::shared_ptr<Material> roadOriginalMaterial;

    void EnableNightObjects(bool enable);
    void EnableEveningObjects();
    void ChangeRoadToWet();

private:
    void onStart() override;
};

}  // namespace pellion
