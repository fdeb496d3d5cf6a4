/*
 * Steps tweens through time and writes their values. A new tween registers with the runner, which
 * owns it and calls advance() in the phase it belongs to. That uses up the delay and then calls
 * seek(), which fixes the start value, displaces rivals, writes the progress and reports
 * completion. A killed tween is marked by its empty target and deleted at the end of a run. A
 * sequence is itself a tween, whose write seeks its steps; the runner passes over those.
 */
#include "engine/tween/tween.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace pellion {
namespace {

constexpr float timeSlack = 1e-5f;  // seconds: frame times do not add up exactly

}  // namespace

/// Owns every tween and steps them, oldest first.
class TweenRunner final : public System {
public:
    TweenRunner() : System({Phase::Tweens, Phase::Limbs}) {}

    void add(Tween* tween) { tweens_.emplace_back(tween); }

    template <class Action>
    void forEachOf(const Tracked& target, Action action)
    {
        // The action may kill tweens, which leaves the list as it is, but must not make one: that
        // could reallocate the list during the loop.
        for (const auto& tween : tweens_) {
            if (tween->target_.get() == &target && !tween->inSequence_)
                action(*tween);
        }
    }

    /// An endless tween is left alone: the newer one writes after it for as long as it lasts.
    void outdoRivals(const Tween& winner)
    {
        if (winner.property_.name.empty() || !winner.target_)
            return;
        forEachOf(*winner.target_, [&](Tween& rival) {
            // A rival still waiting out its delay is spared; when it begins, it displaces others
            // in its turn.
            if (&rival == &winner || !rival.begun_ || rival.loops_ == forever)
                return;
            if (rival.property_.name != winner.property_.name)
                return;
            rival.outdone_ = true;
            // With listeners it keeps time without writing, so that they are still called at its
            // end.
            if (!rival.kept_ && !rival.completed_.hasListeners())
                rival.kill();
        });
    }

private:
    void run(Phase phase) override
    {
        // A step may make new tweens. The count taken here leaves them for a later run, and
        // indexing still works when the list grows.
        const std::size_t count = tweens_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Tween& tween = *tweens_[i];
            if (!tween.target_ || !tween.playing_ || tween.inSequence_ || tween.late_ != (phase == Phase::Limbs))
                continue;
            guarded(tween.target_, "a tween", [&] { tween.advance(tween.unscaled_ ? Time::step : Time::delta()); });
        }
        std::erase_if(tweens_, [](const auto& tween) { return !tween->target_; });
    }

    std::vector<std::unique_ptr<Tween>> tweens_;
};

namespace {

TweenRunner& runner()
{
    return world().system<TweenRunner>();
}

}  // namespace

Tween::Tween(const Tracked& target, float duration, Property property)
    : target_(target), property_(std::move(property)), duration_(std::max(duration, 0.0f))
{
    runner().add(this);
}

Tween& Tween::make(const Tracked& target, float duration, Property property)
{
    return *new Tween(target, duration, std::move(property));
}

Tween& Tween::ease(Ease ease)
{
    ease_ = ease;
    return *this;
}

Tween& Tween::ease(Curve curve)
{
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::delay(float seconds)
{
    delay_ = seconds;
    return *this;
}

Tween& Tween::loops(int count, Loop loop)
{
    loops_ = count == forever ? forever : std::max(count, 1);
    loop_ = loop;
    return *this;
}

Tween& Tween::unscaled(bool isUnscaled)
{
    unscaled_ = isUnscaled;
    return *this;
}

Tween& Tween::late()
{
    late_ = true;
    return *this;
}

Tween& Tween::keep()
{
    kept_ = true;
    return *this;
}

Tween& Tween::onComplete(const Tracked& owner, std::function<void()> listener)
{
    completed_.add(owner, std::move(listener));
    return *this;
}

Tween& Tween::startAt(Vec4 value)
{
    start_ = value;
    property_.write(value, 0);
    return *this;
}

void Tween::play()
{
    playing_ = backward_ ? position_ > 0 : !isComplete();
    // A tween that has not begun displaces its rivals in its first seek(); one that resumes must
    // do it here.
    if (playing_ && begun_) {
        outdone_ = false;
        runner().outdoRivals(*this);
    }
}

void Tween::rewind()
{
    playing_ = backward_ = begun_ = outdone_ = false;
    waited_ = position_ = 0;
    // The start value is kept, so the next run begins from it again instead of reading the
    // property.
    if (start_ && target_)
        property_.write(*start_, 0);
}

void Tween::restart()
{
    rewind();
    play();
}

void Tween::playForward()
{
    backward_ = false;
    play();
}

void Tween::playBackward()
{
    backward_ = true;
    play();
}

void Tween::kill()
{
    target_ = nullptr;
    playing_ = false;
    expireRefs();
}

void Tween::advance(float seconds)
{
    if (backward_) {
        playing_ = position_ - seconds > timeSlack;
        seek(playing_ ? position_ - seconds : 0);
        return;
    }

    // What a frame has left after the delay counts: with 0.01 s still to wait, a frame of 0.03 s
    // moves the tween on by 0.02 s.
    const float spentWaiting = std::min(seconds, delay_ - waited_);
    waited_ += spentWaiting;
    if (waited_ < delay_ - timeSlack)
        return;

    seek(position_ + seconds - spentWaiting);
    // A completion listener may have set it going again, as with playBackward(), while
    // isComplete() still holds.
    if (isComplete() && !kept_ && !playing_)
        kill();
}

void Tween::seek(float position)
{
    const bool wasComplete = isComplete();
    if (!begun_) {
        begun_ = true;
        if (!start_)
            start_ = property_.read ? property_.read() : Vec4(0);
        runner().outdoRivals(*this);
    }

    if (loops_ == forever)
        position_ = repeat(position, 2 * duration_);
    else
        position_ = position >= length() - timeSlack ? length() : position;

    if (!outdone_ && target_)
        property_.write(*start_, progress());

    // The final value is written before the listeners hear of it. `playing_` is cleared first, so
    // that a listener can start the tween again.
    if (isComplete() && !wasComplete && target_) {
        playing_ = false;
        completed_.raise();
    }
}

float Tween::progress() const
{
    // At the end the division would give a new run at 0, so the last run is taken at 1 instead.
    // Two Yoyo loops thus finish at 1 - 1 = 0, the start value.
    const bool atEnd = isComplete() || duration_ <= 0;
    const int run = atEnd ? loops_ - 1 : static_cast<int>(position_ / duration_);
    float t = atEnd ? 1 : position_ / duration_ - static_cast<float>(run);
    if (loop_ == Loop::Yoyo && run % 2 == 1)
        t = 1 - t;

    if (curve_.keys().empty())
        return eased(ease_, t);
    return curve_.evaluate(t * curve_.keys().back().time);
}

Sequence::Sequence(const Tracked& target)
    : Tween(target, 0, {.write = [this](Vec4, float progress) { show(progress * duration_); }})
{
    ease(Ease::Linear);
}

Sequence::~Sequence()
{
    // The runner never steps these by itself and drops only tweens without a target, so they would
    // otherwise linger in its list.
    for (const Step& step : steps_) {
        if (step.tween)
            step.tween->kill();
    }
}

Sequence& Sequence::make(const Tracked& target)
{
    return *new Sequence(target);
}

Sequence& Sequence::then(Tween& step)
{
    lastStart_ = duration_;
    return with(step);
}

Sequence& Sequence::with(Tween& step)
{
    step.inSequence_ = true;
    // seek() knows no delay, so it goes into the start time here; set a step's delay and loops
    // before adding it. Beside a first step of 1 s, one of 0.5 s with a delay of 0.8 s runs from
    // 0.8 to 1.3, and the next then() starts at 1.3.
    steps_.push_back({step, lastStart_ + step.delay_});
    duration_ = std::max(duration_, steps_.back().startsAt + step.length());
    return *this;
}

Sequence& Sequence::wait(float seconds)
{
    duration_ += seconds;
    return *this;
}

void Sequence::show(float time)
{
    // Going back, the later steps are undone first, so that each property ends at its earliest start value.
    if (time < shownTime_) {
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
            if (step->tween && step->startsAt + step->tween->length() > time)
                step->tween->rewind();
        }
    }
    shownTime_ = time;

    // Finished steps are skipped, or they would write over later ones on the same property. With
    // two steps of 1 s in a row, a jump from 0.9 to 1.2 first completes the one and then puts the
    // other at 0.2.
    for (const Step& step : steps_) {
        if (target_ && step.tween && !step.tween->isComplete() && time >= step.startsAt - timeSlack)
            step.tween->seek(std::max(time - step.startsAt, 0.0f));
    }
}

Tween& tweenValue(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set)
{
    const auto read = [from] { return Vec4(from); };
    const auto write = [to, set](Vec4 start, float progress) { set(std::lerp(start.x, to, progress)); };
    return Tween::make(owner, duration, {.read = read, .write = write});
}

void killTweens(const Tracked& target)
{
    // Steps of a sequence are passed over here; they are killed when their sequence is destroyed.
    runner().forEachOf(target, [](Tween& tween) { tween.kill(); });
}

void pauseTweens(const Tracked& target)
{
    runner().forEachOf(target, [](Tween& tween) { tween.pause(); });
}

}  // namespace pellion
