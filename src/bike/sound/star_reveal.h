#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Shows its stars one after another when it is shown, unless it has finished doing so before.
class StarReveal final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> stars;
    float delay = 0.4f;  // real seconds before each star
    bool isFinished = false;

private:
    void onEnable() override;
    Routine reveal();
};

/// Lets the star reveal of its object run again the next time that it is shown.
class PlayFXAgain final : public Behaviour {
public:
    bool playAnimationAgain = true;

private:
    void onStart() override;
    void onDisable() override;

    Ref<StarReveal> reveal_;
};

}  // namespace pellion
