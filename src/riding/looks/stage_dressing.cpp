/*
 * Applies the mood's dressing to the atmosphere and to two materials found by name, then adds the
 * surroundings. It reads the run manager's light settings and stage type, so both must be settled
 * before onStart.
 */
#include "riding/looks/stage_dressing.h"

#include "core/global_game_manager.h"
#include "engine/render/atmosphere.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void StageDressing::onStart()
{
    const PellionGameManager& manager = *PellionGameManager::instance;
    const MoodDressing& dressing = manager.GetSceneLightSettings().dressing;
    atmosphere().streetLamps = dressing.streetLamps;
    Material::named("facades")->setColor(property::emissionColor, (colors::white * dressing.windowGlow).withAlpha(1));

    Material& road = *Material::named("road");
    road.setColor(property::asphaltColor, dressing.asphalt);
    road.setColor(property::dustColor, dressing.dust);
    road.setNumber(property::wetness, dressing.wetness);
    road.setNumber(property::twoWay, game().IsTwoWayMode() ? 1 : 0);

    // The list must follow the numeric order of the stage types.
    instantiate(surroundings.at(static_cast<std::size_t>(manager.currentStageType)), object());
}

}  // namespace pellion
