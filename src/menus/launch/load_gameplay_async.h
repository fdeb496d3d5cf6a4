#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"

namespace pellion {

/// For developers: loads the ride scene beside the running one, and holds it back until Space is pressed.
class LoadGameplayAsync final : public Behaviour {
public:
    /// The first one created.
    static inline Ref<LoadGameplayAsync> instance;

    std::string newlyLoadedScene;  // empty until it is in
    std::shared_ptr<SceneLoad> async;

    /// Lets the ride scene in, and makes it the active one as soon as it is.
    void LoadGameplayScene();

private:
    void onCreate() override;
    void onStart() override { start(loadBeside()); }
    void onUpdate() override;

    Routine loadBeside();

    bool released_ = false;
};

}  // namespace pellion
