// The bikes of the drag race, with their riders.
#include "content/dragrace/race_scene.h"
#include "core/global_game_manager.h"
#include "dragrace/cameras/camera_targets.h"
#include "dragrace/dials/dials.h"
#include "dragrace/ladder/change_opponent_materials_based_on_race.h"
#include "dragrace/racers/car_info.h"
#include "dragrace/racers/car_physics.h"
#include "dragrace/racers/gearbox.h"
#include "dragrace/show/bike_details.h"
#include "dragrace/show/enable_bike_nitro_drag_race.h"
#include "dragrace/show/racer_motion.h"
#include "dragrace/sound/car_controller_for_audio.h"
#include "dragrace/sound/dr_bike_engine_audio.h"
#include "dragrace/sound/rev_followers.h"
#include "dragrace/sound/sound_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/limb_ik.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/stock_textures.h"

namespace pellion {
namespace {

using RiderLook = ChangeOpponentMaterialsBasedOnRace::OpponentMaterials;

constexpr char riderModel[] = "riders/rider";

void addInstruments(SceneObject& bike, const RaceTable& table, const RaceStats& stats)
{
    table.addCarInfo(bike, stats);
    bike.add<Gearbox>();
    bike.add<Tachometer>();
    bike.add<Speedometer>();
    bike.add<Nitrometer>();

    // The same box for every model, so that none is a nose longer than another.
    bike.add<RigidBody>().isKinematic = true;
    // A height of 1.2 centred at 0.6 puts the box on the ground. A trigger on a kinematic body
    // reports what it passes and neither blocks nor gets pushed.
    bike.add<BoxCollider>(Vec3(0.6f, 1.2f, 2), Vec3(0, 0.6f, 0)).isTrigger = true;
}

ParticleStyle burnout()
{
    ParticleStyle style = particles::smoke();
    style.rate = 38;
    style.duration = 1.3f;
    style.direction = {0, 0.35f, -1};
    style.speed = {1.5f, 3.5f};
    style.drag = 1.6f;
    style.lifetime = {0.6f, 1};
    style.size = {0.25f, 0.4f};
    style.colors = {colors::white.withAlpha(0.4f)};
    return style;
}

/// The model hangs from a pivot under its rear tyre, about which it rears. Answers the model.
SceneObject& addBody(SceneObject& bike, int modelIndex)
{
    SceneObject& pivot = bike.addChild("rearing");
    SceneObject& model = addModel(pivot, "bikes/bike" + toText(modelIndex));
    const Vec3 axle = model.descendant("rearWheel").localPosition();
    // Pivot and model move by opposite amounts, so the bike stays where it was at rest. With the
    // wheel at z -0.7, the pivot goes to -0.7 and the model to +0.7 within it, and a turn of the
    // pivot swings the model about that point.
    pivot.setLocalPosition(axle);
    model.setLocalPosition(-axle);
    for (const char* cockpitDetail : {"cockpitArms", "speedNeedle", "gearNeedle"})
        model.descendant(cockpitDetail).hide();
    bike.add<BlobShadow>();
    bike.add<WheelRotator>().wheels = {model.descendant("frontWheel"), model.descendant("rearWheel")};

    auto& body = bike.add<CarPhysics>();
    // Just the pivot is tilted. Shadow, smoke and collider hang from the bike itself and stay
    // level while it rears.
    body.RotatingPart = pivot;
    body.DrivingRotation = 2;
    body.NitroRotation = 13;

    auto& smoke = bike.addChild("tyreSmoke", {0, 0.12f, axle.z - 0.2f}).add<ParticleEmitter>(burnout());
    smoke.playsWhenEnabled = false;
    auto& pitch = bike.add<BodyPitch>();
    pitch.launchBoost = 11;
    pitch.tyreSmoke = smoke;
    return model;
}

/// The waiting clip has the left foot down; this puts the right one down too.
void addRightFoot(SceneObject& bike, SceneObject& model, SceneObject& rider)
{
    SceneObject& peg = model.descendant("rightFootTarget");
    // The leg reaches for this goal instead of the peg. The goal starts out to the side, and
    // `PlayRightFootAnim` gets both points, so moving the goal to the peg brings the foot along.
    SceneObject& foot = peg.parent()->addChild("rightFootGoal", {0.4f, 0.12f, 0});
    auto& leg = rider.add<LimbIk>();
    leg.goal = LimbIk::Goal::RightFoot;
    leg.end = rider.descendant("rightFoot");
    leg.target = foot;

    auto& step = bike.add<PlayRightFootAnim>();
    step.rightFootTransform = foot;
    step.rightFootTargetTransform = peg;
}

void addRider(SceneObject& bike, SceneObject& model, int modelIndex)
{
    SceneObject& rider = addModel(model.descendant("riderMount"), riderModel);
    const std::string onThisBike = toText(modelIndex);
    auto& animator = rider.add<Animator>();
    // The clips differ from bike to bike, so their names end in the model's number: on bike 3, the
    // state "wait" plays "wait3". The states keep the plain names, so whatever drives the animator
    // need not know the bike.
    for (const std::string pose : {"wait", "ride", "tuck", "slump"})
        animator.addState({pose, AnimationClip::looping(riderModel, pose + onThisBike)});
    for (const std::string gesture : {"shift", "look"}) {
        animator.addState({gesture, AnimationClip::once(riderModel, gesture + onThisBike)});
        // A gesture plays once and fades back into the tuck, so a shift or a look needs no second
        // command to end it.
        animator.addTransition({.from = gesture, .to = "tuck", .fade = 0.3f});
    }
    // Drawn once while the rider is built, so a rider keeps one way of cheering. A draw of 2 on
    // bike 3 gives "joy2_3".
    const std::string joy = "joy" + toText(effectsRandom().range(1, 4)) + "_" + onThisBike;
    animator.addState({"joy", AnimationClip::looping(riderModel, joy)});

    bike.add<RiderActing>().rider = animator;
    addRightFoot(bike, model, rider);
}

SceneObject& addGlow(SceneObject& parent, std::string name, Vec3 position, Color color, float size)
{
    SceneObject& lamp = parent.addChild(std::move(name), position);
    auto& glow = lamp.add<SpriteRenderer>(stampTexture(Stamp::Glow), Material::Blend::Additive);
    glow.facing = SpriteRenderer::Facing::Camera;
    glow.color = color;
    glow.size = Vec2(isRaceInTheDark() ? size : size / 2);
    return lamp;
}

void addLamps(SceneObject& model)
{
    SceneObject& headLamp = model.descendant("headLamp");
    auto& flares = model.add<UpdateFakeFlaresOnRaceEnd>();
    flares.headLight = addGlow(headLamp, "headLight", {0, 0, 0.06f}, Color::hex(0xfff2d0), 0.7f);
    flares.brakeLight = addGlow(model.descendant("tailLamp"), "brakeLight", {0, 0, -0.06f}, Color::hex(0xff2020), 0.5f);
    flares.headLightTarget = headLamp.addChild("headLightTarget", {0, 0, 0.16f});  // clear of the fairing, side on
}

ParticleStyle rushingAir()
{
    ParticleStyle style = particles::flames();
    style.rate = 130;
    style.area = {9, 3, 3};
    style.coneAngle = 0;
    style.speed = {34, 44};
    // At 34 to 44 units a second, a streak covers between 8.5 and 13.2 units in its life, if
    // nothing slows it. With a cone angle of 0 the streaks stay parallel, and the area above
    // spreads them out.
    style.lifetime = {0.25f, 0.3f};
    style.size = {0.025f, 0.05f};
    style.growth = 1;
    style.stretch = 0.05f;
    style.fadeIn = 0.5f;
    style.colors = {palette::cyan, Color::hex(0xb8f2ff)};
    style.endTint = colors::white;
    return style;
}

void addNitro(SceneObject& bike, SceneObject& model)
{
    // The holder hangs from the exhaust of the model, so flames and air tilt with the bike when it
    // rears.
    SceneObject& effects = model.descendant("exhaustTip").addChild("nosParticles");
    bike.get<Nitrometer>()->nosParticles = effects;

    auto& nitro = bike.addChild("nitro").add<EnableBikeNitroDragRace>();
    nitro.nitroSource = effects.add<AudioSource>(AudioClip("road/nitro_loop"));
    nitro.nitroSource->loop = true;
    const auto addJet = [&](std::string name, Vec3 position, const ParticleStyle& style) {
        SceneObject& jet = effects.addChild(std::move(name), position);
        jet.hide();
        nitro.nitroParticles.push_back(jet.add<ParticleEmitter>(style));
    };
    ParticleStyle flames = particles::flames();
    flames.speed = {6, 9};
    flames.size = {0.3f, 0.42f};
    addJet("flames", {}, flames);
    addJet("rushingAir", {-1, 1, 8}, rushingAir());
}

SoundController& addSounds(SceneObject& bike)
{
    SceneObject& holder = bike.addChild("sounds");
    const auto source = [&holder](const char* clip) -> AudioSource& {
        return holder.add<AudioSource>(AudioClip(clip));
    };
    auto& sounds = holder.add<SoundController>();
    sounds.gearSound = source("road/gear_shift");
    sounds.engineSound = source("engine/race_high_accel");
    sounds.nitroSound = source("road/nitro");
    sounds.slippageSound = source("road/skid");
    sounds.brakingSound = source("road/brake");
    return sounds;
}

// The order counts: the body makes the model that the rider, lamps and nitro are hung on, and the
// nitro also fetches the `Nitrometer` that the instruments added, without a check for null.
void buildRacer(SceneObject& bike, int modelIndex, const RaceTable& table, const RaceStats& stats)
{
    addInstruments(bike, table, stats);
    SceneObject& model = addBody(bike, modelIndex);
    addRider(bike, model, modelIndex);
    addLamps(model);
    addNitro(bike, model);
}

/// The opponent is on the left: a leader is seen from the right, and a chaser from between the lanes.
void addCameraTargets(SceneObject& bike)
{
    SceneObject& points = bike.addChild("cameraTargets");
    auto& cached = points.add<CachedTargetsScript>();
    // The points are children of the bike, so they travel with it and the offsets are in its own
    // axes: positive x to the right, negative z behind.
    cached.targetValues = {
        .playerAheadTarget = points.addChild("playerAheadTarget", {3.3f, 1.25f, -2.1f}),
        .playerAheadToLookAtTarget = points.addChild("playerAheadToLookAtTarget", {-0.9f, 0, 0.4f}),
        .playerBehindTarget = points.addChild("playerBehindTarget", {-0.9f, 1.5f, -4.3f}),
        .playerAloneCameraTargetPos = points.addChild("playerAloneCameraTargetPos", {2.3f, 1.3f, -3.3f}),
        .nosTarget = points.addChild("nosTarget", {-0.8f, 0.85f, -3.1f}),
        .raceFinishTarget = points.addChild("raceFinishTarget", {0, 0.85f, 0}),
    };
    bike.add<DRCameraTargets>().cachedTargets = cached;
}

// The player's bike gets an engine with four clips, for low and high revs on and off the gas. The
// opponent makes do with a single loop, set up in `runOpponentEngine`.
void addPlayerEngine(SceneObject& bike)
{
    bike.add<CarControllerForAudio>().m_RevRangeBoundary = 0.3f;
    bike.add<RevsFollowGears>();
    auto& engine = bike.add<DRBikeEngineAudio>();
    engine.lowAccelClip = AudioClip("engine/race_low_accel");
    engine.lowDecelClip = AudioClip("engine/race_low_decel");
    engine.highAccelClip = AudioClip("engine/race_high_accel");
    engine.highDecelClip = AudioClip("engine/race_high_decel");
    engine.lowPitchMin = 1.7f;
    engine.lowPitchMax = 6.8f;
}

Template playerBike(const RaceTable& table, const BikeModel& owned)
{
    // Both numbers are cast before the division, as whole numbers would lose the fraction: 300 of
    // 400 gives 0.75, which sets where the figures fall in the table. `maxPower` must not be 0.
    const RaceStats stats = table.statsAt(static_cast<float>(owned.currentPower) / static_cast<float>(owned.maxPower));
    // The lambda can run after this call has ended, so it holds copies and no reference to
    // `owned`.
    const auto build = [table, stats, model = owned.bikeID](SceneObject& bike) {
        buildRacer(bike, model, table, stats);
        addCameraTargets(bike);
        addPlayerEngine(bike);
        AudioSource& burst = *addSounds(bike).nitroSound;
        // The controller must exist by the time the bike is built, though not yet when the
        // template is made.
        DragRaceController::instance->nitroEvents.eventsToInvokeOnNitroOn.add(burst, [&burst] { burst.play(); });
    };
    return {owned.bikeName, build};
}

/// Heard from where the bike is, so that it comes and goes with the gap.
void runOpponentEngine(AudioSource& engine)
{
    engine.loop = engine.playOnEnable = true;
    engine.volume = 0.55f;
    engine.spatialBlend = 1;
    engine.minDistance = 6;
    // Parked on the podium, the bike is shown again, which would start it over.
    DragRaceController::RaceCompleteEvent.add(engine, [&engine] {
        // Both steps are needed: `stop` ends the loop that is running, and the cleared flag keeps
        // a later showing from starting it.
        engine.playOnEnable = false;
        engine.stop();
    });
}

void repaint(SceneObject& bike, const Opponent& opponent)
{
    const std::string name = "bikePaint" + toText(opponent.bike);
    // Copied, because bikes of the same model share the named material, and painting that one
    // would colour the player's bike too. This follows `buildRacer`, which loads the model that
    // the material belongs to. A white texture leaves the colour unmixed.
    const MaterialPtr paint = Material::named(name)->copy();
    paint->setColor(property::color, opponent.paint);
    paint->setTexture(property::mainTexture, Texture::white());
    replaceMaterial(bike, name, paint);
}

Template opponentBike(const RaceTable& table, const Opponent& opponent, const RiderLook& look)
{
    const auto build = [table, opponent, look](SceneObject& bike) {
        buildRacer(bike, opponent.bike, table, opponent.stats);
        bike.get<CarInfo>()->gearShiftOffsetForAI = opponent.gearShiftOffsetForAI;
        runOpponentEngine(*addSounds(bike).engineSound);
        repaint(bike, opponent);
        replaceMaterial(bike, "riderSuit", look.jacketMaterial);
        replaceMaterial(bike, "riderHelmet", look.helmetMaterial);
    };
    return {opponent.rider.bikeName, build};
}

RiderLook lookOf(int rung)
{
    // One picture serves suit and helmet: rung 3 loads "riders/opponents/3". Each look has its own
    // copies of the materials, so dyeing one leaves the others alone.
    const auto dyed = [palette = Texture::load("riders/opponents/" + toText(rung))](const char* name) {
        const MaterialPtr material = Material::named(name)->copy();
        material->setTexture(property::mainTexture, palette);
        return material;
    };
    return {dyed("riderSuit"), dyed("riderHelmet")};
}

}  // namespace

void addRaceBikes(RaceScene& scene)
{
    const ModelPtr rider = Model::load(riderModel);  // its materials cannot be copied before
    auto& wardrobe = scene.root.add<ChangeOpponentMaterialsBasedOnRace>();
    // This one pair of materials is worn by the opponents of every rung. The list below holds the
    // look of each rung, so changing this pair to match an entry changes the rider on the track.
    wardrobe.matsToChange = lookOf(0);

    for (const BikeModel& owned : game().garageData.bikes)
        scene.loader.carSet.push_back(playerBike(scene.table, owned));
    for (int rung = 0; rung < std::ssize(scene.table.opponents); ++rung) {
        // Looks and bikes are added in step, so the rung is the index in both lists. These are
        // templates; no bike is built yet.
        wardrobe.materialList.push_back(lookOf(rung));
        scene.loader.opponentCarSet.push_back(
            opponentBike(scene.table, scene.table.opponents[rung], wardrobe.matsToChange));
    }
}

}  // namespace pellion
