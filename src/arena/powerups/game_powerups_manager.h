#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class GenericPowerup;

/// Now and then lays a power-up on a free point of path "0".
class GamePowerupsManager final : public Behaviour {
public:
    static inline Ref<GamePowerupsManager> instance;

    std::vector<Template> powerups;

    std::vector<Ref<GenericPowerup>> allSpawnedPowerups;

    void spawnARandomPowerupAtRandomPosition();
    /// True when the point is free.
    bool checkPositionClashOfPowerup(Vec3 samplePos) const;
    void powerUpHasBeenUsed(GenericPowerup& powerUp);

private:
    void onCreate() override;
    void onStart() override;
};

}  // namespace pellion
