/*
 * Runs the consent scene as scene 0, followed by a scene named "Next" that holds nothing but the
 * privacy button. The tests answer by tapping and then look for the answer in the ad request, the
 * stored preference and the log. The fixture's `launch` starts the scenes, so stored preferences
 * have to be set before it.
 */
#include "content/services/consent_screen.h"
#include "services/advertising/ads_plugin.h"
#include "support/services_test.h"

namespace pellion {
namespace {

class ConsentTest : public ServicesTest {
protected:
    void launch()
    {
        scenes().addToBuild(userConsentScene());
        scenes().addToBuild({"Next", [](SceneObject& root) { addPrivacyButton(ui::Builder(root).canvas("canvas")); }});
        scenes().load(0);
        stepSeconds(0.5f);
    }

    // An "npa" of "0" means personalised adverts. `at` throws when the extra is missing, so a
    // request without it fails the test.
    static bool adsArePersonalised() { return AdsPlugin::CreateAdRequest().extras.at("npa") == "0"; }
};

TEST_F(ConsentTest, NoHoldsUntilThePlayerChangesItInALaterScene)
{
    launch();
    tap("noButton");
    stepFrames(5);
    EXPECT_EQ(scenes().activeName(), "Next");
    EXPECT_EQ(log_.count("with consent: True"), 0);
    EXPECT_FALSE(adsArePersonalised());
    EXPECT_EQ(AdsPlugin::Instance()->service->networks[3].consentString, "0");

    tap("PrivacyButton");
    tap("yesButton");
    stepFrames(5);
    EXPECT_EQ(scenes().activeName(), "Next");
    EXPECT_EQ(preferences().getInt("userConsent"), 1);
    EXPECT_TRUE(adsArePersonalised());
}

TEST_F(ConsentTest, ALaterRunAsksNothingAndKeepsTheStoredAnswer)
{
    preferences().setInt("TermsShown", 1);
    launch();
    EXPECT_EQ(scenes().activeName(), "Next");
    EXPECT_GT(log_.count("with consent: False"), 0);
    EXPECT_EQ(log_.count("with consent: True"), 0);
}

TEST_F(ConsentTest, ThePrivacyLinkWorksEachTimeThatThePanelOpens)
{
    configuration().links.privacyPolicy = "https://example.org/privacy";
    preferences().setInt("TermsShown", 1);
    launch();
    // The second round shows that reopening the panel neither loses the link's handler nor adds
    // another: either would change the count of two.
    for (int round = 0; round < 2; ++round) {
        tap("PrivacyButton");
        stepSeconds(0.5f);
        tap("Privacy Policy");
        tap("noButton");
    }
    EXPECT_EQ(links_, std::vector<std::string>(2, "https://example.org/privacy"));
}

}  // namespace
}  // namespace pellion
