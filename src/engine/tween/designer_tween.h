#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace pellion {

/// A tween that a scene describes and that behaviours only play. An object may carry several, told apart by `id`.
///
///     badge.add<DesignerTween>([](SceneObject& object) -> Tween& {
///         return tweenScale(object, Vec3(1), 0.4f).from(Vec3(0)).ease(Ease::OutBack);
///     }).autoPlay = DesignerTween::AutoPlay::WhenShown;
class DesignerTween final : public Component {
public:
    using Recipe = std::function<Tween&(SceneObject&)>;
    enum class AutoPlay { Never, Once, WhenShown };

    std::string id;
    AutoPlay autoPlay = AutoPlay::Never;
    Event<> onPlay;
    Event<> onComplete;

    /// The recipe runs once, when the tween is first needed.
    explicit DesignerTween(Recipe recipe) : recipe_(std::move(recipe)) {}

    static Ref<DesignerTween> withId(const SceneObject& object, std::string_view id);

    /// Goes on from where it is; one that has ended starts again.
    void play();
    void pause();
    void restart();
    void rewind();
    void playForward();
    void playBackward();

    bool isPlaying() const { return tween_ && tween_->isPlaying(); }
    float duration() { return tween().duration(); }

private:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    Tween& tween();
    void control(void (Tween::*command)());

    Recipe recipe_;
    Ref<Tween> tween_;
    bool hasAutoPlayed_ = false;
};

}  // namespace pellion
