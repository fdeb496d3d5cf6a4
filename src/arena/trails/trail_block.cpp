/*
 * Being switched on stamps the time and starts a countdown, at whose end the block hides itself.
 */
#include "arena/trails/trail_block.h"

namespace pellion {

void TrailCollider::onEnable()
{
    laidAt_ = Time::now();
    start(expire());
}

Routine TrailCollider::expire()
{
    co_await seconds(destroyAfter);
    object().hide();
}

}  // namespace pellion
