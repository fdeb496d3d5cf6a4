#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class CarInfo;
class CarPhysics;
class GameController;
class Gearbox;
class Nitrometer;
class SoundController;
class Speedometer;
class Tachometer;

/// What the two bikes of a race share: one speed, which drag and pull change by a fixed step in every frame whatever
/// the time scale, and which carries the bike straight ahead.
class Racer : public Behaviour, public ContactListener {
public:
    static constexpr const char* finishTag = "Flag";

    Ref<GameController> gameController;

    // Found on the bike.
    Ref<CarInfo> car;
    Ref<Tachometer> tachometer;
    Ref<Speedometer> speedometer;
    Ref<Nitrometer> nitrometer;
    Ref<Gearbox> gearbox;
    Ref<CarPhysics> carPhysics;
    Ref<SoundController> soundController;

    float currentSpeed = 0;  // km/h
    bool isNitro = false;
    bool isFinished = false;

    float GetCurrentSpeed() const { return currentSpeed; }
    void SetCurrentSpeed(float newSpeed) { currentSpeed = newSpeed; }

protected:
    void findPartsAndStartEngine();
    void move();
    void applyDrag();
    void accelerate();

private:
    void onUpdate() final;
    void onTriggerEnter(Collider& other) final;

    virtual void waitForStart() {}
    virtual void race() = 0;
    virtual void finish() = 0;
};

}  // namespace pellion
