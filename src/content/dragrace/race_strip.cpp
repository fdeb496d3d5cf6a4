// The start and the finish of the drag strip.
#include "content/dragrace/race_scene.h"
#include "dragrace/flow/road_controller.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/show/start_lights.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"

namespace pellion {
namespace {

constexpr float standsAhead = 6;    // metres from a line to the middle of its stands
constexpr float standsSight = 220;  // metres from which they are drawn

// lineZ is measured in the parent's own space, so the same number means different places under
// different parents.
void addStands(SceneObject& parent, float lineZ)
{
    // The second stand is the first turned half round about the same point in the middle of the
    // strip, so one model serves both sides.
    for (const float yaw : {0.0f, 180.0f}) {
        SceneObject& stand = addModel(parent, "props/crowd_stand");
        stand.setLocalPosition({0, 0, lineZ + standsAhead});
        stand.setLocalEuler({0, yaw, 0});
        for (const auto& part : stand.getAllInChildren<MeshRenderer>())
            part->drawDistance = standsSight;

        // The different beats, 0.26 and 0.34 seconds, keep the two groups of the crowd from
        // jumping in step.
        for (const auto& [name, beat] : {std::pair("crowd0", 0.26f), std::pair("crowd1", 0.34f)}) {
            // The beat is copied into the lambda, so the tween does not depend on the loop's
            // variables. The jump is measured from where the crowd stands in the model, 0.14 above
            // its own place.
            const auto jump = [beat = beat](SceneObject& crowd) -> Tween& {
                const Vec3 inTheAir = crowd.localPosition() + worldUp * 0.14f;
                return tweenLocalPosition(crowd, inTheAir, beat).loops(forever, Loop::Yoyo);
            };
            stand.descendant(name).add<DesignerTween>(jump).autoPlay = DesignerTween::AutoPlay::Once;
        }
    }
}

void addPaintedLine(SceneObject& parent)
{
    const MaterialPtr paint = Material::make(Shader::Lit, Color::hex(0xf2f2ee));
    paint->setNumber(property::shininess, 0);
    // A box 0.01 high with its centre at 0.005 rests on the ground instead of sinking into it.
    // Being 0.4 deep around 1.35, it runs from 1.15 to 1.55 ahead of the points where the bikes
    // are placed.
    parent.addChild("paintedLine", {0, 0.005f, 1.35f}).add<MeshRenderer>(Mesh::box({15.2f, 0.01f, 0.4f}), paint);
}

}  // namespace

// Gives the loader the two starting places, 1.4 to each side of the middle and so 2.8 apart. The
// controller's countDown must already carry a StartLights, since the gantry's lamps are handed to
// it here.
void addStartLine(RaceScene& scene)
{
    SceneObject& start = scene.root.addChild("startLine");
    scene.loader.playerPos = start.addChild("playerPos", {strip::laneCentre, 0, 0});
    scene.loader.opponentPos = start.addChild("opponentPos", {-strip::laneCentre, 0, 0});
    addPaintedLine(start);
    addStands(start, 0);

    SceneObject& gantry = addModel(start, "props/start_gantry");
    gantry.setLocalPosition({0, 0, 19});
    // Looks a lamp up by its name in the gantry model and hides it, so that the gantry begins with
    // all four dark. A renamed part in the model has to be renamed here too.
    const auto lamp = [&gantry](const char* name) -> SceneObject& {
        SceneObject& light = gantry.descendant(name);
        light.hide();
        return light;
    };
    StartLights& lights = *scene.controller.countDown->get<StartLights>();
    lights.amberLights = {lamp("light0"), lamp("light1"), lamp("light2")};
    lights.greenLight = lamp("lightGo");

    // One source cheers at both the start and the finish. Both events belong to their classes and
    // not to one object, so no link to the player's bike is needed.
    auto& cheer = start.add<AudioSource>(AudioClip("ui/crowd"));
    cheer.volume = 0.5f;
    DragRaceController::RaceStartedEvent.add(cheer, [&cheer] { cheer.play(); });
    CarControllerPlayer::FinishLineTriggeredEvent.add(cheer, [&cheer] { cheer.play(); });
}

void addFinishLine(RaceScene& scene)
{
    SceneObject& flag = scene.root.addChild("finishFlag", {0, 0, strip::length});
    flag.tag = Racer::finishTag;
    // With a size of 16 by 4 by 2 around (0, 2, 1), the box reaches from the ground to 4 up and
    // from the line to 2 beyond it, so its near face lies on the finish line itself. As a trigger
    // it reports the bikes without stopping them.
    flag.add<BoxCollider>(Vec3(16, 4, 2), Vec3(0, 2, 1)).isTrigger = true;
    addModel(flag, "props/finish_flag");
    scene.controller.finishFlag = flag;
    // These hang from the root and not from the flag, because the full distance is passed: 400 + 6
    // puts them at 406. Under the flag, the 400 would count twice.
    addStands(scene.root, strip::length);

    auto& road = scene.root.add<RoadController>();
    road.finishFlag = flag;
    // The same constant places the flag, so the road's distance and the flag's position change
    // together.
    road.FinishFlagDistance = strip::length;
    scene.loader.roadController = road;
}

}  // namespace pellion
