#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Canvas;
class Image;
class Text;
}  // namespace ui

class NavigationAgent;
class RigidBody;
class TrailAndColliderScript;
class WaypointFollower;
class WaypointPath;

enum class AIState { Idle, ChasingPlayer, ChasingFlag, ScoringGoal, Waypoints, Dead };

/// An opponent. Anyone may set `currentState`; the rider acts on it at its next check, within a second.
class KestoAiVehicle final : public Behaviour, public ContactListener {
public:
    Ref<SceneObject> flagObject;
    Ref<SceneObject> deadParticles;
    Ref<ui::Canvas> canvas;  // the name plate
    Ref<ui::Image> thumbImage;
    Ref<ui::Text> nameText;
    std::string aiName = "AI";  // unused
    /// The last is never drawn.
    std::vector<std::string> names = {
        "Alex", "James",  "Baby_Pink2", "Violator76", "epicInian", "watermonkey", "Aaron",   "Bhasha",  "xxx",
        "uf",   "hippo",  "JasonX",     "Freddy",     "MJ",        "Kaya",        "Aang",    "Ryu",     "King",
        "Paul", "Python", "Simba",      "Lee",        "Rao",       "dunle",       "shaaper", "snaiper", "x2x"};

    // Found when the rider is created.
    Ref<NavigationAgent> navigationAgent;
    Ref<WaypointFollower> waypointMover;
    Ref<RigidBody> rb;
    Ref<TrailAndColliderScript> tlc;

    AIState currentState = AIState::Idle;
    AIState previousState = AIState::Idle;  // the one last acted on
    Ref<WaypointPath> currentPath;
    bool isFlagCarrier = false;
    bool isAiReady = false;  // may take the flag and score

    // Also reached by the messages of the same names.
    void triggeredFlag();
    void triggeredGoal();

    /// Revives the rider where it lies. The manager runs it, since the rider may be switched off.
    Routine resetAi();
    Routine stateDependantAction();
    Routine makeAiReady();
    void setNavAgentProperties();
    void stopAiAgent();

    Routine doSomeDeathAnimation();
    void giveArtificialPushOnDeath();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFixedUpdate() override;
    void onMessage(std::string_view message) override;
    void onCollision(const Contact& contact) override;

    void fillNamePlate();
    void restartTimers();
    void enterState();
    void headForTarget();
    void roam();
    void standUp();
    void setTumbling(bool tumbling);

    RoutineHandle stateChecks_;
    RoutineHandle readyTimer_;
    RoutineHandle corpse_;
    Vec3 diedAt_{0};
};

}  // namespace pellion
