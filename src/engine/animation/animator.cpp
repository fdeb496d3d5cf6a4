/*
 * Runs a small state machine for each layer once a frame: it enters the first state if there is
 * none, takes a transition, moves the time on and poses the nodes. Entering a state records where
 * the nodes stand, and posing blends from there to the clip, so a fade may interrupt another
 * without a jump. Layers run in order on the same tree, so a later one overwrites an earlier one.
 */
#include "engine/animation/animator.h"

#include "engine/scene/running_set.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace pellion {
namespace {

using Target = KeyframeTrack::Target;

// Lets a channel keep a rotation in the same Vec4 that holds a position or a scale.
Vec4 packed(Quat rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vec4 readPose(const SceneObject& node, Target target)
{
    if (target == Target::Rotation)
        return packed(node.localRotation());
    return {target == Target::Position ? node.localPosition() : node.localScale(), 0};
}

Vec4 sample(const KeyframeTrack& track, float time)
{
    return track.target == Target::Rotation ? packed(track.rotationAt(time)) : Vec4(track.vectorAt(time), 0);
}

void writePose(SceneObject& node, Target target, Vec4 from, Vec4 to, float blend)
{
    switch (target) {
    case Target::Position: node.setLocalPosition(lerp(Vec3(from), Vec3(to), blend)); break;
    case Target::Scale: node.setLocalScale(lerp(Vec3(from), Vec3(to), blend)); break;
    case Target::Rotation:
        node.setLocalRotation(blend < 1 ? slerp(asRotation(from), asRotation(to), blend) : asRotation(to));
        break;
    }
}

}  // namespace

void Animator::addState(State state)
{
    if (state.layer >= std::ssize(layers_))
        layers_.resize(state.layer + 1);
    // The order of calls matters: the first state added to a layer is the one it starts in. Layers
    // skipped over by the resize keep -1 here, and advance() passes them by.
    if (layers_.at(state.layer).firstState < 0)
        layers_[state.layer].firstState = static_cast<int>(states_.size());
    states_.push_back(std::move(state));
}

void Animator::addTransition(Transition transition)
{
    transitions_.push_back(std::move(transition));
}

void Animator::setFloat(int id, float target, float dampTime, float elapsed)
{
    Parameter& damped = parameters_[id];
    // The velocity is kept from call to call, so the motion is smooth only if this is called every
    // frame until the target is reached.
    damped.value = smoothDamp(damped.value, target, damped.velocity, dampTime / 2, elapsed);
}

float Animator::parameter(int id) const
{
    // Looks the value up without adding an entry, as operator[] would.
    const auto found = parameters_.find(id);
    return found == parameters_.end() ? 0 : found->second.value;
}

void Animator::play(std::string_view state, float fade)
{
    enter(indexOf(state), fade);
}

void Animator::scrub(std::string_view state, float time)
{
    const int index = indexOf(state);
    Layer& layer = layers_[states_[index].layer];
    // Entering again on each call would raise stateEntered each time a slider moves.
    if (layer.state != index)
        enter(index, 0);
    layer.time = time;
    // Keeps moveOn() from changing the time until another state is entered. Transitions are still
    // tested.
    layer.held = true;
    applyPose(states_[index].layer);
}

const Animator::State& Animator::currentState(int layer) const
{
    const Layer& chosen = layers_.at(layer);
    // Before the first frame this is the state that the layer is going to start in. A layer
    // without states throws.
    return states_.at(chosen.state < 0 ? chosen.firstState : chosen.state);
}

void Animator::onCreate()
{
    RunningSet<Animator, Phase::Animation>::join(*this);
}

void Animator::onDisable()
{
    // Disabling the component alone keeps its place in each state; only hiding the object makes
    // the layers start afresh.
    if (object().isActiveInHierarchy())
        return;
    for (Layer& layer : layers_)
        layer.state = -1;
}

void Animator::advance()
{
    for (int i = 0; i < std::ssize(layers_) && isRunning(); ++i) {
        if (layers_[i].firstState < 0)
            continue;
        if (layers_[i].state < 0)
            enter(layers_[i].firstState, 0);
        // Tested before the time moves on, so a clip that ran out in the last frame has shown its
        // final pose before it is left.
        takeTransition(i);
        moveOn(i, unscaled ? Time::step : Time::delta());
        // A marker's action may have disabled this animator, which then must leave the nodes
        // alone.
        if (isRunning())
            applyPose(i);
    }
}

int Animator::indexOf(std::string_view state) const
{
    // Names are shared by all layers; of two equal ones, the state added first is found.
    for (int i = 0; i < std::ssize(states_); ++i) {
        if (states_[i].name == state)
            return i;
    }
    throw Fault(describe() + " has no state " + std::string(state));
}

void Animator::enter(int state, float fade)
{
    Layer& layer = layers_[states_[state].layer];
    layer.state = state;
    layer.time = 0;
    layer.held = false;
    layer.fadeLength = layer.fadeLeft = fade;

    // Nodes may have been destroyed since the last state; the loop below and bindTracks()
    // dereference what remains.
    std::erase_if(layer.channels, [](const Channel& channel) { return !channel.node; });
    for (Channel& channel : layer.channels) {
        channel.track = nullptr;
        // Read from the node rather than from the old clip, so it also holds in the middle of a
        // fade.
        channel.fadeStart = readPose(*channel.node, channel.target);
    }
    if (const auto& keyframes = states_[state].clip.keyframes)
        bindTracks(layer, *keyframes);
    // Raised last, when the layer is complete, because a listener may call play() itself.
    stateEntered.raise(states_[state].name);
}

void Animator::bindTracks(Layer& layer, const KeyframeClip& clip)
{
    for (const KeyframeTrack& track : clip.tracks) {
        auto channel = std::find_if(layer.channels.begin(), layer.channels.end(), [&](const Channel& known) {
            return known.target == track.target && known.node->name == track.node;
        });
        if (channel == layer.channels.end()) {
            SceneObject& node = object().descendant(track.node);
            // The pose found when a layer first animates this part becomes its rest pose, and
            // later states do not change it.
            const Vec4 pose = readPose(node, track.target);
            channel = layer.channels.insert(channel, {node, track.target, pose, pose});
        }
        // Points into the clip's own tracks, which the state's shared pointer keeps alive.
        channel->track = &track;
    }
}

void Animator::takeTransition(int layerIndex)
{
    const Layer& layer = layers_[layerIndex];
    const State& current = states_[layer.state];

    for (const Transition& transition : transitions_) {
        // An open transition skips its own target; otherwise a parameter that stays set would
        // restart that state every frame.
        if (transition.from.empty() ? transition.to == current.name : transition.from != current.name)
            continue;

        const int id = animatorId(transition.parameter);
        // The comparison is exact, which suits bools, whole numbers and triggers but hardly a
        // damped float.
        const bool isMet = transition.parameter.empty() ? layer.time >= current.clip.length
                                                        : parameter(id) == static_cast<float>(transition.value);
        // Transitions of all layers share one list, so one with an empty `from` comes up in each
        // layer and counts only in that of its target.
        if (!isMet || states_[indexOf(transition.to)].layer != layerIndex)
            continue;

        // Cleared before play(), so that a listener to stateEntered can set the trigger again.
        if (parameters_[id].isTrigger)
            parameters_[id].value = 0;
        play(transition.to, transition.fade);
        return;
    }
}

void Animator::moveOn(int layerIndex, float seconds)
{
    Layer& layer = layers_[layerIndex];
    const State& state = states_[layer.state];
    layer.fadeLeft = std::max(layer.fadeLeft - seconds, 0.0f);
    if (layer.held)
        return;
    if (!state.scrubbedBy.empty()) {
        // The parameter alone decides the time: 0.25 in a clip of 2 seconds is 0.5. Markers are
        // not called.
        layer.time = clamp01(parameter(animatorId(state.scrubbedBy))) * state.clip.length;
        return;
    }

    const float before = layer.time;
    const float after = layer.time += seconds * state.speed;
    const bool repeats = state.clip.loops && state.clip.length > 0;
    for (const AnimationClip::Marker& marker : state.clip.markers) {
        // Finds the first lap in which the marker is not yet behind. With a length of 2, a marker
        // at 0.5 and before at 2.4, ceil(0.95) is 1 and next is 2.5.
        const float laps = repeats ? std::ceil((before - marker.time) / state.clip.length) : 0;
        const float next = marker.time + std::max(laps, 0.0f) * state.clip.length;
        // The end is left out, so a marker exactly at `after` is called in the next frame and not
        // twice.
        if (before <= next && next < after)
            guarded(this, "a clip's marker", marker.action);
    }
}

void Animator::applyPose(int layerIndex)
{
    const Layer& layer = layers_[layerIndex];
    if (layer.state < 0)
        return;
    const AnimationClip& clip = states_[layer.state].clip;
    // The time is wrapped only here; layer.time runs on past the length, as the count of laps in
    // moveOn() needs.
    const float time = clip.loops ? repeat(layer.time, clip.length) : clamp(layer.time, 0, clip.length);
    // Rises from 0 to 1 as fadeLeft runs out: with 0.075 left of 0.15 it is 0.5. A fadeLeft above
    // 0 also means that fadeLength is not 0.
    const float blend = layer.fadeLeft > 0 ? smoothStep(1, 0, layer.fadeLeft / layer.fadeLength) : 1;

    for (const Channel& channel : layer.channels) {
        // What the clip leaves alone goes back to rest, unless a layer below has a say in it.
        if (channel.node && (channel.track || layerIndex == 0)) {
            const Vec4 goal = channel.track ? sample(*channel.track, time) : channel.rest;
            writePose(*channel.node, channel.target, channel.fadeStart, goal, blend);
        }
    }
    // Runs after the keyframes, so code can adjust the pose that they have just set.
    if (clip.pose)
        clip.pose(object(), time);
}

}  // namespace pellion
