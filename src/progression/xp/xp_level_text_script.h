#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Text;
}

/// Keeps the menu XP level in its object's text.
class XPLevelTextScript final : public Behaviour {
public:
    Ref<ui::Text> xpText;  // found when it is created

    /// Only refreshes the text.
    void UpgradeXP();

private:
    void onCreate() override;
    void onEnable() override;
};

/// Marks the highway menu's XP screen.
class XPLevelManager final : public Behaviour {};

}  // namespace pellion
