#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Image;
class ScrollView;
class Text;
}  // namespace ui

class Tween;
struct SectionModelController;

/// One section on the map. Its local position counts from the map's bottom left corner.
class SectionIcon final : public Behaviour {
public:
    static inline const SectionModelController* lastUnlockedBoss = nullptr;

    Ref<ui::Text> titleText;
    Ref<ui::Image> mainThumb;
    Ref<SceneObject> selected;
    Ref<SceneObject> nonSelected;  // shown until the icon is chosen
    Ref<SceneObject> lockedSprite;
    Ref<SceneObject> DefeatedImage;
    Ref<ui::ScrollView> henchManScroll;

    const SectionModelController* controller = nullptr;
    Event<SectionIcon&> buttonCallback;

    void SetController(const SectionModelController& section) { controller = &section; }
    int sectionNumber() const;
    void buttonPressed() { buttonCallback.raise(*this); }

    /// Drops or rises to its place, and then shows its name and its state.
    void RefreshIcon();
    /// Shows its state at once.
    void PreRefresh();

    void MoveOut(bool isRight);
    /// Beside the level popup.
    void MoveToSpot();
    void MoveIn();

private:
    Tween& inTurn(Tween& tween) const;
    Tween& moveTo(Vec3 place);
    void introduce();
};

}  // namespace pellion
