/*
 * Points out one traffic car at a time that a career mission asks for. onStart matches the car's
 * kind against the level's missions, and onEnable tries again each time the car comes back.
 * Whichever car finds the pool's shared totalProminentCars at 0 takes the mark; the others keep
 * theirs hidden. A repeated check removes the marks of a finished mission, and onDisable frees the
 * place once the marked car has been overtaken.
 */
#include "riding/traffic/make_traffic_car_prominent_script.h"

#include "core/global_game_manager.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"
#include "riding/traffic/mv_traffic_car.h"
#include "riding/traffic/mv_traffic_pooling.h"

namespace pellion {
namespace {

constexpr float checkPeriod = 2;      // seconds
constexpr float leftBehindFrom = 10;  // metres

// The mission has to name this kind of vehicle and also be about passing or chasing cars; a
// distance goal, for one, marks nothing.
bool asksFor(const MissionToComplete& mission, VEHICLETYPE kind)
{
    using enum MissionObjectiveType;
    const MissionObjectiveType objective = mission.missionObjectiveType;
    return mission.requiresSpecificVehicle && mission.requiredVehicleType == kind &&
           (objective == OVERTAKECARS || objective == NEARMISS || objective == WHEELIEOVERTAKE || objective == CHASE);
}

}  // namespace

void MakeTrafficCarProminentScript::onStart()
{
    if (globalProgress().selectedGameMode != SelectedMainModeType::CAREER)
        return;

    for (const MissionToComplete& mission : game().levelDetails->totalMissions) {
        if (!asksFor(mission, vehicleType))
            continue;
        // Shares ownership of the whole level while pointing at one of its missions, so the
        // mission outlives any change of level. If several match, the last one stays.
        missionToComplete = {game().levelDetails, &mission};
        requiredType = vehicleType;
        markIfWanted();
    }
    callEvery("CheckIfOverTaken", checkPeriod, checkPeriod, [this] { CheckIfOverTaken(); });
}

void MakeTrafficCarProminentScript::onEnable()
{
    if (missionToComplete)
        markIfWanted();
}

// Needs missionToComplete, which both callers make sure of. The marks are made only once, then
// switched on and off as the car is reused.
void MakeTrafficCarProminentScript::markIfWanted()
{
    int& markedCars = MV_TrafficPooling::Instance()->totalProminentCars;
    if (markedCars == 0 && !missionToComplete->isComplete()) {
        ++markedCars;
        isArrowActive = true;
        if (marks_.empty())
            attachMarks();
    }
    // A car that lost its place to another keeps its marks for next time, but must not mislead the player.
    for (const auto& made : marks_)
        made->setActive(isArrowActive);
}

void MakeTrafficCarProminentScript::attachMarks()
{
    const auto attach = [this](const Template& recipe, Vec3 position) {
        if (recipe)
            marks_.push_back(instantiate(recipe, object(), [&](SceneObject& made) { made.setPosition(position); }));
    };
    const StageDataAsset& stage = game().stageData;
    const Bounds body = object().get<MV_TrafficCar>()->bodyCollider->bounds();
    // Puts the arrow above the roof: a body 1.6 metres high has its roof 0.8 above the centre, and
    // the arrow goes 1.2 above it.
    attach(stage.arrowTemplate, body.center() + worldUp * (body.size().y - 0.4f));
    attach(stage.carGlowParticles, body.center() - worldUp * 0.5f);
    attach(stage.trafficDespawner, object().position());
}

void MakeTrafficCarProminentScript::CheckIfOverTaken()
{
    if (missionToComplete && missionToComplete->isComplete()) {
        // Emptying the list in the same step keeps markIfWanted from touching destroyed objects.
        for (const auto& made : std::exchange(marks_, {}))
            made->destroy();
    }

    if (requiredType == VEHICLETYPE::NONE || !PellionGameManager::instance)
        return;
    const auto player = PellionGameManager::instance->GetPlayer();
    if (player && glm::distance(player->object().position(), object().position()) > leftBehindFrom)
        overTaken = false;
}

// A marked car that was not overtaken keeps its place while it is disabled, so no other car takes
// over the mark.
void MakeTrafficCarProminentScript::onDisable()
{
    if (!isArrowActive || !overTaken)
        return;
    if (const auto pool = MV_TrafficPooling::Instance()) {
        pool->totalProminentCars = 0;
        isArrowActive = false;
    }
}

}  // namespace pellion
