#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"

#include <vector>

namespace pellion::ui {

/// Lines up the object's shown children that have a Rect, left to right or top to bottom. A child's anchors then
/// only stretch it across the line, and its local position is an offset from its slot, so it can be tweened without
/// upsetting the others. For fit-to-content, set `fitWidth` or `fitHeight` on this object's Rect.
class Layout final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Row;
    float spacing = 0;
    Insets padding;
    Vec2 alignment = anchor::centre;  // of the children, in whatever room is left over
    bool stretchAcross = false;       // a column's children take its whole width, a row's its whole height
    int columns = 1;                  // of a grid, whose cells have the size of its largest child

    struct Slot {
        const SceneObject* child = nullptr;
        Box box;  // from the bottom left corner of this object's rectangle
    };

    /// Where the children go when this object's rectangle has the given size.
    std::vector<Slot> arrange(Vec2 area) const;
    /// The size that just holds the children, when `offered` is on offer.
    Vec2 contentSize(Vec2 offered) const;

private:
    std::vector<Slot> measureChildren(Vec2 room) const;
    Vec2 blockSize(const std::vector<Slot>& slots) const;
    void arrangeLine(std::vector<Slot>& slots, const Box& room) const;
    void arrangeGrid(std::vector<Slot>& slots, const Box& room) const;
    int mainAxis() const { return kind == Kind::Column ? 1 : 0; }
};

}  // namespace pellion::ui
