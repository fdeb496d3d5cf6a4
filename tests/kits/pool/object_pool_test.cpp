/*
 * Checks how a pool hands out copies of a template: a despawned copy is reused for its own
 * template, while a preloaded template refuses to spawn past its limit.
 */
#include "kits/pool/object_pool.h"

#include "support/world_test.h"

namespace pellion {
namespace {

using ObjectPoolTest = WorldTest;

const Template coin{"coin", [](SceneObject& root) { root.setLocalPosition({0, 1, 0}); }};
const Template cone{"cone", [](SceneObject&) {}};

TEST_F(ObjectPoolTest, OnlyADespawnedCopyOfTheSameTemplateIsReused)
{
    auto& pool = createObject("pool").add<ObjectPool>();
    const auto first = pool.spawn(coin, {5, 0, 9}, angleAxis(90, worldUp));
    EXPECT_EQ(first->position(), Vec3(5, 0, 9));

    // Hiding a copy does not give it back to the pool; until despawn it counts as spawned, and the
    // next spawn yields another object.
    first->hide();
    EXPECT_TRUE(pool.isSpawned(first));
    EXPECT_NE(pool.spawn(coin), first);

    pool.despawn(first);
    EXPECT_FALSE(pool.isSpawned(first));
    EXPECT_NE(pool.spawn(cone), first);
    EXPECT_EQ(pool.spawn(coin), first);
    EXPECT_TRUE(first->isActive());
    EXPECT_EQ(first->position(), Vec3(0, 1, 0));
}

TEST_F(ObjectPoolTest, APreloadedTemplateStopsAtItsLimitUntilACopyIsGone)
{
    const auto pool = build([](SceneObject& root) {
                          root.add<ObjectPool>().options = {{.recipe = coin, .preloadAmount = 2, .limitAmount = 1}};
                      }).get<ObjectPool>();
    const auto only = pool->spawn(coin);
    // Two copies were preloaded but the limit is one, so the second spawn is refused although an
    // idle copy exists.
    EXPECT_EQ(pool->object().childCount(), 2);
    EXPECT_FALSE(pool->spawn(coin));

    only->destroy();
    stepFrames();
    EXPECT_TRUE(pool->spawn(coin));
}

}  // namespace
}  // namespace pellion
