#pragma once

#include "engine/scene/behaviour.h"

// Each sits on a panel, and switches a promotion as that opens and closes.
namespace pellion {

class CrossPromotionEnableDisable final : public Behaviour {
public:
    Event<> onEnableEvent;
    Event<> onDisableEvent;

private:
    void onEnable() override { onEnableEvent.raise(); }
    void onDisable() override { onDisableEvent.raise(); }
};

class EnableDisableNativeAd final : public Behaviour {
public:
    Ref<SceneObject> nativeAd;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Keeps the main menu's cross-promotion icon, the object of the `CPPlugin`, hidden while its panel is open.
class EnableDisableNativeAdifenabled final : public Behaviour {
public:
    bool showCpOnDisable = true;

private:
    void onUpdate() override;
    void onDisable() override;
};

}  // namespace pellion
