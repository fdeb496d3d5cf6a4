#pragma once

#include "core/stores/level_details.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// On every traffic car: remembers whether the player has passed it, and marks it when a mission asks for its kind.
class MakeTrafficCarProminentScript final : public Behaviour {
public:
    VEHICLETYPE vehicleType = VEHICLETYPE::CAR;

    VEHICLETYPE requiredType = VEHICLETYPE::NONE;  // of the mission that this car matches
    bool overTaken = false;
    bool isArrowActive = false;  // this is the marked car

    /// Takes the marks away once the mission is done, and lets a car that the player has left count again.
    void CheckIfOverTaken();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void markIfWanted();
    void attachMarks();

    std::shared_ptr<const MissionToComplete> missionToComplete;
    std::vector<Ref<SceneObject>> marks_;
};

}  // namespace pellion
