#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/button.h"

namespace pellion {

enum class Btn { LEFT, RIGHT };

/// A carousel: shows one of its objects at a time, and wraps round at both ends.
class EnableObjectsBasedOnLeftRight final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> listOfObjects;
    Ref<ui::Button> leftButton;  // wired only when both are set
    Ref<ui::Button> rightButton;
    int currentIndex = 0;

    int totalObjects = 0;  // taken in the first frame

    void ButtonClicked(Btn type);
    void EnableCurrentObject();

private:
    void onStart() override;
};

}  // namespace pellion
