#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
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

    /// A moving body with a tag, which sets off the triggers that it touches.
    SceneObject& createVisitor(std::string tag)
    {
        SceneObject& visitor = createObject("visitor");
        visitor.tag = std::move(tag);
        visitor.add<BoxCollider>();
        visitor.add<RigidBody>();
        return visitor;
    }

    World world_;
};

}  // namespace pellion
