#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_id.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <map>
#include <optional>

namespace pellion {

/// Plays clips on its object's tree, choosing among them by parameters that behaviours set.
/// Each layer is a small state machine that starts in its first state, also after the object was hidden.
/// A later layer poses over an earlier one.
///
///     animator.addState({"ride", AnimationClip::looping("riders/rider", "ride0")});
///     animator.addState({"crash", AnimationClip::once("riders/rider", "crash")});
///     animator.addTransition({.to = "crash", .parameter = "Dead"});
class Animator final : public Component {
public:
    struct State {
        std::string name;
        AnimationClip clip;
        int layer = 0;
        float speed = 1;
        std::string scrubbedBy;  // a float parameter whose value, 0 to 1, is the place in the clip
    };

    struct Transition {
        std::string from;  // empty for any other state of the layer
        std::string to;
        std::string parameter;  // must equal `value`; without one, it is taken when the clip of `from` ends
        int value = 1;          // 1 for a set bool or trigger, 0 for a clear bool
        float fade = 0.15f;     // seconds
    };

    bool unscaled = false;

    /// With the name of the state that a layer has just entered.
    Event<const std::string&> stateEntered;

    void addState(State state);
    void addTransition(Transition transition);

    // Parameters go by `animatorId`. One that was never set is 0.
    void setBool(int id, bool value) { setInt(id, value); }
    void setInt(int id, int value) { setFloat(id, static_cast<float>(value)); }
    void setFloat(int id, float value) { parameters_[id].value = value; }
    /// Moves for `elapsed` seconds toward `target`, which it takes about `dampTime` to reach.
    void setFloat(int id, float target, float dampTime, float elapsed);
    /// Stays set until a transition uses it.
    void setTrigger(int id) { parameters_[id] = {.value = 1, .isTrigger = true}; }
    float parameter(int id) const;

    /// Starts a state from its beginning, whatever the transitions say.
    void play(std::string_view state, float fade = 0);
    /// Poses the tree at once as the state's clip has it at that time, and holds it there.
    void scrub(std::string_view state, float time);

    const State& currentState(int layer = 0) const;

    void advance();

private:
    struct Parameter {
        float value = 0;
        float velocity = 0;
        bool isTrigger = false;
    };

    /// One part of one node's pose that a layer has animated.
    struct Channel {
        Ref<SceneObject> node;
        KeyframeTrack::Target target;
        Vec4 rest;
        Vec4 fadeStart;
        const KeyframeTrack* track = nullptr;  // of the current state
    };

    struct Layer {
        int firstState = -1;
        int state = -1;  // none until the first frame
        float time = 0;
        bool held = false;
        float fadeLength = 0;
        float fadeLeft = 0;
        std::vector<Channel> channels;
    };

    void onCreate() override;
    void onDisable() override;

    int indexOf(std::string_view state) const;
    void enter(int state, float fade);
    void bindTracks(Layer& layer, const KeyframeClip& clip);
    void takeTransition(int layerIndex);
    void moveOn(int layerIndex, float seconds);
    void applyPose(int layerIndex);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<Layer> layers_;
    std::map<int, Parameter> parameters_;
};

}  // namespace pellion
