#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

enum class MenuSide { Highway, Panel };

/// Shows one of the menu scene's two menus. Both start hidden, and neither knows of the other.
class MenuSides final : public Behaviour {
public:
    /// Outlives the scene, so a ride or a match returns to the menu that it was started from.
    static inline MenuSide lastShown = MenuSide::Highway;
    /// Also when the scene opens.
    static inline Event<MenuSide> OnSideShown;

    Ref<SceneObject> highwaySide;
    Ref<SceneObject> panelSide;

    void show(MenuSide side);

private:
    void onCreate() override { show(lastShown); }
};

}  // namespace pellion
