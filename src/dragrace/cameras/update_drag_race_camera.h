#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class Camera;
class CameraDirector;
class CarControllerAI;
class CarControllerPlayer;
class DRCameraTargets;
class Tween;
class VirtualCamera;

enum class PlayerInRacePosition { PLAYERAHEAD, PLAYERBEHIND, PLAYERALONE };

/// Moves the follow camera's seat round the player's bike by how the race stands, and kicks it at each shift.
class UpdateDragRaceCamera final : public Behaviour {
public:
    bool moveTarget = false;                    // nothing moves without it
    float distanceOffset = 5;                   // metres along the strip that count as a lead
    float minimumCameraSwitchingDistance = 5;   // metres between the bikes from which the player is alone
    float nosFOVOffset = 10;                    // degrees
    float fovLerpSpeed = 10;                    // per second
    float nosAnimationDuration = 1;             // seconds
    float aheadBehindAnimationDuration = 0.1f;  // seconds
    float gearAnimationDuration = 1;            // seconds
    Vec3 gearShiftPOsitionOffset{0};            // the kick takes the seat to minus this z
    Ref<VirtualCamera> virtualFollowCam;

    // Nothing reads these.
    std::string nosAnimationID = "NOS";
    std::string resetAnimationID = "Reset";
    std::string gearAnimationID = "Gear";
    Ref<Camera> followCam;
    Ref<CameraDirector> director;

    // Taken when the bikes spawn.
    Ref<CarControllerPlayer> m_Player;
    Ref<CarControllerAI> m_Opponent;
    Ref<DRCameraTargets> drCameraTargets;
    float defaultFOV = 0;
    float nosFOV = 0;
    Vec3 defaultAheadTargetPos{0};
    Vec3 defaultBehindTargetPos{0};
    Vec3 playerAloneCameraTargetPos{0};
    Vec3 nosTargetPos{0};

    PlayerInRacePosition playerPos = PlayerInRacePosition::PLAYERAHEAD;
    bool raceStarted = false;
    bool isNosOn = false;
    bool gearButtonPressed = false;
    bool gearAnimationComplete = false;

    void GetPlayer(CarControllerPlayer& player);
    void GetOpponent(CarControllerAI& opponent);
    void StartUpdatingCamera() { raceStarted = true; }
    void ChangeFOV() {}
    void ShiftGear();
    void ResetGearShifting();
    void NitroPressed(bool isNitroPressed) { isNosOn = isNitroPressed; }

private:
    void onEnable() override;
    void onUpdate() override;

    void kick();
    void followStanding();
    void takePose(PlayerInRacePosition standing, Ref<SceneObject> subject, Vec3 seat);
    void moveSeat(Vec3 to, float duration);
    void easeLens(float fieldOfView);

    Ref<Tween> seatMove_;
};

}  // namespace pellion
