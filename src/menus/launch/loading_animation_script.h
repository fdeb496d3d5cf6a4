#pragma once

#include "core/global_strings_container.h"
#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Steers the loading animation on its object, from its first frame on.
class LoadingAnimationScript final : public Behaviour {
public:
    int loadingAnimatorString = GlobalStringsContainer::LOADINGANIMATORSTRING;
    Ref<Animator> m_Animator;

    void SetLoadingParameter(int newValue) { m_Animator->setInt(loadingAnimatorString, newValue); }

private:
    void onStart() override { m_Animator = object().get<Animator>(); }
};

}  // namespace pellion
