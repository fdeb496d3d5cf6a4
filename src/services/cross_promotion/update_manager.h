#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Decides when the cross-promotion pictures are a week old.
class UpdateManager final : public Behaviour {
public:
    Event<> redownload;

    // Of the last check.
    int date = 0;   // day of the month
    int month = 0;  // 1 to 12

    void CheckForDayUpdate();
};

}  // namespace pellion
