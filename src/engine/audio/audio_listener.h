#pragma once

#include "engine/scene/component.h"

namespace pellion {

/// The player's ears, usually on a camera. Of several, the one enabled last hears.
/// The overall volume and pause belong to `audio()`.
class AudioListener final : public Component {
    void onEnable() override;
    void onDisable() override;
};

}  // namespace pellion
