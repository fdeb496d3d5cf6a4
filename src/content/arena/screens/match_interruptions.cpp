/*
 * Builds the panels that break into a running match: the offers of lives and nitro for a video,
 * and the pause with its short rules. The two offers share one layout from addVideoOffer and
 * differ in their words and handlers. Panels start hidden and are stored in
 * KestoGamePlayUIManager, whose methods answer the buttons. addPrize is shared with the popups at
 * the end of a match.
 */
#include "content/arena/screens/match_screens.h"
#include "services/advertising/custom_ads_manager.h"

namespace pellion {
namespace {

using Screens = KestoGamePlayUIManager;

// One line of the rules: an icon 22 units from the left edge and the words at 66, so that the
// words line up from rule to rule.
void addRule(ui::Builder list, Icon icon, Color color, std::string words)
{
    const auto line = list.plate("rule").size(580, 48).color(palette::raised);
    line.icon("icon", icon, 30).color(color).at(ui::anchor::left, {22, 0});
    line.body("words", std::move(words)).at(ui::anchor::left, {66, 0});
}

void addPausePanel(ui::Builder panels, Screens& screens)
{
    const auto panel = panels.dialog("pausePanel", "PAUSED").hidden();
    screens.pausePanel = panel;

    const auto rules = panel.column("rules", 8);
    addRule(rules, Icon::Flag, palette::gold, "Follow the arrow and take the flag.");
    addRule(rules, Icon::Target, palette::green, "Carry it to the goal to score.");
    addRule(rules, Icon::Skull, palette::red, "Keep clear of enemy trails, portals and pits.");

    const auto buttons = panel.row("buttons", 14).height(88);
    bindTo(screens, &Screens::pauseHomeButtonPressed, buttons.iconButton("pauseHomeButton", Icon::Home).key("M"));
    bindTo(screens, &Screens::pauseRestartButtonPressed,
           buttons.iconButton("pauseRestartButton", Icon::Restart).key("R"));
    bindTo(screens, &Screens::SettingPanelOn, buttons.iconButton("pauseSettingsButton", Icon::Settings).key("C"));
    // Escape and P also open the pause from the HUD, so the same key pauses and resumes.
    bindTo(screens, &Screens::pauseResumePressed,
           buttons.primaryButton("resumeButton", "RESUME").key("Return").quietKey("Escape").quietKey("P"));
}

// What the caller still needs of an offer: the panel to store and the two buttons to bind.
struct Offer {
    ui::Builder panel;
    ui::Builder no;
    ui::Builder yes;
};

/// Its widgets are `topic` followed by "Panel", "NoButton" and "YesButton".
Offer addVideoOffer(ui::Builder panels, const std::string& topic, std::string title, std::string picture,
                    std::string words, std::string yesWords)
{
    const auto panel = panels.dialog(topic + "Panel", std::move(title)).hidden();
    addPrize(panel, std::move(picture));
    panel.paragraph("words", std::move(words), 580);
    const auto buttons = panel.row("buttons").height(84);
    // The elements of a braced list are evaluated from left to right, so the refusal is added to
    // the row before the video button. As plain function arguments, their order would not be
    // fixed.
    return {panel, buttons.secondaryButton(topic + "NoButton", "NO THANKS").key("Escape"),
            buttons.videoButton(topic + "YesButton", std::move(yesWords)).key("Return")};
}

void addLivesPanel(ui::Builder panels, Screens& screens)
{
    const Offer offer = addVideoOffer(panels, "lives", "OUT OF LIVES", "ui/rewards/heart",
                                      "Watch a video for 3 more lives,\nor ride on without any.", "+3 LIVES");
    screens.livesPanel = offer.panel;
    bindTo(screens, &Screens::getLivesNoPressedPressed, offer.no);
    // Two handlers hang on this button: the one of the screens, and the call that shows the video.
    bindTo(screens, &Screens::getLivesOkPressed, offer.yes).onClick(screens, CustomAdsManager::ShowRewardedVideo);
}

void addNitroPanel(ui::Builder panels, Screens& screens)
{
    const Offer offer = addVideoOffer(panels, "nitro", "LOW ON NITRO", "ui/rewards/nitro",
                                      "Watch a video to refill the bike\nfrom your stored nitro.", "REFILL");
    screens.nitroPanel = offer.panel;
    bindTo(screens, &Screens::NoNosAdsPressed, offer.no);
    // Unlike the offer of lives, this binds the screens' handler alone.
    bindTo(screens, &Screens::YesNosAdsPressed, offer.yes);
}

}  // namespace

ui::Builder addPrize(ui::Builder dialog, std::string picture, Vec2 size)
{
    const auto stage = dialog.group("prize").size(size.x, size.y + 30);
    stage.rays("rays", size.y * 1.7f);
    return stage.image("picture", std::move(picture), size);
}

// Each call adds a full set of panels and overwrites the references in `screens`, so a screen
// needs just one.
void addInterruptions(ui::Builder panels, Screens& screens)
{
    addLivesPanel(panels, screens);
    addNitroPanel(panels, screens);
    addPausePanel(panels, screens);
}

}  // namespace pellion
