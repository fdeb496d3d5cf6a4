#pragma once

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/tween/easing.h"

#include <optional>
#include <string_view>

namespace pellion {

enum class Loop { Restart, Yoyo };
inline constexpr int forever = -1;

/// Changes one property of its target over time. The functions of transform_tweens.h and widget_tweens.h make
/// and start one; set it up by chaining, and keep a `Ref<Tween>` to control it later.
///
/// It reads its start value when its delay is over. It goes on while the target is hidden, and is gone when it has
/// ended or the target is destroyed. Of several tweens on one property of one target, the newest wins.
class Tween : public Tracked {
public:
    /// How a tween reaches its property. Any value fits in a `Vec4`.
    struct Property {
        std::string_view name;  // a literal; without one, the tween competes with no other
        std::function<Vec4()> read;
        std::function<void(Vec4 start, float progress)> write;
    };

    /// Starts one. The two functions are only called while `target` exists.
    static Tween& make(const Tracked& target, float duration, Property property);

    /// `OutQuad` unless this says otherwise.
    Tween& ease(Ease ease);
    Tween& ease(Curve curve);
    Tween& delay(float seconds);
    /// How often it runs in all, or `forever`.
    Tween& loops(int count, Loop loop = Loop::Restart);
    /// Runs in real time, and so also while play is frozen.
    Tween& unscaled(bool isUnscaled = true);
    /// Runs after the behaviours' late steps, as a camera's should.
    Tween& late();
    /// Stays, paused, when it has ended, so that it can be played again.
    Tween& keep();

    /// Jumps to this value at once and starts from it.
    Tween& from(float value) { return startAt({value, 0, 0, 0}); }
    Tween& from(Vec3 value) { return startAt({value, 0}); }
    Tween& from(Color value) { return startAt(value.rgba()); }

    /// Called at the end of a forward run if `owner` still exists, and not when the tween is killed.
    Tween& onComplete(const Tracked& owner, std::function<void()> listener);

    void play();
    void pause() { playing_ = false; }
    /// Back to the start value, paused.
    void rewind();
    void restart();
    void playForward();
    void playBackward();
    /// Stops where it is, for good.
    void kill();

    bool isPlaying() const { return playing_; }
    bool isComplete() const { return loops_ != forever && begun_ && position_ >= length(); }
    /// Of one run, without the delay.
    float duration() const { return duration_; }

protected:
    Tween(const Tracked& target, float duration, Property property);

private:
    friend class TweenRunner;
    friend class Sequence;

    Tween& startAt(Vec4 value);
    /// Of all runs together.
    float length() const { return duration_ * static_cast<float>(loops_); }
    void advance(float seconds);
    void seek(float position);
    float progress() const;

    Ref<const Tracked> target_;  // empty once killed
    Property property_;
    std::optional<Vec4> start_;
    Event<> completed_;

    float duration_;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    Curve curve_;
    int loops_ = 1;
    Loop loop_ = Loop::Restart;
    bool unscaled_ = false;
    bool late_ = false;
    bool kept_ = false;
    bool inSequence_ = false;

    float waited_ = 0;
    float position_ = 0;  // seconds since the delay ended
    bool begun_ = false;
    bool playing_ = true;
    bool backward_ = false;
    bool outdone_ = false;  // by a newer tween: it keeps time, but no longer writes
};

/// Runs tweens one after another or side by side, on its own clock. Add the steps first and then chain as for any
/// tween. The steps must end, and their own time settings give way to the sequence's.
class Sequence final : public Tween {
public:
    /// Starts an empty one, which is gone with `target`.
    static Sequence& make(const Tracked& target);
    ~Sequence() override;

    Sequence& then(Tween& step);
    /// Starts together with the step before.
    Sequence& with(Tween& step);
    Sequence& wait(float seconds);

private:
    struct Step {
        Ref<Tween> tween;
        float startsAt;
    };

    explicit Sequence(const Tracked& target);
    void show(float time);

    std::vector<Step> steps_;
    float lastStart_ = 0;
    float shownTime_ = 0;
};

/// Calls `set` with a value that moves from one number to the other, for as long as `owner` exists.
Tween& tweenValue(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set);

// The target is what was given to the function that made the tween.
void killTweens(const Tracked& target);
void pauseTweens(const Tracked& target);

}  // namespace pellion
