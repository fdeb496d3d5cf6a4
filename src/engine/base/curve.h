#pragma once

#include <initializer_list>
#include <vector>

namespace pellion {

/// A smooth line through keys that never overshoots them, level before the first and after the last.
/// Two keys give a straight line, none gives 0.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    /// The keys ascend in time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    float slopeAfter(std::size_t index) const;
    float tangentAt(std::size_t index) const;

    std::vector<Key> keys_;
};

}  // namespace pellion
