/*
 * Checks the ways into the game at launch: a splash that moves on to the main menu, one that waits
 * for a tap, a ride that loads on a key, and the loading animation. Times are given in steps, with
 * checks on both sides of a wait.
 */
#include "engine/animation/animator.h"
#include "menus/launch/load_gameplay_async.h"
#include "menus/launch/loading_animation_script.h"
#include "menus/launch/splash.h"
#include "menus/launch/splash_dunle.h"
#include "support/menu_test.h"

namespace pellion {
namespace {

using LaunchTest = MenuTest;

TEST_F(LaunchTest, ALaterSplashShowsItsTextsWithoutLoadingAgain)
{
    scenes().addToBuild(splashScene());
    // Set by hand to stand for an earlier splash that has already loaded the data.
    SplashDunle::dataLoaded = true;
    // With the time scale at zero, the splash reaches the menu only if its waiting does not depend
    // on scaled time.
    Time::setScale(0);
    scenes().load("Splash");
    stepSeconds(1);
    const auto splash = findComponent<SplashDunle>();
    EXPECT_EQ(splash->loadingStatusText->text, splash->loadingStrings.front());
    stepSeconds(1);
    EXPECT_EQ(scenes().activeName(), "MainMenu");
}

TEST_F(LaunchTest, TheTapSplashCannotBeTappedBeforeTheDataIsLoaded)
{
    Ref<Splash> splash;
    build([&splash](SceneObject& root) {
        splash = root.add<Splash>();
        splash->levelName = "GameplayNew";
        splash->timepassStrings = root.add<ui::Text>();
        splash->TapToStart = root.add<ui::Button>();
    });
    // The button opens up between 5.5 and 6.5 seconds, and the text changes to the invitation with
    // it.
    stepSeconds(5.5f);
    EXPECT_FALSE(splash->TapToStart->usable);
    stepSeconds(1);
    EXPECT_TRUE(splash->TapToStart->usable);
    EXPECT_EQ(splash->timepassStrings->text, "TAP TO START");

    splash->OnTapToStartClick();
    stepSeconds(1);
    EXPECT_EQ(scenes().activeName(), "GameplayNew");
}

TEST_F(LaunchTest, ThePreloadedRideWaitsForSpace)
{
    createObject("preloader").add<LoadGameplayAsync>();
    stepSeconds(1);
    // Waiting alone must not bring the ride in; the key press does.
    EXPECT_FALSE(scenes().isLoaded("GameplayNew"));
    input::inject(input::KeyEvent{"Space", true});
    stepFrames(3);
    EXPECT_EQ(scenes().activeName(), "GameplayNew");
}

TEST_F(LaunchTest, TheLoadingAnimationIsSteeredByItsParameter)
{
    SceneObject& spinner = createObject("spinner");
    const auto& animator = spinner.add<Animator>();
    auto& loading = spinner.add<LoadingAnimationScript>();
    // Gives the script a frame to start before it is asked to pass a value to the animator beside
    // it.
    stepFrames();
    loading.SetLoadingParameter(3);
    EXPECT_EQ(animator.parameter(GlobalStringsContainer::LOADINGANIMATORSTRING), 3);
}

}  // namespace
}  // namespace pellion
