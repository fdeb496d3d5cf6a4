#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class BikeController;
class MV_TrafficPooling;

namespace ui {
class Slider;
class Text;
}  // namespace ui

/// The test panel, with which a developer tunes a ride and ends it. An operation whose target is not in the scene
/// leaves that part out.
class GameplayTestScript final : public Behaviour {
public:
    /// The first one created.
    static inline Ref<GameplayTestScript> instance;
    static inline float minimuimInputValue = 0.1f;  // nothing reads it yet

    bool enableTesting = false;  // builds the road and moves the traffic, for a scene without a run manager
    Ref<ui::Text> rotationSliderText;
    Ref<ui::Text> steerSliderText;
    Ref<ui::Text> maxSteerSliderText;
    Ref<ui::Text> minInputText;
    Ref<ui::Text> moveSpeedtext;
    Ref<MV_TrafficPooling> trafficPooling;

    // Nothing uses these yet.
    Ref<ui::Text> steerInputText;
    Ref<ui::Slider> missionProgressSlider;
    Ref<ui::Slider> revSlider;
    Ref<BikeController> m_BikeController;
    Ref<SceneObject> FinishPoint;
    float distanceFromFinishPoint = 0;

    // Tuning
    void ChangeRotationSpeed(const ui::Slider& slider);
    void ChangeResetSpeed(const ui::Slider& slider);
    void ChangeResetRotationOffset(const ui::Slider&) {}
    void ChangeMoveSpeed(const ui::Slider& slider);
    void ChangeSteer(const ui::Slider& slider);
    void ChangeMaxSteer(const ui::Slider& slider);
    void SetMinInput(const ui::Slider& slider);
    void ChangeCamDuration(const ui::Slider& slider);
    void EnableMeshEffects(bool enable);
    void BikeCurveButtonClick(int index);
    /// More time than any time trial needs.
    void SetTime();

    // Outcomes
    void Dead();
    void LevelComplete();
    /// Costs one life.
    void Crashed();
    void TimeUp();
    void RewardedComplete() {}

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
};

}  // namespace pellion
