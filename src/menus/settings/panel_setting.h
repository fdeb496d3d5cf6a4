#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Keeps another object hidden for as long as its own is shown.
class PanelSetting final : public Behaviour {
public:
    Ref<SceneObject> obj;

private:
    void onEnable() override { obj->hide(); }

    void onDisable() override
    {
        if (obj)
            obj->show();
    }
};

}  // namespace pellion
