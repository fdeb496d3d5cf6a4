/*
 * Keeps a start menu's settings and coin total in the preferences. The start callback sets up the
 * window, writes the defaults on a first run and shows the coins. Coin changes go through one
 * method that reads, stores and displays the total, so the label and the saved number move
 * together.
 */
#include "menus/legacy/main_menu.h"

#include "core/configuration.h"
#include "engine/base/build_info.h"
#include "engine/base/number_text.h"
#include "engine/input/input.h"
#include "engine/net/links.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace pellion {
namespace {

constexpr int yes = 3;  // how these preferences say "on", "owned" and "done"
constexpr int developerCoins = 10000;

/// The cameras take their aspect from the screen, so they keep the native one.
void fillScreen()
{
    // The size is read before the resize below and only while no width is stored, so a later start
    // cannot overwrite it with 1280 by 720.
    if (!preferences().hasKey("NativeWidth")) {
        preferences().setFloat("NativeWidth", static_cast<float>(screenSize().x));
        preferences().setFloat("NativeHeight", static_cast<float>(screenSize().y));
    }
    if (Window* window = Window::current()) {
        window->resize({1280, 720});
        window->setFullscreen(true);
    }
}

void storeDefaults()
{
    for (const char* key : {"FirstRun", "Music", "Level0", "DriveType0", "Vibrate", "Bike0"})
        preferences().setInt(key, yes);
    preferences().setInt("Aspect", 0);
    preferences().setInt("ThrottleMode", 1);
    preferences().setInt("SteerMode", 1);
    preferences().setFloat("MusicVolume", 0.7f);
    preferences().setFloat("FXVolume", 0.7f);
    preferences().setFloat("SteerSpeed", 10);
}

void openStorePage(const std::string& address, std::string_view name)
{
    // With no address configured, the press does nothing.
    if (!address.empty())
        openLink(address + escapeForLink(name));
}

}  // namespace

void MainMenu::onStart()
{
    if (const auto leftover = findObject(levelMusicName))
        leftover->destroy();
    fillScreen();

    const bool firstRun = preferences().getInt("FirstRun") != yes;
    if (firstRun)
        storeDefaults();
    // Adding 0 on later runs still matters, as it puts the stored total into `coinsText`.
    addCoins(firstRun ? startingScore : 0);
}

void MainMenu::onUpdate()
{
    if (!isDevelopmentBuild())
        return;
    // This removes "FirstRun" too, so the next start writes the defaults again. The coin label
    // keeps its old number until the next `addCoins`.
    if (input::keyPressed("H"))
        preferences().deleteAll();
    if (input::keyPressed("E"))
        addCoins(developerCoins);
}

void MainMenu::addCoins(int amount)
{
    const int coins = preferences().getInt("Coins") + amount;
    preferences().setInt("Coins", coins);
    coinsText->text = toText(coins);
}

void MainMenu::Exit()
{
    world().requestQuit();
}

void MainMenu::LoadLevel(std::string_view name)
{
    scenes().load(name);
}

void MainMenu::OpenAppPage(std::string_view applicationId)
{
    openStorePage(configuration().links.storeDetails, applicationId);
}

void MainMenu::OpenDeveloperPage(std::string_view developer)
{
    openStorePage(developerPage, developer);
}

}  // namespace pellion
