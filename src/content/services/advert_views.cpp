/*
 * Builds the widgets that adverts appear in and wires each set to the component that runs it. The
 * banner and the full-screen card share one canvas and are handed to the HouseAdService, while the
 * cross-promotion icon and the endless mode's break carry their own components. The banner, the
 * card and the break's popup start hidden, and the components keep references to the parts that
 * they fill in later.
 */
#include "content/services/advert_views.h"

#include "kits/advertising/house_ad_service.h"
#include "services/advertising/mediation_settings.h"
#include "services/advertising/show_ad_in_endless_mode.h"
#include "services/cross_promotion/cp_plugin.h"
#include "services/cross_promotion/promotion_switches.h"

namespace pellion {
namespace {

using namespace ui::anchor;

// Far above the consent panel's 800 and the standings' 850, so an advert covers both.
constexpr int advertSortOrder = 10000;

BannerAdView& addBanner(ui::Builder canvas)
{
    // It starts with no size, fully transparent and hidden. Nothing here gives it a place on the
    // screen.
    auto banner = canvas.shape("bannerAd", palette::violet, {}).opacity(0).hidden();
    banner.get<ui::Image>().gradient = palette::orange;
    banner.get<ui::Image>().horizontalGradient = true;
    auto& view = banner.add<BannerAdView>();
    view.group = banner;
    view.picture = banner.image("picture", "").stretch();
    view.slogan = banner.heading("slogan", "").fontSize(34).stretch({48, 6, 14, 6});
    banner.caption("mark", "AD").fontSize(14).color(palette::white).at(topLeft, {6, -4});
    return view;
}

FullScreenAdView& addFullScreenAd(ui::Builder canvas)
{
    auto screen = canvas.screen("fullScreenAd").hidden();
    auto& view = screen.add<FullScreenAdView>();
    // The picture is centred 16 below the middle, so its lower edge is at -16 - 279 = -295. The
    // 20-high bar centred at -324 begins at -314, which leaves a gap of 19.
    view.picture = screen.image("picture", "", {992, 558}).offset({0, -16});
    view.picture->cornerRadius = 20;
    view.picture->shadow = {colors::black.withAlpha(0.5f), {0, -8}, 24};
    view.progress = screen.progressBar("progress", palette::gold).width(992).offset({0, -324});

    auto line = screen.row("line", 16).at(topLeft, {32, -32});
    line.badge("mark", "ADVERT", palette::violet);
    view.countdown = line.heading("countdown", "");
    auto close = screen.iconButton("closeAdButton", Icon::Close).at(topRight, {-28, -18}).key("Escape");
    close.onClick(view, [&view] { view.close(); });
    return view;
}

}  // namespace

void addAdvertViews(ui::Builder parent, HouseAdService& service)
{
    auto canvas = parent.canvas("advertCanvas", advertSortOrder);
    service.bannerView = addBanner(canvas);
    service.fullScreenView = addFullScreenAd(canvas);
}

ui::Builder addCrossPromotionIcon(ui::Builder parent)
{
    auto icon = parent.group("cpIcon").size(150, 150);
    auto button = icon.panel("adButton").stretch();
    button.add<ui::Button>();

    // The 6-unit inset leaves the panel visible as a frame round the downloaded picture.
    auto& display = icon.add<CPPlugin>();
    display.adImage = button.image("adImage", "").stretch(ui::Insets::all(6));
    display.adImage->cornerRadius = 12;
    button.badge("mark", "AD", palette::violet).at(topLeft, {-6, 8});
    button.onClick(display, [&display] { display.OpenURL(); });

    // The button follows this component's enable and disable events, so the icon's place can stay
    // in the menu while the button comes and goes.
    auto& events = icon.add<CrossPromotionEnableDisable>();
    events.onEnableEvent.add(display, [&display] { display.ShowAdButton(); });
    events.onDisableEvent.add(display, [&display] { display.HideAdButton(); });
    return icon;
}

void addEndlessAdBreak(ui::Builder hud)
{
    // A countdown to nothing would only puzzle the rider.
    if (MediationSettings::videoInterstial().empty())
        return;
    // The timer sits on this holder and not on the popup, so hiding the popup leaves the timer's
    // own object shown.
    auto holder = hud.group("endlessAdBreak");
    // There is no fitContent here: the plate keeps its 320 x 72 while the number in it changes.
    auto popup = holder.plate("adBreakPopup").size(320, 72).at(top, {0, -130}).asRow(16).hidden();
    popup.icon("icon", Icon::Video);
    popup.heading("label", "AD BREAK IN");

    auto& timer = holder.add<ShowAdInEndlessMode>();
    timer.popup = popup;
    timer.timeText = popup.number("timeText", "3").color(palette::gold);
}

}  // namespace pellion
