#pragma once

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_mesh.h"
#include "support/world_test.h"

namespace pellion {

/// A floor 60 m square with a wall 30 m long across its middle, and an agent south of the wall.
class WalledYardTest : public WorldTest {
protected:
    WalledYardTest() { agent_.object().setPosition({0, 0, -20}); }

    SceneObject& yard_ = build([](SceneObject& root) {
        auto& mesh = root.add<NavigationMesh>();
        mesh.addBox({0, -0.5f, 0}, {60, 1, 60});
        mesh.addBox({0, 1.5f, 0}, {30, 3, 2});
    });
    NavigationAgent& agent_ = createObject("agent").add<NavigationAgent>();
};

}  // namespace pellion
