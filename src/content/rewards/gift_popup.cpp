/*
 * Builds the gift popup on one hidden canvas and gives its parts to GlobalGiftManager, which sits
 * on the root and so is not hidden with them. The offer, the prizes, the buttons and the timer
 * each start hidden, so that the manager can show them one stage at a time. The buttons hold no
 * logic and only pass their clicks on to the manager.
 */
#include "content/rewards/gift_popup.h"

#include "content/theme/builder.h"
#include "content/theme/motion.h"
#include "menus/widgets/global_gift_manager.h"

namespace pellion {
namespace {

using namespace ui::anchor;

constexpr int sortOrder = 80;  // over every screen that opens it

ui::Builder addPrize(ui::Builder popup, std::string name, std::string picture, std::string words)
{
    const auto prize = popup.group(std::move(name)).hidden();
    prize.image("picture", std::move(picture), {260, 260}).offset({0, 50});
    prize.title("words", std::move(words)).color(palette::gold).offset({0, -150});
    prize.add<ui::PopIn>().startScale = 0.5f;
    return prize;
}

}  // namespace

void addGiftPopup(SceneObject& scene)
{
    SceneObject& root = scene.addChild("GlobalGiftManager");
    auto& manager = root.add<GlobalGiftManager>();
    const auto canvas = ui::Builder(root).canvas("giftCanvas", sortOrder).hidden();
    manager.canvas = canvas;

    const auto popup = canvas.overlay("giftPopup");
    popup.rays("rays", 560).offset({0, 50});
    // The gift, the prize pictures and the offered box share the rays' offset, so whichever is
    // shown sits in the middle of the rays.
    manager.giftImage = popup.image("giftImage", "ui/rewards/gift", {180, 180}).offset({0, 50});
    // The position in this list is the panel's index: 0 lives, 1 nitro, 2 coins. The captions are
    // plain text, so a change to a gift's amount has to be repeated here.
    manager.giftPanels = {addPrize(popup, "livesGift", "ui/rewards/heart", "+2 LIVES"),
                          addPrize(popup, "nitroGift", "ui/rewards/nitro", "+200 NITRO"),
                          addPrize(popup, "coinsGift", "ui/rewards/coins_medium", "+500 COINS")};

    const auto offer = popup.group("giftClaimText").hidden();
    offer.title("words", "A GIFT FOR YOU").offset({0, 250});
    offer.image("box", "ui/rewards/gift", {270, 270}).offset({0, 50});
    manager.giftClaimText = offer;

    const auto close = popup.iconButton("giftCloseButton", Icon::Close).offset({-150, -190}).key("Escape");
    manager.closeButton = close.hidden().onClick(manager, [&manager] { manager.closeButtonPressed(); });
    const auto claim = popup.primaryButton("giftClaimButton", "CLAIM").offset({52, -190}).key("Return");
    manager.giftClaimButton = claim.hidden().onClick(manager, [&manager] { manager.claimButtonPressed(); });

    const auto timer = popup.chip("timerPanel", "ui/rewards/stopwatch", "-").width(140).offset({0, -240}).hidden();
    // One chip serves as both the panel to show and the text to write.
    manager.timerPanel = timer;
    manager.timerText = timer;
}

}  // namespace pellion
