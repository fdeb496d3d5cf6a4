/*
 * Checks the road without a whole ride: a pool of patches that follows the camera, a patch that
 * dresses for the mood, and a trigger that reports the player. Patches are built by hand with
 * known lengths, so that the seams between them can be computed. The objects are set up first and
 * then given frames to run in before their state is read.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "riding/road/cross_section_trigger_script.h"
#include "riding/road/mv_road_pooling.h"
#include "riding/road/road.h"
#include "support/game_test.h"

namespace pellion {
namespace {

class RoadPool : public GameTest {
protected:
    static SceneObject& addPatch(float length)
    {
        const auto build = [length](SceneObject& root) {
            auto& road = root.add<Road>();
            road.roadMesh = root.add<MeshRenderer>(Mesh::groundQuad({10, length}), Material::make(Shader::Road));
            road.dayPatch = root.addChild("day");
            road.nightPatch = root.addChild("night");
            // The empty entry checks that a patch copes with a gap in its list of poles.
            road.lightPoles = {root.addChild("pole"), nullptr};
            // Night parts start hidden, so finding them shown proves that the patch itself
            // switched them on.
            road.nightPatch->hide();
            road.lightPoles.front()->hide();
        };
        return instantiate({"patch", build});
    }
};

TEST_F(RoadPool, PatchesOfAnyLengthStayEndToEndAroundTheCamera)
{
    SceneObject& eye = createObject("eye");
    eye.add<Camera>();
    const Ref<SceneObject> foreign = addPatch(10);
    auto& pool = createObject("pool").add<MV_RoadPooling>();
    // Two of each of the four city patches make the eight expected below; the beach patch is not
    // among them.
    pool.roadAmountInPool = 2;
    pool.stageType = CurrentStageype::CITY;
    pool.roadPatchDetailsList = {
        {false, CurrentStageype::BEACH, 1, {foreign}},
        {true, CurrentStageype::CITY, 4, {addPatch(20), addPatch(30), addPatch(50), addPatch(70)}}};
    pool.CreateRoadObjects();
    ASSERT_EQ(pool.roads.size(), 8u);
    EXPECT_EQ(pool.roadLength.front(), 20);

    // Steps of 13 are shorter than the shortest patch, so no patch is jumped over. The eight
    // together are 340 long, so 2000 metres send the strip round more than five times.
    for (float z = 0; z < 2000; z += 13) {
        eye.setPosition({0, 0, z});
        stepFrames();
        // A copy is sorted, because the pool's own order must not change under it.
        auto strip = pool.roads;
        std::ranges::sort(strip, {}, [](const auto& patch) { return patch->position().z; });
        float end = strip.front()->position().z;
        ASSERT_LE(end, z);
        // The strip may trail the camera by no more than its longest patch, 70.
        ASSERT_GE(end, z - 70);
        for (const auto& patch : strip) {
            // A patch's position is its near edge, so each must begin exactly where the lengths so
            // far add up to. One at 40 with length 30 puts the next at 70.
            ASSERT_EQ(patch->position().z, end);
            end += patch->get<Road>()->roadMesh->mesh->bounds().size().z;
        }
    }
    EXPECT_FALSE(foreign);
}

// The rain flag is set against the mood on purpose: a sunny patch with it still shows day and a
// night patch without it still shows night, so it counts in rain alone. Poles show in every mood
// but the sunny one.
TEST_F(RoadPool, APatchShowsTheVariantOfTheMood)
{
    using enum ModeType;
    const struct {
        ModeType mood;
        bool nightInRain, showsNight, showsPoles;
    } cases[] = {{SUNNY, true, false, false},
                 {EVENING, true, false, true},
                 {NIGHT, false, true, true},
                 {FOG, false, false, true},
                 {RAIN, true, true, true}};

    for (const auto& entry : cases) {
        SCOPED_TRACE(nameOf(entry.mood));
        // Set before the patch is made, so that the patch finds the mood when its frames run.
        manager().levelDetails->modeType = entry.mood;
        Road& road = *addPatch(10).get<Road>();
        road.useNightPatchForRainyMode = entry.nightInRain;
        stepFrames();
        EXPECT_EQ(road.nightPatch->isActive(), entry.showsNight);
        EXPECT_EQ(road.dayPatch->isActive(), !entry.showsNight);
        EXPECT_EQ(road.lightPoles.front()->isActive(), entry.showsPoles);
    }
}

using CrossSection = GameTest;

// A car and then the player enter and leave the same stretch. Both counts must end at one, so the
// car's visit raised nothing.
TEST_F(CrossSection, AStretchOfRoadTellsWhenOnlyThePlayerEntersAndLeavesIt)
{
    int entered = 0;
    int left = 0;
    SceneObject& stretch = createObject("stretch");
    stretch.add<BoxCollider>().isTrigger = true;
    auto& section = stretch.add<CrossSectionTriggerScript>();
    section.eventToInvokeOnTriggerEnter.add(stretch, [&] { ++entered; });
    section.eventToInvokeOnTriggerExit.add(stretch, [&] { ++left; });
    for (const char* tag : {"Car", "Player"}) {
        SceneObject& visitor = createVisitor(tag);
        // The physics needs steps to notice an overlap, and again after the move to notice that it
        // has ended.
        stepFrames(3);
        visitor.setPosition({0, 0, 50});
        stepFrames(3);
    }
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace pellion
