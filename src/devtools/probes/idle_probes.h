#pragma once

#include "engine/scene/behaviour.h"

// Neither of these does anything yet.
namespace pellion {

class TestCompression final : public Behaviour {};

class InvokeEventOnKeyPress final : public Behaviour {
public:
    std::string keyToPress = "F";
    Event<> keyPressEvent;
    Event<> keyUpEvent;
};

}  // namespace pellion
