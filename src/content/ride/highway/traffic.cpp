#include "content/ride/highway/traffic.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/flare.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "kits/pool/object_pool.h"
#include "riding/looks/car_shadow_object.h"
#include "riding/traffic/car_lamp.h"
#include "riding/traffic/make_traffic_car_prominent_script.h"
#include "riding/traffic/mv_traffic_car.h"
#include "riding/traffic/mv_traffic_pooling.h"
#include "riding/traffic/pass_by_sound.h"
#include "riding/traffic/traffic_car_dipper.h"

#include <array>

namespace pellion {
namespace {

struct CarKind {
    VEHICLETYPE type;
    const char* model;
    int copies;
    float speed;  // m/s; drag and the following distance leave a car about 0.6 of it
    float mass;   // kg
};

// Twenty cars: those that the pool keeps out, and enough idle ones for a wall when a mission takes a kind away.
constexpr CarKind carKinds[] = {
    {VEHICLETYPE::CAR, "car", 4, 20, 1300},
    {VEHICLETYPE::VAN, "van", 2, 19, 2200},
    {VEHICLETYPE::TAXI, "taxi", 2, 21, 1500},
    {VEHICLETYPE::BUS, "bus", 2, 17, 9000},
    {VEHICLETYPE::SPORTSCAR, "sportscar", 3, 23, 1300},
    {VEHICLETYPE::POLICECAR, "policecar", 1, 22, 1600},
    {VEHICLETYPE::PICKUP, "pickup", 3, 20, 2000},
    {VEHICLETYPE::FIRETRUCK, "firetruck", 1, 18, 9000},
    {VEHICLETYPE::GANGSTERCAR, "gangstercar", 1, 22, 1900},
    {VEHICLETYPE::POLICEVAN, "policevan", 1, 20, 2600},
};

constexpr float laneMiddles[] = {-5.25f, -1.75f, 1.75f, 5.25f};

constexpr std::array paints = {0xe8352c, 0x2f7df0, 0xf4f6f8, 0x28b868, 0xff8a1c,
                               0x8a5cf0, 0x18b8d8, 0xb8c0cc, 0xf05c9c};

constexpr float widthWithoutMirrors = 0.88f;  // share of the model's
constexpr float wheelsDrawnWithin = 170;      // metres

void paintAtRandom(SceneObject& model)
{
    const MaterialPtr paint = Material::named("paint")->copy();
    paint->setColor(property::color, Color::hex(paints.at(effectsRandom().range(0, std::ssize(paints)))));
    replaceMaterial(model, "paint", paint);
}

/// A glare that distance does not shrink, so that a car shows from far away in the dark and in fog.
Ref<CarLamp> addGlare(SceneObject& model, Vec3 position, Color color, float leastAngle)
{
    SceneObject& object = model.addChild("glare", position);
    object.setLocalEuler({0, position.z > 0 ? 0 : 180, 0});
    auto& flare = object.add<Flare>(color, 0.5f);
    flare.leastAngle = leastAngle;
    flare.directed = true;
    return object.add<CarLamp>();
}

void addLamps(SceneObject& model, const Bounds& body, MV_TrafficCar& car)
{
    const auto lamp = [&](const char* name) -> Ref<CarLamp> { return model.descendant(name).add<CarLamp>(); };
    car.headLights = {lamp("headLights")};
    car.brakeLights = {lamp("brakeLights")};
    car.signalLights = {lamp("leftSignal"), lamp("rightSignal")};

    const float frontHeight = car.headLights.front()->object().localPosition().y;
    const float rearHeight = car.brakeLights.front()->object().localPosition().y;
    for (const float x : {0.62f * body.min.x, 0.62f * body.max.x}) {
        car.headLights.push_back(addGlare(model, {x, frontHeight, body.max.z + 0.1f}, Color::hex(0xfff0cc), 2.6f));
        car.brakeLights.push_back(addGlare(model, {x, rearHeight, body.min.z - 0.1f}, Color::hex(0xff2818), 1.3f));
    }

    if (model.findDescendant("beaconLeft")) {
        auto& beacons = model.add<Beacons>();
        beacons.left = lamp("beaconLeft");
        beacons.right = lamp("beaconRight");
    }
}

void addPassBySound(SceneObject& root)
{
    auto& source = root.addChild("passBy", worldUp).add<AudioSource>(AudioClip("road/pass_by"));
    source.spatialBlend = 1;
    source.minDistance = 5;
    source.maxDistance = 30;
    source.dopplerLevel = 0;  // the clip has its own
    root.add<PassBySound>().source = source;
}

void buildCar(SceneObject& root, const CarKind& kind)
{
    SceneObject& model = addModel(root, std::string("traffic/") + kind.model);
    paintAtRandom(model);
    SceneObject& shadow = model.descendant("Shadow");
    shadow.add<CarShadowObject>();
    shadow.get<MeshRenderer>()->drawDistance = wheelsDrawnWithin;

    const Bounds body = model.descendant("body").get<MeshRenderer>()->mesh->bounds();
    const Vec3 size(body.size().x * widthWithoutMirrors, body.max.y, body.size().z);
    root.add<BoxCollider>(size, worldUp * size.y / 2.0f).friction = 0.1f;
    root.add<RigidBody>().mass = kind.mass;
    root.add<MakeTrafficCarProminentScript>().vehicleType = kind.type;
    root.add<TrafficCarDipper>();

    auto& car = root.add<MV_TrafficCar>();
    car.maximumSpeed = kind.speed;
    // Enough that no straight line along the road is safe, and too little for a look-ahead box to take in the next
    // lane.
    car.laneScatter = 1.7f - 0.64f * size.x;
    car.engineSound = AudioClip(kind.mass > 5000 ? "engine/truck" : "engine/car");
    car.wheelModels = {model.descendant("frontWheels"), model.descendant("rearWheels")};
    for (const auto& wheels : car.wheelModels)
        wheels->get<MeshRenderer>()->drawDistance = wheelsDrawnWithin;
    addLamps(model, body, car);
    addPassBySound(root);
}

}  // namespace

MV_TrafficPooling& addTraffic(SceneObject& parent, ObjectPool& spawnPool)
{
    SceneObject& object = parent.addChild("traffic");
    auto& pool = object.add<MV_TrafficPooling>();
    pool.spawnPool = spawnPool;
    pool.maximumCarsToEnableAtOnce = 11;
    pool.totalProminentCars = 0;
    for (const float x : laneMiddles)
        pool.lines.push_back(object.addChild("lane", {x, 0, 0}));

    // An idle car joins in when the camera has passed it. Parked along the road, they set off one after another
    // instead of as one clump.
    float parkedAt = -40;
    for (const CarKind& kind : carKinds) {
        const auto build = [&kind, parkedAt](SceneObject& root) {
            root.setLocalPosition({0, 0, parkedAt});
            buildCar(root, kind);
        };
        pool.trafficCars.push_back({{kind.model, build}, kind.type, kind.copies});
        parkedAt += 38;
    }
    return pool;
}

}  // namespace pellion
