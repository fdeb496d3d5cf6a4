/*
 * Copies an arena's light, sky and fog into the shared atmosphere on each enabling, so the arena
 * enabled last sets the look.
 */
#include "arena/loading/arena_settings.h"

#include "engine/render/atmosphere.h"

namespace pellion {

void ArenaSettings::onEnable()
{
    const bool isFlat = ambientMode == AmbientMode::Flat;
    Atmosphere& air = atmosphere();
    air.ambientSky = skyColour;
    // `equatorColour` and `floorColour` count only in `Gradient` mode.
    air.ambientEquator = isFlat ? skyColour : equatorColour;
    air.ambientGround = isFlat ? skyColour : floorColour;
    air.sky = skyBox;
    air.fogColor = fogColour;
    air.fogDensity = fogDensity;
}

}  // namespace pellion
