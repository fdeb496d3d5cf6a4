#pragma once

#include "engine/base/random.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class Spinner final : public Behaviour {
public:
    Vec3 EulersPerSecond{0};  // about the object's own axes

private:
    void onUpdate() override { object().rotate(EulersPerSecond * Time::delta()); }
};

/// Every so often, rolls its object to a random angle short of a quarter turn.
class RandomRotationAfter final : public Behaviour {
public:
    int time = 10;  // seconds

private:
    void onStart() override { start(roll()); }

    Routine roll()
    {
        while (true) {
            co_await seconds(static_cast<float>(time));
            object().setEuler({0, 0, effectsRandom().range(0, 90)});
        }
    }
};

}  // namespace pellion
