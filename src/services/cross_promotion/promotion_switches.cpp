/*
 * Ties the visibility of promotion objects to the enable, update and disable calls of the
 * behaviours here.
 */
#include "services/cross_promotion/promotion_switches.h"

#include "services/cross_promotion/cp_plugin.h"

namespace pellion {

void EnableDisableNativeAd::onEnable()
{
    nativeAd->show();
}

void EnableDisableNativeAd::onDisable()
{
    if (nativeAd)
        nativeAd->hide();
}

void EnableDisableNativeAdifenabled::onUpdate()
{
    // Tested on each update and not just once, so an icon that is shown while the panel is open is
    // hidden again.
    if (CPPlugin::instance && CPPlugin::instance->object().isActive())
        CPPlugin::instance->object().hide();
}

void EnableDisableNativeAdifenabled::onDisable()
{
    if (showCpOnDisable && CPPlugin::instance)
        CPPlugin::instance->object().show();
}

}  // namespace pellion
