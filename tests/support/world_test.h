#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace pellion {

/// A fixture with an empty running world: objects made with `createObject` are active at once.
class WorldTest : public testing::Test {
protected:
    void stepFrames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            world_.step();
    }

    /// Real seconds.
    void stepSeconds(float duration) { stepFrames(static_cast<int>(std::lround(duration / Time::step))); }

    /// Builds a tree while it is inactive and then activates it, as a scene load does.
    SceneObject& build(std::function<void(SceneObject&)> builder) { return instantiate({"root", std::move(builder)}); }

    World world_;
};

}  // namespace pellion
