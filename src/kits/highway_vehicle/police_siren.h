#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;

/// Two lamps that flash by turns, and a wail.
class PoliceSiren final : public Behaviour {
public:
    Ref<SceneObject> redLight;
    Ref<SceneObject> blueLight;
    Ref<AudioSource> sound;
    float flashTime = 0.18f;  // seconds for each lamp

    bool isOn() const { return on_; }
    void setOn(bool on);

private:
    void onUpdate() override;

    bool on_ = false;
    float clock_ = 0;
};

}  // namespace pellion
