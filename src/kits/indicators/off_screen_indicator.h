#pragma once

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// How one kind of target is marked.
struct IndicatorStyle {
    /// A widget with two children: "offScreen", whose descendant "arrow" points up, and "onScreen".
    Template marker;
    Template blip;     // the widget that a minimap shows
    float height = 0;  // metres above the target
};

/// Marks objects of the world on its canvas: over them while they are in view, else at the screen's edge.
class OffScreenIndicator final : public Behaviour {
public:
    struct Indicator {
        Ref<SceneObject> target;
        int style = 0;
        Ref<SceneObject> marker;
        Ref<SceneObject> onScreen;  // the marker's parts, found once
        Ref<SceneObject> offScreen;
        Ref<SceneObject> arrow;
    };

    static inline Ref<OffScreenIndicator> instance;

    Ref<SceneObject> canvas;  // the markers' parent, which fills the screen
    std::vector<IndicatorStyle> styles;
    Vec2 edgeMargin{60, 60};  // canvas units between the screen's edges and the ellipse that the arrows keep to

    int styleCount() const { return static_cast<int>(styles.size()); }
    /// Replaces the target's earlier indicator. One whose target is destroyed goes by itself.
    void add(SceneObject& target, int style);
    void remove(const SceneObject& target);

    const std::vector<Indicator>& indicators() const { return indicators_; }

private:
    void onCreate() override { instance = this; }
    void onLateUpdate() override;

    void place(const Indicator& indicator) const;

    std::vector<Indicator> indicators_;
};

}  // namespace pellion
