/*
 * Keeps the player's answer in the preferences and hands it to the advertising wrapper. In the
 * consent scene onStart either shows the question or skips it when it was answered before. An old
 * and a new answer both end in moveOn, so the adverts start the same way for either.
 */
#include "services/consent/user_consent_manager.h"

#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "services/advertising/ads_plugin.h"

namespace pellion {
namespace {

// Needed beside the answer, since a consent of 0 alone would not show whether the player said NO
// or was never asked.
constexpr char answeredKey[] = "TermsShown";
constexpr char consentKey[] = "userConsent";

bool isInConsentScene()
{
    return scenes().activeName() == UserConsentManager::sceneName;
}

/// Without a wrapper the game goes on, with no adverts.
void startAdsWithStoredAnswer()
{
    if (const auto ads = AdsPlugin::Instance())
        ads->initiliazePlugin(preferences().getInt(consentKey) != 0);
}

}  // namespace

void UserConsentManager::onStart()
{
    Time::setScale(1);
    if (!isInConsentScene()) {
        Background->hide();
        PrivacyButton->show();
    } else if (preferences().getInt(answeredKey) != 0) {
        moveOn();
    } else {
        TermsPanel->show();
    }
}

void UserConsentManager::reopen()
{
    // The two answers look alike, so without this line a player could not tell which one stands.
    if (reassurance)
        reassurance->text = preferences().getInt(consentKey) != 0 ? "You answered YES." : "You answered NO.";
    TermsPanel->show();
}

void UserConsentManager::answer(bool consent)
{
    preferences().setInt(consentKey, consent ? 1 : 0);
    preferences().setInt(answeredKey, 1);
    preferences().save();
    TermsPanel->hide();
    moveOn();
}

void UserConsentManager::moveOn()
{
    startAdsWithStoredAnswer();
    // An answer given in a later scene stops here, so reopening the panel does not move the game
    // on.
    if (isInConsentScene())
        callAfter("LoadNextScene", 0, [this] { LoadNextScene(); });
}

void UserConsentManager::LoadNextScene()
{
    startAdsWithStoredAnswer();
    callAfter("Loading", 0, [this] { Loading(); });
}

void UserConsentManager::Loading()
{
    // Goes by build order, so the consent scene must not be the last one.
    scenes().load(scenes().activeBuildIndex() + 1);
}

}  // namespace pellion
