#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"

namespace pellion {

/// Base of a persistent manager: `class SoundManager final : public Singleton<SoundManager>`. The first one to be
/// enabled registers and survives scene changes; a later one destroys its own object. Main thread only.
template <class T>
class Singleton : public Behaviour {
public:
    /// Empty before the registration and once the application has begun to quit. Never creates one.
    static Ref<T> Instance() { return Quitting() ? nullptr : instance_; }

    static bool Quitting() { return instance_ && static_cast<const Singleton&>(*instance_).quitting_; }

protected:
    /// False for a duplicate, which lives until the end of its frame.
    bool isRegistered() const { return instance_.get() == this; }

    virtual void QuitCallback() {}

    /// Once, right after the registration.
    virtual void EnabledCallback() {}

    /// An override calls this first.
    void onEnable() override
    {
        if (Quitting() || isRegistered()) {
            return;
        }
        if (instance_) {
            object().destroy();
            return;
        }
        instance_ = static_cast<T&>(*this);
        object().keepAcrossScenes();
        EnabledCallback();
    }

    void onApplicationQuit() override
    {
        quitting_ = true;
        QuitCallback();
    }

private:
    static inline Ref<T> instance_;
    bool quitting_ = false;
};

/// Reaches the scene's one `T`, making it when there is none. Not a base: write `SceneSingleton<T>::Instance()`.
template <class T>
class SceneSingleton {
public:
    static Ref<T> Instance()
    {
        if (!instance_) {
            instance_ = findComponent<T>();
        }
        if (!instance_) {
            instance_ = createObject(typeName(typeid(T))).template add<T>();
        }
        return instance_;
    }

    static bool IsDestroyed() { return !instance_; }

private:
    static inline Ref<T> instance_;
};

/// Base of a persistent manager that is made on demand when no scene brings one.
template <class T>
class PersistentFindOrCreateSingleton : public Behaviour {
public:
    static Ref<T> Instance()
    {
        if (!instance) {
            instance = SceneSingleton<T>::Instance();
        }
        return instance;
    }

protected:
    /// An override calls this first.
    void onCreate() override
    {
        object().keepAcrossScenes();
        if (instance) {
            object().destroy();
        } else {
            instance = static_cast<T&>(*this);
        }
    }

    static inline Ref<T> instance;
};

}  // namespace pellion
