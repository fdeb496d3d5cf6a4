#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace pellion {

class ParticleEmitter;
class SpriteRenderer;

/// The rating's banner: it flies in from the right, drifts while a shine crosses it, and leaves to the left.
class ShiftDisplay final : public Behaviour {
public:
    /// Places are in the banner's parent, and times are seconds.
    struct TweenParams {
        float startX = 1000;
        float initialMoveTargetX = 100;
        float initialMoveTime = 1;
        float initialMoveBlurDelay = 0.1f;
        Ease initialMoveEase = Ease::OutSine;
        float slowMoveTargetX = -100;
        float slowMoveTime = 1;
        Ease slowMoveEase = Ease::Linear;
        float endMoveTime = 1;
        Ease endMoveEase = Ease::InSine;
    };

    struct ShiftDisplayData {
        Ref<SceneObject> group;
        Ref<SpriteRenderer> normalSprite;
        Ref<SpriteRenderer> blurredSprite;

        Ref<Tween> seq;
        Vec3 initialScale{1};
        TweenParams tweenParams;

        void Setup(const TweenParams& motion);
        void Play();
        void Stop();
        void Reset();
        void SetBlurred(float blurProgress);
        void SetShine(float progress);

    private:
        Vec3 stretchedScale() const { return initialScale * Vec3(2, 1, 1); }
    };

    TweenParams tweenParams;
    ShiftDisplayData early;
    ShiftDisplayData perfect;
    ShiftDisplayData late;
    Ref<ParticleEmitter> particles;
    float particleTime = 0;  // seconds

    void PlayEarly() { Play(early); }
    void PlayPerfect() { Play(perfect); }
    void PlayLate() { Play(late); }
    /// Cuts off whichever banner is flying.
    void Play(ShiftDisplayData& displayData);
    void Setup();
    void DisableParticles();

private:
    void onStart() override { Setup(); }
};

}  // namespace pellion
