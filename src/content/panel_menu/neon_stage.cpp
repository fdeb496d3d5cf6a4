/*
 * Builds the 3D set behind the panels: a camera, a light, the neon hall, and a plate that carries
 * the bikes' turntable and the riders' spot. A model for each bike and rider is loaded up front
 * and hidden. The handler receives them in `allBikes` and `allRiders`, in the order of the
 * factories' lists, so an index means the same in both places.
 */
#include "content/arena/riders/light_cycle.h"
#include "content/panel_menu/panels.h"
#include "content/theme/effects.h"
#include "core/global_game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/number_text.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "menus/widgets/mat_handler.h"

namespace pellion {
namespace {

constexpr Vec3 viewAngles{8, 0, 0};
constexpr Vec3 mainView{0, 1.42f, -4.75f};
constexpr Vec3 garageView{0.05f, 1.1f, -5.1f};  // the bike stands right of the stats and above the lists
constexpr Vec3 riderPlace{2.15f, 0, 1.2f};
constexpr float sway = 16;  // degrees to either side, so that the bike always shows its flank

void addCamera(PanelMenu& menu)
{
    SceneObject& lens = menu.root.addChild("panelCamera", mainView);
    lens.setLocalEuler(viewAngles);
    lens.tag = "MainCamera";
    auto& camera = lens.add<Camera>();
    camera.fieldOfView = 40;
    camera.farPlane = 120;
    camera.clear = Camera::Clear::Color;
    camera.background = palette::ink;
    // Starts from `mainView`, where the camera already stands, so playing it from there makes no
    // jump.
    menu.handler.cameraAnim = lens.add<DesignerTween>([](SceneObject& object) -> Tween& {
        return tweenLocalPosition(object, garageView, 0.5f).from(mainView).ease(Ease::InOutSine);
    });
}

/// The hall's light is baked in; this one is for the bike and the rider.
void addKeyLight(SceneObject& parent)
{
    SceneObject& lamp = parent.addChild("neonKeyLight");
    lamp.setLocalEuler({40, 25, 0});
    lamp.add<Light>().color = Color::hex(0xdfe8ff);
}

// Adds a model that stays hidden until something else shows it, so the stage starts empty.
SceneObject& addExhibit(SceneObject& place, const std::string& model)
{
    SceneObject& exhibit = addModel(place, model);
    exhibit.add<MatHandler>().MyMaterials = ownMaterialOf(exhibit);
    exhibit.hide();
    return exhibit;
}

// The bikes share one mount under the turntable, so whichever is shown sways with it.
void addBikes(MainMenuUIHandler& handler, SceneObject& turntable)
{
    turntable
        .add<DesignerTween>([](SceneObject& object) -> Tween& {
            // Sets the whole rotation on each step, so any other turn given to the turntable is
            // lost while this runs.
            const auto turnTo = [&object](float angle) { object.setLocalEuler({0, angle, 0}); };
            // Six for the swing from -16 to 16 degrees and six for the way back, so a full sway
            // takes 12.
            return tweenValue(object, -sway, sway, 6, turnTo).ease(Ease::InOutSine).loops(forever, Loop::Yoyo);
        })
        .autoPlay = DesignerTween::AutoPlay::Once;

    // `std::ssize` gives a signed count, which compares cleanly with `int`. An empty list adds no
    // bikes.
    const auto count = std::ssize(game().carFactory.allCarModelControllers);
    for (int i = 0; i < count; ++i)
        handler.allBikes.emplace_back(addExhibit(turntable.descendant("bikeMount"), "arena/bike" + toText(i)));
}

void addRiders(MainMenuUIHandler& handler, SceneObject& spot)
{
    const auto count = std::ssize(game().playerFactory.allPlayerModelControllers);
    for (int i = 0; i < count; ++i) {
        // Rider 2, for example, is `arena/rider2`; the idle clip below is taken from the same
        // model.
        const std::string model = "arena/rider" + toText(i);
        SceneObject& rider = addExhibit(spot, model);
        rider.add<Animator>().addState({"idle", AnimationClip::looping(model, "idle")});
        handler.allRiders.emplace_back(rider);
    }
}

}  // namespace

void addNeonStage(PanelMenu& menu)
{
    addCamera(menu);
    addKeyLight(menu.root);
    SceneObject& hall = addModel(menu.root, "stages/neon");
    // The workshop tints this material too.
    ui::whenShown(hall, [] { Material::named("stageNeon")->setColor(property::color, palette::cyan); });

    // The rider comes and goes with the bike's stand.
    SceneObject& plate = menu.root.addChild("plate");
    menu.handler.plate = plate;
    // Both places are looked up by name, so the hall's model must contain objects with these
    // names.
    SceneObject& turntable = hall.descendant("turntable");
    SceneObject& riderSpot = hall.descendant("riderSpot");
    turntable.setParent(plate);
    riderSpot.setParent(plate);
    // Set after the move to the plate, and replaces the place that the model gave the spot.
    riderSpot.setPosition(riderPlace);
    addBikes(menu.handler, turntable);
    addRiders(menu.handler, riderSpot);
}

}  // namespace pellion
