/*
 * Drives two things anew in every frame: scroll bars from a target's local position, as a share of
 * the content's size, and an object's x from the time since its start.
 */
#include "devtools/probes/motion_probes.h"

#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect.h"

namespace pellion {

void ScrollViewTest::onUpdate()
{
    const Vec2 contentSize = ui::sizeOf(*scrollRect->content);
    const Vec3 place = Target->localPosition();
    // An axis without extent is left alone, as it would divide by zero. At x = 50 in content 200
    // wide, with XMul 1, the bar is set to 0.25.
    if (contentSize.x > 0)
        scrollRect->horizontalBar->setValue(place.x / contentSize.x * XMul);
    if (contentSize.y > 0)
        scrollRect->verticalBar->setValue(place.y / contentSize.y * YMul);
}

void SmoothStepTest::onStart()
{
    startTime = Time::now();
}

void SmoothStepTest::onUpdate()
{
    // Subtracts in double and narrows afterwards, so a long session does not coarsen the share. It
    // passes 1 once the duration is over.
    const float share = static_cast<float>(Time::now() - startTime) / duration;
    object().setPosition({smoothStep(minimum, maximum, share), 0, 0});
}

}  // namespace pellion
