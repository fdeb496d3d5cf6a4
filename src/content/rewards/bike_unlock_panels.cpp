/*
 * Builds the dialogs that close a ride and hands their buttons, texts and pictures to the
 * components that drive them. The two rider level dialogs share one hidden parent and one
 * MissionRewardsUI, while the offer of the next bike stands alone with its own component. Both
 * ways fill in a bike, but at different times: the unlocked bike is looked up whenever its picture
 * is shown, the offered one just once, while the dialog is built.
 */
#include "content/rewards/bike_unlock_panels.h"

#include "content/menu/garage_screen.h"
#include "content/theme/effects.h"
#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/controls/button.h"
#include "progression/rewards/mission_reward_panel.h"
#include "progression/unlocks/new_bike_unlocked_panel.h"

namespace pellion {
namespace {

constexpr Vec2 bikePictureSize{400, 250};

/// The place of a dialog's prize, with the child "rays".
ui::Builder addShowcase(ui::Builder dialog)
{
    const auto showcase = dialog.group("showcase").size(560, 270);
    showcase.rays("rays", 380);
    return showcase;
}

// The OK button gets its key here but no click handler, so the reference in `refs` is the way for
// other code to react to it.
void addLevelReached(ui::Builder parent, MissionRewardsUI& refs)
{
    const auto dialog = parent.dialog("nextLevelReachedPanel", "NEXT LEVEL REACHED!").hidden();
    refs.nextLevelReachedPanel = dialog;
    addShowcase(dialog).image("trophy", "ui/rewards/trophy", {220, 220});

    const auto figures = dialog.row("figures", 40);
    refs.nextLevelCoinsText = figures.coinChip("nextLevelCoinsText");
    refs.nextLevelGemsText = figures.chip("nextLevelGemsText", "ui/rewards/star", "");
    refs.nextLevelReachedPanelOkButton = dialog.primaryButton("nextLevelReachedPanelOkButton", "OK").key("Return");
}

void addBikeUnlocked(ui::Builder parent, MissionRewardPanel& panel)
{
    MissionRewardsUI& refs = panel.missionRewardsUI;
    const auto dialog = parent.dialog("bikeUnlockedPanel", "BIKE UNLOCKED!").hidden();
    refs.bikeUnlockedPanel = dialog;

    const auto showcase = addShowcase(dialog);
    // "rays" is the child that addShowcase makes. Rename it there and this lookup has to follow.
    refs.fxParticles = showcase.part("rays");
    // The sprite is chosen on showing because no bike is known at build time. `unlockedBikeModel`
    // is dereferenced without a test, so it must be set before the dialog is shown.
    refs.bikeImage = ui::whenShown(showcase.image("bikeImage", "", bikePictureSize), [&panel] {
        panel.missionRewardsUI.bikeImage->sprite = bikeThumbnail(panel.unlockedBikeModel->bikeID);
    });
    refs.bikeText = dialog.heading("bikeText", "").color(palette::gold);

    const auto buttons = dialog.row("buttons");
    refs.viewBikeButton = buttons.secondaryButton("viewBikeButton", "VIEW BIKE").key("G");
    const auto ok = buttons.primaryButton("bikeUnlockedPanelOkButton", "OK").key("Return").quietKey("Escape");
    refs.bikeUnlockedPanelOkButton = ok.onClick(panel, [&panel] { panel.DisableBikePanel(); });
}

}  // namespace

MissionRewardPanel& addRiderLevelPanels(ui::Builder canvas)
{
    // The component sits on the holder, which stays shown, and not on the hidden `parentPanel`. A
    // dialog appears only when both it and `parentPanel` are shown.
    const auto holder = canvas.group("missionRewardPanel");
    auto& panel = holder.add<MissionRewardPanel>();
    const auto parent = holder.group("parentPanel").hidden();
    panel.missionRewardsUI.parentPanel = parent;
    addLevelReached(parent, panel.missionRewardsUI);
    addBikeUnlocked(parent, panel);
    return panel;
}

ui::Builder addNextBikeOffer(ui::Builder canvas)
{
    const auto dialog = canvas.dialog("newBikeUnlockedPanel", "YOUR NEXT BIKE").hidden();
    auto& offer = dialog.add<NewBikeUnlockedPanel>();
    offer.isMainMenuObject = false;

    const auto picture = addShowcase(dialog).image("bikeImage", "", bikePictureSize);
    const auto name = dialog.heading("bikeName", "").color(palette::gold);
    const auto buttons = dialog.row("buttons");
    offer.bikeUI.btnSkip = buttons.secondaryButton("btnSkip", "SKIP").key("Escape");
    offer.bikeUI.btnWatchVideo = buttons.videoButton("btnWatchVideo", "GET IT FREE").key("V");
    const auto buy = buttons.primaryButton("btnBuy", "").withPicture("ui/rewards/coin").key("Return");
    offer.bikeUI.btnBuy = buy;

    // The offer is the bike after the selected one. With five bikes and index 3 selected, bike 4
    // is offered; with index 4 selected, `next` is 5, the test fails and picture, name and price
    // stay blank. A selection made after this call does not change the dialog.
    const int next = globalProgress().selectedBikeIndex + 1;
    if (next < std::ssize(game().garageData.bikes)) {
        const BikeModel& bike = game().garageData.bikes[next];
        picture.get<ui::Image>().sprite = bikeThumbnail(next);
        name.get<ui::Text>().text = bike.bikeName;
        buy.part("label").get<ui::Text>().text = toText(bike.bikePrice);
    }
    return dialog;
}

}  // namespace pellion
