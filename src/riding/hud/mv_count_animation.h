#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;

namespace ui {
class Text;
}

/// Counts the text on its object up to a number, once, in real time.
class MV_CountAnimation final : public Behaviour {
public:
    float originalValue = 0;  // the number to reach
    float rate = 1000;        // per second

    Ref<ui::Text> text;
    std::string originalText;
    float targetValue = 0;  // the number shown
    bool actNow = false;
    bool endedAnimation = false;
    Ref<AudioSource> countingAudioSource;

    /// Takes the number that the text shows as the one to reach, and shows "0".
    void GetNumber();
    void Count();

private:
    void onCreate() override;
    void onDisable() override;
    void onUpdate() override;
};

/// Starts the first count-up number on or under its object when the object's designer tween ends.
class EnableCountAnimationOnTweenComplete final : public Behaviour {
private:
    void onEnable() override;
};

}  // namespace pellion
