#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"

namespace pellion {

/// An earlier first screen, in no scene: it only loads the next one.
class StartScreen final : public Behaviour {
public:
    std::string levelName = "Garage";

private:
    void onStart() override { scenes().loadInBackground(levelName); }
};

/// A mark with no behaviour of its own.
class DisableButtonIfAllLevelsUnlocked final : public Behaviour {};

}  // namespace pellion
