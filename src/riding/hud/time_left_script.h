#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;
class DesignerTween;
class MV_PlayerHandler;
class ResetColorObject;

/// Warns when a time trial's clock runs low. In any other mode it hides its object.
class TimeLeftScript final : public Behaviour {
public:
    std::vector<Ref<DesignerTween>> animations;
    std::vector<Ref<ResetColorObject>> imageAndTexts;
    Ref<AudioSource> audioSource;  // loops
    float warningTime = 10;        // seconds left

    Ref<MV_PlayerHandler> playerHandler;  // in a time trial only
    bool isTimeTrialMode = false;
    bool colorsResetted = true;

private:
    void onEnable() override;
    void onUpdate() override;

    void warn();
    void stopWarning();
};

}  // namespace pellion
