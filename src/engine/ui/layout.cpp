/*
 * Works out where children go without moving them. measureChildren gives each shown child a box of
 * its size at the origin, and arrangeLine or arrangeGrid then shifts the boxes into the room
 * inside the padding. contentSize relies on the same measuring and on blockSize, so both must
 * agree on spacing and padding. Heights count upwards, so columns and grids start at the top and
 * subtract.
 */
#include "engine/ui/layout.h"

#include "engine/ui/placement.h"

#include <utility>

namespace pellion::ui {

namespace {

Vec2 largestSize(const std::vector<Layout::Slot>& slots)
{
    Vec2 largest(0);
    for (const Layout::Slot& slot : slots)
        largest = glm::max(largest, slot.box.size());
    return largest;
}

}  // namespace

std::vector<Layout::Slot> Layout::arrange(Vec2 area) const
{
    const Box room = Box{Vec2(0), area}.shrunk(padding);
    std::vector<Slot> slots = measureChildren(room.size());
    if (kind == Kind::Grid)
        arrangeGrid(slots, room);
    else
        arrangeLine(slots, room);
    return slots;
}

Vec2 Layout::contentSize(Vec2 offered) const
{
    return blockSize(measureChildren(offered - padding.total())) + padding.total();
}

std::vector<Layout::Slot> Layout::measureChildren(Vec2 room) const
{
    const int across = 1 - mainAxis();
    std::vector<Slot> slots;
    for (const auto& child : object().children()) {
        const auto rect = child->get<Rect>();
        if (!rect || rect->ignoresLayout || !child->isActive() || child->isDoomed())
            continue;

        Vec2 offered = rect->size;
        if (kind != Kind::Grid) {
            // Across the line, size adds to the anchors' span: in a room of 200, anchors from 0 to
            // 1 and a size of -20 offer 180.
            const float span = room[across] * (rect->anchorMax - rect->anchorMin)[across];
            offered[across] = stretchAcross ? room[across] : offered[across] + span;
        }
        slots.push_back({child.get(), {Vec2(0), fittedSize(*rect, offered)}});
    }
    return slots;
}

Vec2 Layout::blockSize(const std::vector<Slot>& slots) const
{
    // Without children, the sum below would come to -spacing and the clamp would have its bounds
    // reversed.
    if (slots.empty())
        return Vec2(0);

    Vec2 size = largestSize(slots);
    if (kind == Kind::Grid) {
        const int count = static_cast<int>(slots.size());
        const int across = std::clamp(columns, 1, count);
        // Rows are rounded up: 5 children in 3 columns make (5 + 2) / 3 = 2 rows.
        return (size + spacing) * Vec2(across, (count + across - 1) / across) - spacing;
    }
    const int along = mainAxis();
    // Makes up for the spacing added after the last child: three of 50 with a spacing of 10 take
    // 170.
    size[along] = -spacing;
    for (const Slot& slot : slots)
        size[along] += slot.box.size()[along] + spacing;
    return size;
}

void Layout::arrangeLine(std::vector<Slot>& slots, const Box& room) const
{
    const int along = mainAxis();
    float spare = room.size()[along] - blockSize(slots)[along];
    float shares = 0;
    for (const Slot& slot : slots)
        shares += slot.child->get<Rect>()->flexible;
    // Flexible children use up the spare room, leaving none for alignment along the line. A spare
    // 90 with shares 1 and 2 gives 30 and 60; a negative one shrinks them instead.
    const float perShare = shares > 0 ? std::exchange(spare, 0.0f) / shares : 0;

    // A row runs up its axis and a column down it.
    const bool isRow = kind == Kind::Row;
    float travelled = spare * (isRow ? alignment.x : 1 - alignment.y);
    for (Slot& slot : slots) {
        const Rect& rect = *slot.child->get<Rect>();
        Vec2 size = slot.box.size();
        if (rect.flexible > 0) {
            size[along] = std::max(0.0f, size[along] + perShare * rect.flexible);
            // Fitted again, since the size across may depend on the new length.
            size[1 - along] = fittedSize(rect, size)[1 - along];
        }
        Vec2 corner = room.min + (room.size() - size) * alignment;
        corner[along] = isRow ? room.min.x + travelled : room.max.y - travelled - size.y;
        slot.box = {corner, corner + size};
        travelled += size[along] + spacing;
    }
}

void Layout::arrangeGrid(std::vector<Slot>& slots, const Box& room) const
{
    const Vec2 cell = largestSize(slots);
    const Vec2 block = blockSize(slots);
    // The lower left corner of the top left cell, hence the block's height less one cell.
    const Vec2 firstCorner = room.min + (room.size() - block) * alignment + Vec2(0, block.y - cell.y);
    const int across = std::max(columns, 1);
    int index = 0;
    for (Slot& slot : slots) {
        // With 3 columns, index 4 lands in column 1, one row down.
        const Vec2 corner = firstCorner + (cell + spacing) * Vec2(index % across, -(index / across));
        slot.box = slot.box.moved(corner + (cell - slot.box.size()) / 2.0f);
        ++index;
    }
}

}  // namespace pellion::ui
