#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"

namespace pellion {

/// Marks the label on its object as the one for a way's high score. It writes nothing there.
class SetModeHighScore final : public Behaviour {
public:
    WayType wayType = WayType::OneWay;
    Ref<ui::Text> highScoreText;  // taken in the first frame

private:
    void onStart() override { highScoreText = object().get<ui::Text>(); }
};

}  // namespace pellion
