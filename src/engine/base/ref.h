#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace pellion {

template <class T>
class Ref;

/// Tells whether one particular `Tracked` still exists.
class Lifetime {
public:
    bool isAlive() const { return generation_ != 0 && generations[slot_] == generation_; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static constinit inline std::vector<std::uint32_t> generations;  // by slot
    static constinit inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 is never alive
};

/// Base of whatever a `Ref` can point at and of whatever can own a listener or a tween. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Lifetime lifetime() const { return lifetime_; }

    /// How the log names this when a fault comes from it.
    virtual std::string describe() const;

protected:
    /// Empties every `Ref` taken so far, as if this had been destroyed and made again.
    void expireRefs();

private:
    Lifetime lifetime_;
};

/// The readable name of a class, without our namespace.
std::string typeName(const std::type_info& type);

[[noreturn]] void throwEmptyRef();

/// A reference that reads as empty once its target is destroyed. Using an empty one throws a `Fault`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    Ref(U& target) requires std::convertible_to<U*, T*> : Ref(&target)
    {
    }

    template <class U>
    Ref(U* target) requires std::convertible_to<U*, T*> : target_(target),
                                                          lifetime_(target ? target->lifetime() : Lifetime())
    {
    }

    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : target_(other.get()), lifetime_(other.lifetime_)
    {
    }

    /// For an interface that is not `Tracked` itself, but is a base of something that is.
    Ref(T* target, Lifetime lifetime) : target_(target), lifetime_(lifetime) {}

    T* get() const { return lifetime_.isAlive() ? target_ : nullptr; }
    explicit operator bool() const { return lifetime_.isAlive(); }

    T* operator->() const
    {
        if (!lifetime_.isAlive())
            throwEmptyRef();
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the target is of another class.
    template <class U>
    Ref<U> as() const
    {
        U* converted = dynamic_cast<U*>(get());
        return converted ? Ref<U>(converted, lifetime_) : Ref<U>();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class U>
    friend class Ref;

    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace pellion
