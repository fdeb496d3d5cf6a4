#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Dresses the opponent's rider as the chosen rung's. With fewer looks than rungs, they repeat.
class ChangeOpponentMaterialsBasedOnRace final : public Behaviour {
public:
    struct OpponentMaterials {
        MaterialPtr jacketMaterial;
        MaterialPtr helmetMaterial;

        void UpdateMaterials(const OpponentMaterials& newMats);
    };

    OpponentMaterials matsToChange;  // those that the rider wears
    std::vector<OpponentMaterials> materialList;

private:
    void onStart() override;
};

}  // namespace pellion
