#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class DesignerTween;

/// One bike, rider or skin in a carousel of the garage. Its thumbnail is its child "Image".
class GaragePanelBikeCell final : public Behaviour {
public:
    Ref<SceneObject> bgImage;
    Ref<SceneObject> selectedSprite;
    Ref<SceneObject> browsedSprite;  // a plainer frame, for a browsed item that cannot be selected yet
    Ref<SceneObject> lockedIconSprite;
    Ref<SceneObject> PriceTag;
    Ref<DesignerTween> animation;

    void showItem(const std::string& thumbnail, bool bought, bool browsed);
    /// For an item that is not bought: it has a price, and is never the selected one.
    void showPrice(int price);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace pellion
