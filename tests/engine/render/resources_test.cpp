/*
 * Loads models, materials and textures and checks their orientation, how long they stay in memory
 * and how bad input is refused. Models are shared: scene objects keep them alive, and one that
 * nothing uses can be freed by releaseUnused or by a change of scene.
 */
#include "engine/render/atmosphere.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "support/world_test.h"

namespace pellion {
namespace {

using Resources = WorldTest;

TEST_F(Resources, AModelArrivesInTheGamesAxesWithItsFacesOutward)
{
    SceneObject& bus = addModel(createObject("bus"), "traffic/bus");
    // In the game's axes x points right and z ahead, so the left signal has to have a negative x
    // and the front wheels a positive z.
    EXPECT_LT(drawnBounds(bus.descendant("leftSignal")).center().x, 0);
    EXPECT_GT(bus.descendant("frontWheels").position().z, 0);

    const Mesh& body = *bus.descendant("body").get<MeshRenderer>()->mesh;
    float agreement = 0;
    for (std::size_t i = 0; i < body.indices.size(); i += 3) {
        const auto corner = [&](int which) { return body.vertices[body.indices[i + which]]; };
        const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // Each triangle's winding is compared with its stored normal. The cross product is as long
        // as twice the triangle's area, so large faces decide the sum and a few odd slivers cannot
        // tip it.
        agreement += glm::dot(front, corner(0).normal);
    }
    EXPECT_GT(agreement, 0);
}

TEST_F(Resources, EditsToASharedMaterialSurviveLoadingAndReloadingItsModel)
{
    Material::named("paint")->setColor(property::color, colors::green);
    for (int load = 0; load < 2; ++load) {
        Model::load("traffic/bus");
        // Nobody keeps the loaded model, so it can be dropped here and the second round has to
        // load it again, over the edited material.
        Model::releaseUnused();
        EXPECT_EQ(Material::named("paint")->color(), colors::green);
        EXPECT_TRUE(Material::named("paint")->has(property::shininess));
    }
}

TEST_F(Resources, ANewSceneFreesTheOldOnesModelsAndAtmosphere)
{
    // The new scene also drops a model as it starts, as the road keeps only its own place's patches.
    scenes().addToBuild({"next", [](SceneObject& root) {
                             addModel(root, "traffic/van");
                             addModel(root, "traffic/taxi").destroy();
                         }});
    addModel(createObject("bus"), "traffic/bus");
    atmosphere().fogDensity = 1;
    // Weak pointers watch the models without keeping them alive, which would spoil the checks
    // below.
    const std::weak_ptr<const Model> bus = Model::load("traffic/bus");
    const std::weak_ptr<const Model> van = Model::load("traffic/van");

    scenes().load("next");
    // The load above is carried out in the next frame, so the taxi comes into memory while the old
    // scene still stands. The new scene uses it and destroys it at once, so it must go as well,
    // while the van stays in use.
    const std::weak_ptr<const Model> taxi = Model::load("traffic/taxi");
    stepFrames(2);
    EXPECT_TRUE(bus.expired());
    EXPECT_TRUE(taxi.expired());
    EXPECT_FALSE(van.expired());
    EXPECT_EQ(atmosphere().fogDensity, 0);
}

TEST_F(Resources, MissingAndDamagedOnesAreRefused)
{
    EXPECT_FALSE(Texture::find("no/such/picture"));
    // A web page in place of a picture, and then a PNG signature that breaks off after six of its
    // eight bytes, give an empty result. Only load throws.
    EXPECT_FALSE(Texture::fromEncoded("<html>Not found</html>"));
    EXPECT_FALSE(Texture::fromEncoded("\x89PNG\r\n"));
    EXPECT_THROW(Texture::load("no/such/picture"), Fault);
    EXPECT_THROW(Model::load("no/such/model"), Fault);
}

}  // namespace
}  // namespace pellion
