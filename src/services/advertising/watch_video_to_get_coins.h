#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Makes the button on its object pay coins for a rewarded video. They are paid as the video starts.
class WatchVideoToGetCoins final : public Behaviour {
public:
    int fixedAmount = 300;  // coins
    bool useFixedAmount = false;

    void AddToCoins();

private:
    void onStart() override;
};

}  // namespace pellion
