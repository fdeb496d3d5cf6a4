#pragma once

#include "engine/scene/system.h"

#include <vector>

namespace pellion {

class NavigationAgent;
class WalkableSurface;

/// Knows the enabled meshes and moves the enabled agents. Private to this folder.
class NavigationSystem final : public System {
public:
    std::vector<const WalkableSurface*> surfaces;
    std::vector<NavigationAgent*> agents;

    NavigationSystem() : System({Phase::Navigation}) {}

private:
    void run(Phase) override;
};

NavigationSystem& navigationSystem();

}  // namespace pellion
