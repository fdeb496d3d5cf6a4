/*
 * Turns the bikes of the garage into the list of player cars. A table gives the weakest and
 * strongest figures and the looks of each bike; the bike's stats place it between the two. Each
 * entry carries a function that builds the bike on a given root, and the same figures go to the
 * list and to that function, so both agree. Building starts with the vehicle controller, which the
 * rig reads from the body, and ends with the collision controller, which needs parts of the rig.
 */
#include "content/bike/player_bikes.h"

#include "bike/controls/wheelie_gas.h"
#include "bike/rig/impact_feedback.h"
#include "content/bike/bike_rig.h"
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/json.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/player/collision_controller.h"
#include "riding/player/mv_player_handler.h"
#include "riding/ride_layers.h"
#include "riding/road/mv_road_pooling.h"

namespace pellion {
namespace {

struct Performance {
    float maxSpeed = 0;      // km/h
    float acceleration = 0;  // m/s²
    float maxHandling = 0;   // m/s sideways
    float maxBraking = 0;    // m/s²

    void fields(Fields& field)
    {
        // The last two numbers of each line are the lowest and highest value for the field, in the
        // units noted above.
        field("maxSpeed", maxSpeed, 100, 450);
        field("acceleration", acceleration, 1, 50);
        field("maxHandling", maxHandling, 1, 20);
        field("maxBraking", maxBraking, 1, 50);
    }
};

// One pair of extremes serves the whole garage, while `cars` is matched to the garage by position.
struct BikeTable {
    Performance weakest;
    Performance strongest;
    std::vector<BikeLooks> cars;

    void fields(Fields& field)
    {
        field("weakest", weakest);
        field("strongest", strongest);
        field("cars", cars);
    }

    Performance performanceOf(const BikeModel& bike) const
    {
        const auto pick = [this](float Performance::*figure, int stat, int maxStat) {
            // With 200 for the weakest and 300 for the strongest, a stat of 3 out of 4 gives 275.
            // Without the casts the division would drop its fraction and give 0 for a stat below
            // its maximum. The maximum must not be 0.
            return lerp(weakest.*figure, strongest.*figure, static_cast<float>(stat) / static_cast<float>(maxStat));
        };
        // Power sets both top speed and acceleration. The order has to follow the fields of
        // Performance: they are all floats, so a swap would still compile.
        return {pick(&Performance::maxSpeed, bike.currentPower, bike.maxPower),
                pick(&Performance::acceleration, bike.currentPower, bike.maxPower),
                pick(&Performance::maxHandling, bike.handling, bike.maxHandling),
                pick(&Performance::maxBraking, bike.braking, bike.maxBraking)};
    }
};

void addVehicle(SceneObject& root, const Performance& performance)
{
    auto& body = root.add<RigidBody>();
    body.mass = 220;

    auto& vehicle = root.add<VehicleController>();
    vehicle.maximumSpeed = performance.maxSpeed;
    vehicle.acceleration = performance.acceleration;
    vehicle.sidewaysSpeed = performance.maxHandling;
    vehicle.brakeStrength = performance.maxBraking;
    // Looked up once, while the bike is built, so the road has to be in the scene by then to
    // count.
    vehicle.roadPresent = static_cast<bool>(findComponent<MV_RoadPooling>());
    vehicle.centerOfMass = root.addChild("centerOfMass", {0, 0.5f, 0});
    root.add<ReduceSteerDuringWheelie>();
}

Collider& addHull(SceneObject& root)
{
    SceneObject& hull = root.addChild("hull");
    // The root has this tag as well, so a check on either the body or its collider finds the
    // player.
    hull.tag = GlobalStringsContainer::PLAYERTAG;
    hull.setLayer(layerNamed(ride_layers::vehicle));

    // Slimmer than the handlebar: a gap that looks just wide enough is.
    auto& box = hull.add<BoxCollider>(Vec3(0.55f, 1.2f, 2), Vec3(0, 0.75f, 0));
    // With no friction of its own the hull slides along what it touches instead of being gripped
    // by it. The box reaches from 0.15 to 1.35 m above the root.
    box.friction = 0;
    return box;
}

void addImpactFeedback(SceneObject& root)
{
    SceneObject& holder = root.addChild("impacts", {0, 0.9f, 0});
    auto& sparks = holder.add<ParticleEmitter>(particles::sparks());
    // Enabling the bike must not throw sparks; they wait until they are played.
    sparks.playsWhenEnabled = false;
    sparks.style.followsObject = true;
    sparks.style.direction = {0, 1, 0.3f};
    sparks.style.coneAngle = 75;

    auto& feedback = root.add<ImpactFeedback>();
    feedback.sparks = sparks;
    feedback.source = holder.add<AudioSource>();
    feedback.scrapeSound = AudioClip("road/guard_rail_hit");
    feedback.crashSound = AudioClip("road/crash");
}

void buildPlayerBike(SceneObject& root, const BikeLooks& looks, const Performance& performance)
{
    root.tag = GlobalStringsContainer::PLAYERTAG;
    // Has to come before addBikeRig, which fetches the vehicle controller from this object without
    // a test.
    addVehicle(root, performance);
    addImpactFeedback(root);

    // After everything on the bike that listens for the spawn, and before the rig leaves the body.
    auto& rules = root.add<MV_PlayerHandler>();
    rules.runOrder = bikeRigRunOrder - 1;
    rules.rearBumpGap = 2.6f;  // the shortest car's back is met about 3 m from its middle

    // The model and the crash figure exist from here on, and the collision controller below needs
    // both.
    const BikeRig rig = addBikeRig(root, looks);
    auto& crashes = root.add<CollisionController>();
    crashes.collisionCollider = addHull(root);
    crashes.bikeModel = rig.model;
    crashes.deadAnimation = rig.crashFigure;
}

}  // namespace

MV_PlayerCars loadPlayerCars()
{
    const auto& garage = game().garageData.bikes;
    BikeTable table;
    // The count is checked as part of the reading, because the loop below uses the garage's index
    // for `cars` too. The check does not cover the order, so the table has to list the bikes as
    // the garage does.
    readTable("MV_Assets/MV_PlayerCars.json", [&](Fields& field) {
        table.fields(field);
        field.require(table.cars.size() == garage.size(), "cars", "must have one entry for each bike of the garage");
    });

    MV_PlayerCars list;
    for (std::size_t i = 0; i < garage.size(); ++i) {
        const BikeModel& bike = garage[i];
        // Worked out from the stats as they are now; a later upgrade shows in these figures after
        // the list is loaded again.
        const Performance performance = table.performanceOf(bike);
        // Holds its own copies of the looks and the figures, since the table is gone once this
        // function returns and the bike may be built later.
        const auto build = [looks = table.cars[i], performance](SceneObject& root) {
            buildPlayerBike(root, looks, performance);
        };
        list.cars.push_back({.playerCar = {bike.bikeName, build},
                             .maxSpeed = performance.maxSpeed,
                             .maxHandling = performance.maxHandling,
                             .maxBraking = performance.maxBraking,
                             .unlocked = bike.unlocked,
                             .price = bike.bikePrice});
    }
    return list;
}

}  // namespace pellion
