/*
 * Creates the objects behind the game's platform services, one child of the root for each job, and
 * connects them. Advertising and game services follow one pattern: a local service is created and
 * given its content first, and then the component that the game talks to receives a reference to
 * it. Cross-promotion joins a timer to the initializer that downloads again. The standings screen
 * is not kept: it is built from a template whenever the local game services ask for it.
 */
#include "content/services/service_objects.h"

#include "content/services/advert_views.h"
#include "core/configuration.h"
#include "kits/advertising/house_ad_service.h"
#include "kits/game_services/local_game_services.h"
#include "services/advertising/ads_plugin.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_handler.h"
#include "services/advertising/tornel_ads_helper_class.h"
#include "services/analytics/set_user_property_analytics.h"
#include "services/cross_promotion/cp_plugin_initializer.h"
#include "services/cross_promotion/update_manager.h"
#include "services/game_services/game_services_manager.h"
#include "services/remote_config/remote_config_data_fetcher.h"

namespace pellion {
namespace {

// Over the privacy panel at 800 and under the adverts at 10000.
constexpr int standingsSortOrder = 850;

// The advert canvas is built under the same object as the service, so the views and the service
// that refers to them share one lifetime.
void addAdvertising(SceneObject& root)
{
    SceneObject& wrapper = root.addChild("AdsPlugin");
    auto& service = wrapper.add<HouseAdService>();
    service.cards = {
        {ui::Sprite("ui/adverts/garage"), "FIND YOUR NEXT RIDE"},
        {ui::Sprite("ui/adverts/drag_race"), "TEN RIVALS. ONE CROWN."},
        {ui::Sprite("ui/adverts/daily"), "RIDE DAILY. EARN MORE."},
    };
    addAdvertViews(wrapper, service);
    wrapper.add<AdsPlugin>().service = service;

    root.addChild("TornelAdsHelperClass").add<TornelAdsHelperClass>();
    root.addChild("TornelAdsHandler").add<TornelAdsHandler>();
    root.addChild("CustomAdsManager").add<CustomAdsManager>();
}

void addCrossPromotion(SceneObject& root)
{
    SceneObject& object = root.addChild("CPPluginInitializer");
    auto& timer = object.add<UpdateManager>();
    auto& initializer = object.add<CPPluginInitializer>();
    // The timer only announces that it is time; the initializer on the same object does the work.
    // It is named as the owner of the callback.
    timer.redownload.add(initializer, [&initializer] { initializer.DeleteAndRedownload(); });
}

// Fills a freshly instantiated object with one finished screen. The rows are read once, so a
// change in standing shows up the next time the screen is opened.
void buildStandings(SceneObject& root, const std::string& heading, const std::vector<LocalGameServices::Row>& rows)
{
    root.add<ui::Canvas>().sortOrder = standingsSortOrder;
    auto panel = ui::Builder(root).dialog("standingsPanel", heading).spacing(8);
    // The window grows with the rows and does not scroll. Six rows take 6 x 64 + 5 x 8 = 424
    // units, and with the padding and the button row the window is about 614 high, on a screen of
    // at least 720. Check this sum before adding entries.
    for (const auto& row : rows) {
        auto line = panel.settingRow("standing", row.achieved ? Icon::Trophy : Icon::Lock, row.title);
        line.number("value", row.standing).fontSize(26).color(row.achieved ? palette::gold : palette::muted);
    }
    auto buttons = panel.row("buttons").padding({.top = 10});
    auto close = buttons.primaryButton("closeStandingsButton", "CLOSE").key("Escape").quietKey("Return");
    // Closing destroys the whole screen, not just the panel, so nothing is left to show again.
    close.onClick(root, [&root] { root.destroy(); });
}

void addGameServices(SceneObject& root)
{
    SceneObject& object = root.addChild("GameServicesManager");
    auto& service = object.add<LocalGameServices>();
    const GameServiceIds& ids = configuration().gameServices;
    // The ids come from the configuration and the titles from here. A new entry needs both.
    service.achievements = {
        {ids.achievement_eat_asphalt, "EAT ASPHALT"}, {ids.achievement_cash_collector, "CASH COLLECTOR"},
        {ids.achievement_resurrector, "RESURRECTOR"}, {ids.achievement_thirteen, "THIRTEEN"},
        {ids.achievement_gag_it, "GAG IT"},
    };
    service.leaderboards = {
        {ids.leaderboard_endlessone_way, "ENDLESS, ONE WAY"},
        {ids.leaderboard_endlesstwo_way, "ENDLESS, TWO WAY"},
        {ids.leaderboard_time_trialone_way, "TIME TRIAL, ONE WAY"},
        {ids.leaderboard_time_trialtwo_way, "TIME TRIAL, TWO WAY"},
        {ids.leaderboard_max_over_take_combo, "BEST OVERTAKE COMBO"},
        {ids.leaderboard_max_distance, "LONGEST RIDE"},
    };
    service.showScreen = [](const std::string& heading, const std::vector<LocalGameServices::Row>& rows) {
        // The inner lambda captures by value, so it holds its own copies of the heading and the
        // rows and does not depend on the caller's still existing when the screen is built.
        instantiate({"standings", [=](SceneObject& screen) { buildStandings(screen, heading, rows); }});
    };
    object.add<GameServicesManager>().service = service;
}

}  // namespace

void addServiceObjects(SceneObject& root)
{
    addAdvertising(root);
    addCrossPromotion(root);
    addGameServices(root);

    // The fetcher keeps the object across scenes, and with it the lookup that is still waiting for its answer.
    SceneObject& remote = root.addChild("RemoteServices");
    remote.add<RemoteConfigDataFetcher>();
    remote.add<SetUserPropertyAnalytics>();
}

}  // namespace pellion
