/*
 * Asks the player about personalised adverts, in two settings that share one panel. The first is a
 * scene of its own, which also creates the persistent managers and the services; the second is a
 * panel on a high canvas, opened again by a button in a later scene. In both, a UserConsentManager
 * on the canvas holds the references to the panel and its background and receives the answers.
 */
#include "content/services/consent_screen.h"

#include "content/managers/persistent_managers.h"
#include "content/services/service_objects.h"
#include "core/global_strings_container.h"
#include "engine/ui/controls/text_links.h"
#include "services/consent/href_manager.h"
#include "services/consent/user_consent_manager.h"

namespace pellion {
namespace {

// Over canvases of the default order 0, but under the standings at 850 and the adverts at 10000.
constexpr int termsSortOrder = 800;

ui::Builder addTermsPanel(ui::Builder canvas, UserConsentManager& manager)
{
    // The width goes to the dialog's window, in place of the usual 660, while hidden() acts on the
    // whole overlay, dimming included.
    auto panel = canvas.dialog("TermsPanel", "YOUR PRIVACY").width(720).hidden();
    manager.TermsPanel = panel;
    panel.paragraph("termsText", "Pellion is free to play, with adverts that you can watch for extra rewards.", 620)
        .color(palette::muted);
    panel.paragraph("question", "May these adverts be personalised for you?", 640).fontSize(28);
    manager.reassurance = panel.caption("reassurance", "You can change your answer at any time in Settings.");

    // Without a configured address the link is left out altogether, and the window, which fits its
    // height to its children, closes the gap.
    if (!GlobalStringsContainer::PRIVACYPOLICYLINK().empty()) {
        auto link = panel.body("privacyLink", "<link=privacy><u>Privacy Policy</u></link>").color(palette::cyan);
        link.add<ui::TextLinks>();
        link.add<HrefManager>();
    }

    // The two answers look alike, so that neither is urged on the player.
    auto buttons = panel.row("buttons", 32).padding({.top = 10});
    buttons.secondaryButton("noButton", "NO").key("N").onClick(manager, [&manager] { manager.OnClickNo(); });
    buttons.secondaryButton("yesButton", "YES").key("Y").onClick(manager, [&manager] { manager.OnClickYes(); });
    return panel;
}

void buildConsentScene(SceneObject& root)
{
    addPersistentManagers(root);
    addServiceObjects(root);

    auto canvas = ui::Builder(root).canvas("consentCanvas");
    auto& manager = canvas.add<UserConsentManager>();
    manager.Background = canvas.screen("Background", "ui/splash");
    // The offset lowers the window to make room for the logo. The colour goes to the overlay
    // behind it, which is thinned so that the splash picture shows through.
    auto panel = addTermsPanel(canvas, manager).offset({0, -84}).color(palette::dim.withAlpha(0.4f));
    // Pinned with `at`, the logo stays out of the window's column. Its top is 210 above the
    // window's top and it is 146 high, so it ends 64 above the window, clear of the ribbon, which
    // rises 36.
    panel.image("logo", "ui/logo", {600, 146}).at(ui::anchor::top, {0, 210});
}

}  // namespace

Template userConsentScene()
{
    return {UserConsentManager::sceneName, buildConsentScene};
}

ui::Builder addPrivacyButton(ui::Builder parent)
{
    // The canvas hangs from the topmost object and not from `parent`, so the parent's layout has
    // no hold on the panel.
    auto canvas = ui::Builder(parent.object().topmost()).canvas("privacyCanvas", termsSortOrder);
    auto& manager = canvas.add<UserConsentManager>();
    // An empty group instead of a picture: the scene behind stays visible under the dimming.
    manager.Background = canvas.group("Background");
    addTermsPanel(canvas, manager);

    auto button = parent.secondaryButton("PrivacyButton", "PRIVACY").withIcon(Icon::Shield).hidden();
    manager.PrivacyButton = button;
    return button.onClick(manager, [&manager] { manager.reopen(); });
}

}  // namespace pellion
