/*
 * Keeps one handler across scenes; `Instance` may find it before `onCreate` claims it, and the
 * claim then accepts the same object.
 */
#include "services/advertising/tornel_ads_handler.h"

#include "services/advertising/first_instance.h"

namespace pellion {

Ref<TornelAdsHandler> TornelAdsHandler::Instance()
{
    return findFirstInstance(_instance);
}

void TornelAdsHandler::onCreate()
{
    claimFirstInstance(_instance, *this);
}

}  // namespace pellion
